// The validity rules of the device description, as data.
//
// An item is valid by default. The items with a rule refer to one of the
// rules below; a rule is one of six forms of one to three tests, each test
// comparing the current value of a variable with an integer constant.
#pragma once

#include <cstdint>
#include <span>

#include "ddsupport_api.h"
#include "item_ids.h"

enum class ValidityForm : std::uint8_t {
    Equality,                 // X = a
    Exclusion,                // not (X = a)
    Inequality,               // X != a
    AnyOf,                    // X = a or Y = b [or Z = c], in this order; the first that holds decides
    BlockAndClass,            // X = a and (Y = b or Y = c), in this order
    ExclusionThenInequality,  // not (X = a), then Y != b
};

// A variable tested by a rule: its item id.
struct TestedVariable {
    DDLong id = 0;
};

struct ValidityTest {
    TestedVariable variable;
    int constant = 0;
};

struct ValidityRule {
    ValidityForm form = ValidityForm::Equality;
    ValidityTest tests[3] = {};

    // The tests in use, counted from the first.
    constexpr int testCount() const
    {
        int n = 0;
        while (n < 3 && tests[n].variable.id != 0) ++n;
        return n;
    }
    // Whether the tests fit the form (the block-and-class rule tests its
    // second variable twice).
    constexpr bool wellFormed() const
    {
        switch (form) {
        case ValidityForm::Equality:
        case ValidityForm::Exclusion:
        case ValidityForm::Inequality: return testCount() == 1;
        case ValidityForm::AnyOf: return testCount() >= 2;
        case ValidityForm::BlockAndClass: return testCount() == 3 && tests[1].variable.id == tests[2].variable.id;
        case ValidityForm::ExclusionThenInequality: return testCount() == 2;
        }
        return false;
    }
};

// ---- the tested variables ----------------------------------------------------

namespace tested {
// Block validity variables (host-local; 0 not available, 1 available).
inline constexpr TestedVariable func1_ai_validity{item::func1_ai_validity};
inline constexpr TestedVariable func2_ai_validity{item::func2_ai_validity};
inline constexpr TestedVariable func3_ai_validity{item::func3_ai_validity};
inline constexpr TestedVariable func4_ai_validity{item::func4_ai_validity};
inline constexpr TestedVariable func1_tot_validity{item::func1_tot_validity};
inline constexpr TestedVariable func2_tot_validity{item::func2_tot_validity};
inline constexpr TestedVariable trans1_validity{item::trans1_validity};
// Flow class of the profile transducer: 0 unknown, 1 electromagnetic,
// 2 vortex, 3 Coriolis, 4 thermal mass, 5 ultrasonic, 6 variable area.
inline constexpr TestedVariable trans1_lcl_flow_class{item::trans1_lcl_flow_class};
// Ident-number selection of the physical-block view: 0 profile GSD,
// 1 manufacturer specific.
inline constexpr TestedVariable PHY1_IDENT_NUMBER_SELECTOR{item::PHY1_IDENT_NUMBER_SELECTOR};
// Channels of the totalizer views: 0 off, 273 volume flow.
inline constexpr TestedVariable TOT1_CHANNEL{item::TOT1_CHANNEL};
inline constexpr TestedVariable TOT2_CHANNEL{item::TOT2_CHANNEL};
// Operating-state lock and the transfer flag (1 while an upload or download
// list is transferred).
inline constexpr TestedVariable TRD9_HMISTATELOCKING{item::TRD9_HMISTATELOCKING};
inline constexpr TestedVariable onUpload{item::onUpload};
// Manufacturer settings.
inline constexpr TestedVariable TRD9_HMIASSIGNLINE{item::TRD9_HMIASSIGNLINE};
inline constexpr TestedVariable TRD9_HMIASSIGNLINE2{item::TRD9_HMIASSIGNLINE2};
inline constexpr TestedVariable TRD11_PROCPARAASSIGNLOWFLOW{item::TRD11_PROCPARAASSIGNLOWFLOW};
inline constexpr TestedVariable TRD13_SUPERVISIONSIMMEASVAR{item::TRD13_SUPERVISIONSIMMEASVAR};
inline constexpr TestedVariable TRD14_VERSIONINFOINPOUTPTYPE{item::TRD14_VERSIONINFOINPOUTPTYPE};
inline constexpr TestedVariable TRD15_MAINTSONICSELECTREFCONDCH1{item::TRD15_MAINTSONICSELECTREFCONDCH1};
inline constexpr TestedVariable TRD15_MAINTSONICWARNINGMODECH1{item::TRD15_MAINTSONICWARNINGMODECH1};
inline constexpr TestedVariable TRD15_MAINTSONICACQUSIITIONMODECH1{item::TRD15_MAINTSONICACQUSIITIONMODECH1};
inline constexpr TestedVariable TRD16_SENSSONICPARASENSORCABLE{item::TRD16_SENSSONICPARASENSORCABLE};
inline constexpr TestedVariable TRD13_SUPERVISIONASSIGNDIAGCODE{item::TRD13_SUPERVISIONASSIGNDIAGCODE};
}  // namespace tested

