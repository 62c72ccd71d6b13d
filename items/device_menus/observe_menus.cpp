// The observe menus: the measured values, each analog-input block's OUT with
// its mode, status, channel and simulation switch, each totalizer's total with
// its mode, status and unit, and the trend of all of them.
#include "device_menus/device_menus_section.h"

namespace {

// The one label used by both menuObserve and menuObserveTrend, so the top observe menu and the
// trend menu always show the same text, and editing it changes both.
constexpr const char* kObserveLabel = "Observe";

// Seven submenu ids, each matching the id of a record defined further down: the measured values,
// the four analog-input blocks and the two totalizers. Unlike the submenus' own entries, these set
// no qualify.
const MenuEntry kObserveEntries[] = {
    {.item = item::menuObserve_MeasuredValue},
    {.item = item::menuObserve_AI1},
    {.item = item::menuObserve_AI2},
    {.item = item::menuObserve_AI3},
    {.item = item::menuObserve_AI4},
    {.item = item::menuObserve_TOT1},
    {.item = item::menuObserve_TOT2},
};
const MenuRecord menuObserve{.id = item::menuObserve, .label = kObserveLabel, .entries = kObserveEntries};

// The same four TRD7 items that open kTrendEntries, kept as a separate table, so adding a measured
// value here does not add it to the trend.
const MenuEntry kMeasuredValueEntries[] = {
    {.item = item::TRD7_MEASVARVOLFLOW},
    {.item = item::TRD7_MEASVARSOUNDVELOCITY},
    {.item = item::TRD7_MEASVARFLOWVELOCITY},
    {.item = item::TRD7_MEASVARSIGNALSTRENGTH},
};
// The label holds one text per language, each after its |en|, |de|, |fr| or |it| tag.
const MenuRecord menuObserve_MeasuredValue{
    .id = item::menuObserve_MeasuredValue,
    .label = "|en|Measuring Values|de|Messwerte|fr|valeurs messurées|it|valori misurati",
    .entries = kMeasuredValueEntries};

// ---- analog-input blocks: every entry qualified ------------------------------

const MenuEntry kAi1Entries[] = {
    {.item = item::func1_ai_OUT, .qualify = Qualify::Always},
    {.item = item::func1_ai_actual_mode, .qualify = Qualify::Always},
    {.item = item::func1_ai_OUT_STATUS_QUALITY, .qualify = Qualify::Always},
    {.item = item::func1_ai_CHANNEL, .qualify = Qualify::Always},
    {.item = item::func1_ai_SIMULATE_simulation_enabled, .qualify = Qualify::Always},
};
// Here the English text comes before the first tag and carries no |en| tag of its own, unlike the
// labels built from the tagged constants.
const MenuRecord menuObserve_AI1{
    .id = item::menuObserve_AI1,
    .label = "Analog Input 1  |de|Analog Eingang 1",
    .entries = kAi1Entries};

// The block tables list the same five members in the same order, changing only the func number, so
// a member added to one block has to be added at the same position in the other three.
const MenuEntry kAi2Entries[] = {
    {.item = item::func2_ai_OUT, .qualify = Qualify::Always},
    {.item = item::func2_ai_actual_mode, .qualify = Qualify::Always},
    {.item = item::func2_ai_OUT_STATUS_QUALITY, .qualify = Qualify::Always},
    {.item = item::func2_ai_CHANNEL, .qualify = Qualify::Always},
    {.item = item::func2_ai_SIMULATE_simulation_enabled, .qualify = Qualify::Always},
};
const MenuRecord menuObserve_AI2{
    .id = item::menuObserve_AI2,
    .label = "Analog Input 2  |de|Analog Eingang 2",
    .entries = kAi2Entries};

// Third block, with the same five qualified members as the first two.
const MenuEntry kAi3Entries[] = {
    {.item = item::func3_ai_OUT, .qualify = Qualify::Always},
    {.item = item::func3_ai_actual_mode, .qualify = Qualify::Always},
    {.item = item::func3_ai_OUT_STATUS_QUALITY, .qualify = Qualify::Always},
    {.item = item::func3_ai_CHANNEL, .qualify = Qualify::Always},
    {.item = item::func3_ai_SIMULATE_simulation_enabled, .qualify = Qualify::Always},
};
const MenuRecord menuObserve_AI3{
    .id = item::menuObserve_AI3,
    .label = "Analog Input 3  |de|Analog Eingang 3",
    .entries = kAi3Entries};

// Fourth block. Its OUT also appears as one of the ten trend entries.
const MenuEntry kAi4Entries[] = {
    {.item = item::func4_ai_OUT, .qualify = Qualify::Always},
    {.item = item::func4_ai_actual_mode, .qualify = Qualify::Always},
    {.item = item::func4_ai_OUT_STATUS_QUALITY, .qualify = Qualify::Always},
    {.item = item::func4_ai_CHANNEL, .qualify = Qualify::Always},
    {.item = item::func4_ai_SIMULATE_simulation_enabled, .qualify = Qualify::Always},
};
const MenuRecord menuObserve_AI4{
    .id = item::menuObserve_AI4,
    .label = "Analog Input 4  |de|Analog Eingang 4",
    .entries = kAi4Entries};

// ---- totalizers: the unit from the totalizer view's collection ----------------

const MenuEntry kTot1Entries[] = {
    {.item = item::func1_tot_TOTAL, .qualify = Qualify::Always},
    {.item = item::func1_tot_actual_mode, .qualify = Qualify::Always},
    {.item = item::func1_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::Always},
    {.item = item::func1_tot_TOTAL_STATUS_LIMIT, .qualify = Qualify::Always},
    {.collection = item::tot1phy, .member = "copyTOT1_UNIT_TOT", .qualify = Qualify::Always},  // TOT1_UNIT_TOT
};
// The fifth entry of kTot1Entries names no item. It names the tot1phy collection and picks its
// member by the string copyTOT1_UNIT_TOT, so renaming that member in the collection would leave
// this string pointing at nothing. Like the other four entries, it is qualified.
const MenuRecord menuObserve_TOT1{
    .id = item::menuObserve_TOT1,
    .label = "Totalizer 1  |de|Summenzähler 1",
    .entries = kTot1Entries};

// Mirrors kTot1Entries with func2 items, taking its unit from the copyTOT2_UNIT_TOT member of
// tot2phy.
const MenuEntry kTot2Entries[] = {
    {.item = item::func2_tot_TOTAL, .qualify = Qualify::Always},
    {.item = item::func2_tot_actual_mode, .qualify = Qualify::Always},
    {.item = item::func2_tot_TOTAL_STATUS_QUALITY, .qualify = Qualify::Always},
    {.item = item::func2_tot_TOTAL_STATUS_LIMIT, .qualify = Qualify::Always},
    {.collection = item::tot2phy, .member = "copyTOT2_UNIT_TOT", .qualify = Qualify::Always},  // TOT2_UNIT_TOT
};
// The German text uses the same umlaut as the first totalizer's label, so both labels need the
// same source encoding.
const MenuRecord menuObserve_TOT2{
    .id = item::menuObserve_TOT2,
    .label = "Totalizer 2  |de|Summenzähler 2",
    .entries = kTot2Entries};

// ---- trend ------------------------------------------------------------------

const MenuEntry kTrendEntries[] = {
    {.item = item::TRD7_MEASVARVOLFLOW},
    {.item = item::TRD7_MEASVARSOUNDVELOCITY},
    {.item = item::TRD7_MEASVARFLOWVELOCITY},
    {.item = item::TRD7_MEASVARSIGNALSTRENGTH},
    {.item = item::func1_ai_OUT},
    {.item = item::func2_ai_OUT},
    {.item = item::func3_ai_OUT},
    {.item = item::func4_ai_OUT},
    {.item = item::func1_tot_TOTAL},
    {.item = item::func2_tot_TOTAL},
};
// Ten unqualified entries: the four measured values, the OUT of blocks 1 to 4 and both TOTALs.
// These are the same items the submenus show, so a new block or totalizer has to be added here by
// hand.
const MenuRecord menuObserveTrend{.id = item::menuObserveTrend, .label = kObserveLabel, .entries = kTrendEntries};

}  // namespace

// Hands the nine records to the writer, one add call each. A record defined above but missing from
// this list is never passed to the writer.
void registerObserveMenus(AttributeTableWriter& w)
{
    // The list holds pointers to the namespace-scope records, so the loop passes each constant to
    // add by reference and never builds a MenuRecord of its own.
    for (const MenuRecord* r : {&menuObserve, &menuObserve_MeasuredValue, &menuObserve_AI1, &menuObserve_AI2,
                                &menuObserve_AI3, &menuObserve_AI4, &menuObserve_TOT1, &menuObserve_TOT2,
                                &menuObserveTrend})
        w.add(*r);
}
