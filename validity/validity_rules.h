// The validity rules of the device description, as data.
//
// An item is valid by default. The items with a rule refer to one of the
// rules below; a rule is a condition over current values (records.h) of one
// of six forms, of one to three tests, each test comparing the current value
// of a variable with an integer constant. Each form, with its tests in the
// order they run, and as a condition:
//   equality                    X = a
//                               test(X, Op::Eq, a)
//   exclusion                   not (X = a)
//                               test(X, Op::Excluded, a)
//   inequality                  X != a
//                               test(X, Op::Ne, a)
//   any-of                      X = a or Y = b [or Z = c]; the first that holds decides
//                               anyOf({test(X, Op::Eq, a), test(Y, Op::Eq, b), ...})
//   block-and-class             X = a and (Y = b or Y = c)
//                               allOf({test(X, Op::Eq, a), anyOf({test(Y, Op::Eq, b), test(Y, Op::Eq, c)})})
//   exclusion-then-inequality   not (X = a), then Y != b
//                               allOf({test(X, Op::Excluded, a), test(Y, Op::Ne, b)})
//
// The tested variables: the block validity variables (host-local; 0 not
// available, 1 available); the flow class of the profile transducer
// (trans1_lcl_flow_class: 0 unknown, 1 electromagnetic, 2 vortex, 3 Coriolis,
// 4 thermal mass, 5 ultrasonic, 6 variable area); the ident-number selection
// of the physical-block view (PHY1_IDENT_NUMBER_SELECTOR: 0 profile GSD, 1
// manufacturer specific); the channels of the totalizer views (0 off, 273
// volume flow); the operating-state lock and the transfer flag (onUpload, 1
// while an upload or download list is transferred); and manufacturer settings.
#pragma once

#include <span>

#include "item_ids.h"
#include "records.h"
#include "shared/lock_rules.h"

// ---- the rules -----------------------------------------------------------------

// Profile blocks, switched by their own validity variable.
inline constexpr Cond AiBlock1Valid = test(item::func1_ai_validity, Op::Eq, 1);
inline constexpr Cond AiBlock2Valid = test(item::func2_ai_validity, Op::Eq, 1);
inline constexpr Cond AiBlock3Valid = test(item::func3_ai_validity, Op::Eq, 1);
inline constexpr Cond AiBlock4Valid = test(item::func4_ai_validity, Op::Eq, 1);
inline constexpr Cond TotBlock1Valid = test(item::func1_tot_validity, Op::Eq, 1);
inline constexpr Cond TotBlock2Valid = test(item::func2_tot_validity, Op::Eq, 1);
inline constexpr Cond TransducerBlockValid = test(item::trans1_validity, Op::Eq, 1);

// Hidden while the profile GSD (0) is selected.
inline constexpr Cond ProfileSelectorNotZero = test(item::PHY1_IDENT_NUMBER_SELECTOR, Op::Excluded, 0);
// Totalizer units: only while the view's channel is not off.
inline constexpr Cond Tot1ChannelNotOff = test(item::TOT1_CHANNEL, Op::Ne, 0);
inline constexpr Cond Tot2ChannelNotOff = test(item::TOT2_CHANNEL, Op::Ne, 0);
namespace validity_detail {
inline constexpr Cond kProfileSelectorNotZeroThenTot2ChannelNotOff[] = {ProfileSelectorNotZero, Tot2ChannelNotOff};
}
inline constexpr Cond ProfileSelectorNotZeroThenTot2ChannelNotOff =
    allOf(validity_detail::kProfileSelectorNotZeroThenTot2ChannelNotOff);

// Measuring-principle menus of the profile transducer: the block is valid and
// the flow class is the principle's or unknown (0).
namespace validity_detail {
template <int FlowClass>
inline constexpr Cond kClassOrUnknown[] = {test(item::trans1_lcl_flow_class, Op::Eq, FlowClass),
                                           test(item::trans1_lcl_flow_class, Op::Eq, 0)};
template <int FlowClass>
inline constexpr Cond kTransducerValidClassOrUnknown[] = {TransducerBlockValid, anyOf(kClassOrUnknown<FlowClass>)};
}  // namespace validity_detail
template <int FlowClass>
inline constexpr Cond TransducerValidClassOrUnknown = allOf(validity_detail::kTransducerValidClassOrUnknown<FlowClass>);
inline constexpr const Cond& TransducerValidClassElectromagneticOrUnknown = TransducerValidClassOrUnknown<1>;
inline constexpr const Cond& TransducerValidClassVortexOrUnknown = TransducerValidClassOrUnknown<2>;
inline constexpr const Cond& TransducerValidClassCoriolisOrUnknown = TransducerValidClassOrUnknown<3>;
inline constexpr const Cond& TransducerValidClassThermalMassOrUnknown = TransducerValidClassOrUnknown<4>;
inline constexpr const Cond& TransducerValidClassUltrasonicOrUnknown = TransducerValidClassOrUnknown<5>;
inline constexpr const Cond& TransducerValidClassVariableAreaOrUnknown = TransducerValidClassOrUnknown<6>;