// ---- the rules -----------------------------------------------------------------

// Profile blocks, switched by their own validity variable.
inline constexpr ValidityRule AiBlock1Valid{.form = ValidityForm::Equality, .tests = {{tested::func1_ai_validity, 1}}};
inline constexpr ValidityRule AiBlock2Valid{.form = ValidityForm::Equality, .tests = {{tested::func2_ai_validity, 1}}};
inline constexpr ValidityRule AiBlock3Valid{.form = ValidityForm::Equality, .tests = {{tested::func3_ai_validity, 1}}};
inline constexpr ValidityRule AiBlock4Valid{.form = ValidityForm::Equality, .tests = {{tested::func4_ai_validity, 1}}};
inline constexpr ValidityRule TotBlock1Valid{.form = ValidityForm::Equality, .tests = {{tested::func1_tot_validity, 1}}};
inline constexpr ValidityRule TotBlock2Valid{.form = ValidityForm::Equality, .tests = {{tested::func2_tot_validity, 1}}};
inline constexpr ValidityRule TransducerBlockValid{.form = ValidityForm::Equality,
                                                   .tests = {{tested::trans1_validity, 1}}};

// Hidden while the profile GSD (0) is selected.
inline constexpr ValidityRule ProfileSelectorNotZero{.form = ValidityForm::Exclusion,
                                                     .tests = {{tested::PHY1_IDENT_NUMBER_SELECTOR, 0}}};
// Totalizer units: only while the view's channel is not off.
inline constexpr ValidityRule Tot1ChannelNotOff{.form = ValidityForm::Inequality, .tests = {{tested::TOT1_CHANNEL, 0}}};
inline constexpr ValidityRule Tot2ChannelNotOff{.form = ValidityForm::Inequality, .tests = {{tested::TOT2_CHANNEL, 0}}};
inline constexpr ValidityRule ProfileSelectorNotZeroThenTot2ChannelNotOff{
    .form = ValidityForm::ExclusionThenInequality,
    .tests = {{tested::PHY1_IDENT_NUMBER_SELECTOR, 0}, {tested::TOT2_CHANNEL, 0}}};

// Measuring-principle menus of the profile transducer: the block is valid and
// the flow class is the principle's or unknown (0).
inline constexpr ValidityRule TransducerValidClassElectromagneticOrUnknown{
    .form = ValidityForm::BlockAndClass,
    .tests = {{tested::trans1_validity, 1}, {tested::trans1_lcl_flow_class, 1}, {tested::trans1_lcl_flow_class, 0}}};
inline constexpr ValidityRule TransducerValidClassVortexOrUnknown{
    .form = ValidityForm::BlockAndClass,
    .tests = {{tested::trans1_validity, 1}, {tested::trans1_lcl_flow_class, 2}, {tested::trans1_lcl_flow_class, 0}}};
inline constexpr ValidityRule TransducerValidClassCoriolisOrUnknown{
    .form = ValidityForm::BlockAndClass,
    .tests = {{tested::trans1_validity, 1}, {tested::trans1_lcl_flow_class, 3}, {tested::trans1_lcl_flow_class, 0}}};
inline constexpr ValidityRule TransducerValidClassThermalMassOrUnknown{
    .form = ValidityForm::BlockAndClass,
    .tests = {{tested::trans1_validity, 1}, {tested::trans1_lcl_flow_class, 4}, {tested::trans1_lcl_flow_class, 0}}};
inline constexpr ValidityRule TransducerValidClassUltrasonicOrUnknown{
    .form = ValidityForm::BlockAndClass,
    .tests = {{tested::trans1_validity, 1}, {tested::trans1_lcl_flow_class, 5}, {tested::trans1_lcl_flow_class, 0}}};
inline constexpr ValidityRule TransducerValidClassVariableAreaOrUnknown{
    .form = ValidityForm::BlockAndClass,
    .tests = {{tested::trans1_validity, 1}, {tested::trans1_lcl_flow_class, 6}, {tested::trans1_lcl_flow_class, 0}}};

// Service items: access service (0xF204) or administrator (0xF205), or a
// transfer list running.
inline constexpr ValidityRule ServiceOrAdminAccessOrTransfer{
    .form = ValidityForm::AnyOf,
    .tests = {{tested::TRD9_HMISTATELOCKING, 61956}, {tested::TRD9_HMISTATELOCKING, 61957}, {tested::onUpload, 1}}};

// 100% value of a display line: the line shows volume flow in % (0xF207) or
// its bargraph (0xF20C); line 2 also the signal-strength bargraph (0xF0AD).
// Line 1's own enumeration does not offer 0xF20C; the rule tests it all the same.
inline constexpr ValidityRule DisplayLine1ShowsVolumeFlowPercent{
    .form = ValidityForm::AnyOf, .tests = {{tested::TRD9_HMIASSIGNLINE, 61959}, {tested::TRD9_HMIASSIGNLINE, 61964}}};
inline constexpr ValidityRule DisplayLine2ShowsPercentOrSignalBar{
    .form = ValidityForm::AnyOf,
    .tests = {{tested::TRD9_HMIASSIGNLINE2, 61959},
              {tested::TRD9_HMIASSIGNLINE2, 61964},
              {tested::TRD9_HMIASSIGNLINE2, 61613}}};

// Off is 0xF000.
inline constexpr ValidityRule LowFlowCutoffNotOff{.form = ValidityForm::Inequality,
                                                  .tests = {{tested::TRD11_PROCPARAASSIGNLOWFLOW, 61440}}};
inline constexpr ValidityRule SimulatedMeasurandNotOff{.form = ValidityForm::Inequality,
                                                       .tests = {{tested::TRD13_SUPERVISIONSIMMEASVAR, 61440}}};
// PROFIBUS PA is 0xF758.
inline constexpr ValidityRule IoTypeProfibusPa{.form = ValidityForm::Equality,
                                               .tests = {{tested::TRD14_VERSIONINFOINPOUTPTYPE, 63320}}};
// Others (free cable length) is 0xF416.
inline constexpr ValidityRule SensorCableOthers{.form = ValidityForm::Equality,
                                                .tests = {{tested::TRD16_SENSSONICPARASENSORCABLE, 62486}}};
// Cancel is 0xF002.
inline constexpr ValidityRule DiagCodeAssignmentNotCancel{.form = ValidityForm::Inequality,
                                                          .tests = {{tested::TRD13_SUPERVISIONASSIGNDIAGCODE, 61442}}};

// Advanced diagnostics: reference condition factory (0xE059) or user
// (0xFFEC), warning mode on (0xF001), acquisition periodical (0xFFEB) or
// single shot (0xFFEA).
inline constexpr ValidityRule FactoryReferenceSelected{.form = ValidityForm::Equality,
                                                       .tests = {{tested::TRD15_MAINTSONICSELECTREFCONDCH1, 57433}}};
inline constexpr ValidityRule UserReferenceSelected{.form = ValidityForm::Equality,
                                                    .tests = {{tested::TRD15_MAINTSONICSELECTREFCONDCH1, 65516}}};
inline constexpr ValidityRule WarningModeOn{.form = ValidityForm::Equality,
                                            .tests = {{tested::TRD15_MAINTSONICWARNINGMODECH1, 61441}}};
inline constexpr ValidityRule AcquisitionPeriodical{.form = ValidityForm::Equality,
                                                    .tests = {{tested::TRD15_MAINTSONICACQUSIITIONMODECH1, 65515}}};
inline constexpr ValidityRule AcquisitionSingleShot{.form = ValidityForm::Equality,
                                                    .tests = {{tested::TRD15_MAINTSONICACQUSIITIONMODECH1, 65514}}};

// ---- the items with a rule ---------------------------------------------------

struct RuledItem {
    DDLong id;
    const ValidityRule* rule;
};

namespace validity {

// Every item with a rule, in increasing id order. Any other variable, menu or
// method is always valid.
std::span<const RuledItem> ruledItems();
// The rule of an item id, or null when the item is always valid (or the id
// is no item's).
const ValidityRule* ruleOf(DDLong id);

}  // namespace validity