// Service items: access service (0xF204) or administrator (0xF205), or a
// transfer list running: the service-access condition of the lock rules.
inline constexpr const Cond& ServiceOrAdminAccessOrTransfer = kServiceAccess;

// 100% value of a display line: the line shows volume flow in % (0xF207) or
// its bargraph (0xF20C); line 2 also the signal-strength bargraph (0xF0AD).
// Line 1's own enumeration does not offer 0xF20C; the rule tests it all the same.
namespace validity_detail {
inline constexpr Cond kDisplayLine1ShowsVolumeFlowPercent[] = {test(item::TRD9_HMIASSIGNLINE, Op::Eq, 61959),
                                                                test(item::TRD9_HMIASSIGNLINE, Op::Eq, 61964)};
inline constexpr Cond kDisplayLine2ShowsPercentOrSignalBar[] = {test(item::TRD9_HMIASSIGNLINE2, Op::Eq, 61959),
                                                                 test(item::TRD9_HMIASSIGNLINE2, Op::Eq, 61964),
                                                                 test(item::TRD9_HMIASSIGNLINE2, Op::Eq, 61613)};
}  // namespace validity_detail
inline constexpr Cond DisplayLine1ShowsVolumeFlowPercent = anyOf(validity_detail::kDisplayLine1ShowsVolumeFlowPercent);
inline constexpr Cond DisplayLine2ShowsPercentOrSignalBar =
    anyOf(validity_detail::kDisplayLine2ShowsPercentOrSignalBar);

// Off is 0xF000.
inline constexpr Cond LowFlowCutoffNotOff = test(item::TRD11_PROCPARAASSIGNLOWFLOW, Op::Ne, 61440);
inline constexpr Cond SimulatedMeasurandNotOff = test(item::TRD13_SUPERVISIONSIMMEASVAR, Op::Ne, 61440);
// PROFIBUS PA is 0xF758.
inline constexpr Cond IoTypeProfibusPa = test(item::TRD14_VERSIONINFOINPOUTPTYPE, Op::Eq, 63320);
// Others (free cable length) is 0xF416.
inline constexpr Cond SensorCableOthers = test(item::TRD16_SENSSONICPARASENSORCABLE, Op::Eq, 62486);
// Cancel is 0xF002.
inline constexpr Cond DiagCodeAssignmentNotCancel = test(item::TRD13_SUPERVISIONASSIGNDIAGCODE, Op::Ne, 61442);

// Advanced diagnostics: reference condition factory (0xE059) or user
// (0xFFEC), warning mode on (0xF001), acquisition periodical (0xFFEB) or
// single shot (0xFFEA).
inline constexpr Cond FactoryReferenceSelected = test(item::TRD15_MAINTSONICSELECTREFCONDCH1, Op::Eq, 57433);
inline constexpr Cond UserReferenceSelected = test(item::TRD15_MAINTSONICSELECTREFCONDCH1, Op::Eq, 65516);
inline constexpr Cond WarningModeOn = test(item::TRD15_MAINTSONICWARNINGMODECH1, Op::Eq, 61441);
inline constexpr Cond AcquisitionPeriodical = test(item::TRD15_MAINTSONICACQUSIITIONMODECH1, Op::Eq, 65515);
inline constexpr Cond AcquisitionSingleShot = test(item::TRD15_MAINTSONICACQUSIITIONMODECH1, Op::Eq, 65514);

// ---- the items with a rule ---------------------------------------------------

struct RuledItem {
    DDLong id;
    const Cond* rule;
};

namespace validity {

// Every item with a rule, in increasing id order. Any other variable, menu or
// method is always valid.
std::span<const RuledItem> ruledItems();
// The rule of an item id, or null when the item is always valid (or the id
// is no item's).
const Cond* ruleOf(DDLong id);

// The form of a rule: "equality", "exclusion", "inequality", "any-of",
// "block-and-class" or "exclusion-then-inequality"; null for a condition of
// none of these forms.
constexpr const char* formOf(const Cond& c)
{
    const auto isTest = [](const Cond& t, Op op) { return t.kind == Cond::Kind::Test && t.op == op; };
    if (isTest(c, Op::Eq)) return "equality";
    if (isTest(c, Op::Excluded)) return "exclusion";
    if (isTest(c, Op::Ne)) return "inequality";
    const std::span<const Cond> p = c.parts;
    if (c.kind == Cond::Kind::Any && (p.size() == 2 || p.size() == 3)) {
        for (const Cond& t : p)
            if (!isTest(t, Op::Eq)) return nullptr;
        return "any-of";
    }
    if (c.kind == Cond::Kind::All && p.size() == 2) {
        // The block-and-class rule tests its second variable twice.
        const std::span<const Cond> q = p[1].parts;
        if (isTest(p[0], Op::Eq) && p[1].kind == Cond::Kind::Any && q.size() == 2 && isTest(q[0], Op::Eq) &&
            isTest(q[1], Op::Eq) && q[0].var == q[1].var)
            return "block-and-class";
        if (isTest(p[0], Op::Excluded) && isTest(p[1], Op::Ne)) return "exclusion-then-inequality";
    }
    return nullptr;
}

}  // namespace validity
