// The menus of the manufacturer views and their refresh relations.
//
// A record parameter of a view stands as its record menu, whose entries are
// the record's members; a view's block menu lists its parameters in order, a
// record by its record menu and any other parameter by its variable. The
// physical-block, analog-input and totalizer menus come from the views'
// parameter lists (viewcmd_lists.h); the transducer view has no commands
// here and its menus are written out.
#include "attribute_table.h"
#include "fillers.h"
#include "views/viewcmd_lists.h"

namespace {

// ---- record menus: VP, labelled LABEL, entries V_P<suffix> ------------------

#define VIEW_MENU_MEMBER(V, P, S, MASK) {.item = item::V##_##P##S},
#define VIEW_RECORD_MENU_ONE(V, P, KIND, LABEL)
#define VIEW_RECORD_MENU_RECORD(V, P, KIND, LABEL)                                             \
    constexpr MenuEntry k##V##P##Entries[] = {VIEW_MEMBERS_##KIND(VIEW_MENU_MEMBER, V, P)};    \
    constexpr MenuRecord V##P{.id = item::V##P, .access = 1, .label = LABEL, .entries = k##V##P##Entries};
#define VIEW_RECORD_MENU(V, P, KIND, AT, LABEL) VIEW_BY_FORM(VIEW_RECORD_MENU_, KIND)(V, P, KIND, LABEL)
#define VIEW_REGISTER_RECORD_MENU_ONE(V, P)
#define VIEW_REGISTER_RECORD_MENU_RECORD(V, P) w.add(V##P);
#define VIEW_REGISTER_RECORD_MENU(V, P, KIND, AT, LABEL) VIEW_BY_FORM(VIEW_REGISTER_RECORD_MENU_, KIND)(V, P)

// ---- block menus: one entry per parameter (k<V>BlockEntries) -----------------

#define VIEW_BLOCK_ENTRY_ONE(V, P) {.item = item::V##_##P},
#define VIEW_BLOCK_ENTRY_RECORD(V, P) {.item = item::V##P},
#define VIEW_BLOCK_ENTRY(V, P, KIND, AT, LABEL) VIEW_BY_FORM(VIEW_BLOCK_ENTRY_, KIND)(V, P)

#define VIEW_MENUS(LIST, V)        \
    LIST(VIEW_RECORD_MENU, V)      \
    constexpr MenuEntry k##V##BlockEntries[] = {LIST(VIEW_BLOCK_ENTRY, V)};

VIEW_MENUS(VIEW_PHY_PARAMETERS, PHY1)
VIEW_MENUS(VIEW_AI_PARAMETERS, AI1)
VIEW_MENUS(VIEW_AI_PARAMETERS, AI2)
VIEW_MENUS(VIEW_AI_PARAMETERS, AI3)
VIEW_MENUS(VIEW_AI_PARAMETERS, AI4)
VIEW_MENUS(VIEW_TOT_PARAMETERS, TOT1)
VIEW_MENUS(VIEW_TOT_PARAMETERS, TOT2)

// ---- the transducer view ----------------------------------------------------

// Its records; the alarm summary carries the one bilingual record label.
#define VIEW_TRD_RECORDS(X, V)                                                             \
    X(V, BLOCK_OBJECT, BLOCK_OBJECT, , "BLOCK_OBJECT")                                     \
    X(V, MODE_BLK, MODE, , "MODE_BLK")                                                     \
    X(V, ALARM_SUM, ALARM_SUM, , "Warnings and Alarms ultrasonic|de|Warnungen und Alarme Ultraschall") \
    X(V, VOLUME_FLOW, VALUE_STATUS, , "VOLUME_FLOW")                                       \
    X(V, SOUND_VELOCITY, VALUE_STATUS, , "SOUND_VELOCITY")

VIEW_TRD_RECORDS(VIEW_RECORD_MENU, TRD1)

// The low-flow cut-off stands three times; its unit and the electronics
// temperature unit (host-local) are no entries.
constexpr MenuEntry kTRD1BlockEntries[] = {
    {.item = item::TRD1BLOCK_OBJECT},
    {.item = item::TRD1_ST_REV},
    {.item = item::TRD1_TAG_DESC},
    {.item = item::TRD1_STRATEGY},
    {.item = item::TRD1_ALERT_KEY},
    {.item = item::TRD1_TARGET_MODE},
    {.item = item::TRD1MODE_BLK},
    {.item = item::TRD1ALARM_SUM},
    {.item = item::TRD1_CALIBR_FACTOR},
    {.item = item::TRD1_LOW_FLOW_CUTOFF},
    {.item = item::TRD1_LOW_FLOW_CUTOFF},
    {.item = item::TRD1_LOW_FLOW_CUTOFF},
    {.item = item::TRD1_MEASUREMENT_MODE},
    {.item = item::TRD1_FLOW_DIRECTION},
    {.item = item::TRD1_ZERO_POINT},
    {.item = item::TRD1_ZERO_POINT_ADJUST},
    {.item = item::TRD1_ZERO_POINT_UNIT},
    {.item = item::TRD1_NOMINAL_SIZE},
    {.item = item::TRD1_NOMINAL_SIZE_UNITS},
    {.item = item::TRD1VOLUME_FLOW},
    {.item = item::TRD1_VOLUME_FLOW_UNITS},
    {.item = item::TRD1_VOLUME_FLOW_LO_LIMIT},
    {.item = item::TRD1_VOLUME_FLOW_HI_LIMIT},
    {.item = item::TRD1SOUND_VELOCITY},
    {.item = item::TRD1_SOUND_VELOCITY_UNITS},
    {.item = item::TRD1_SOUND_VELOCITY_LO_LI},
    {.item = item::TRD1_SOUND_VELOCITY_HI_LI},
    {.item = item::TRD1_TRD_SIGNAL_STRENGTH},
    {.item = item::TRD1_TRD_ELECTRONIC_TEMPERATURE},
    {.item = item::TRD1_TRD_ACCEPTANCE_RATE},
    {.item = item::TRD1_TRD_SYMMETRY},
    {.item = item::TRD1_TRD_REYNOLDS_STATUS},
    {.item = item::TRD1_TRD_FLOW_VELOCITY},
};

// The block menus, labelled without a language tag.
constexpr MenuRecord PHY1{.id = item::PHY1, .access = 1, .label = "PHY 1", .entries = kPHY1BlockEntries};
constexpr MenuRecord AI1{.id = item::AI1, .access = 1, .label = "AI 1", .entries = kAI1BlockEntries};
constexpr MenuRecord TRD1{.id = item::TRD1, .access = 1, .label = "TRD 1", .entries = kTRD1BlockEntries};
constexpr MenuRecord AI2{.id = item::AI2, .access = 1, .label = "AI 2", .entries = kAI2BlockEntries};
constexpr MenuRecord AI3{.id = item::AI3, .access = 1, .label = "AI 3", .entries = kAI3BlockEntries};
constexpr MenuRecord AI4{.id = item::AI4, .access = 1, .label = "AI 4", .entries = kAI4BlockEntries};
constexpr MenuRecord TOT1{.id = item::TOT1, .access = 1, .label = "TOT 1", .entries = kTOT1BlockEntries};
constexpr MenuRecord TOT2{.id = item::TOT2, .access = 1, .label = "TOT 2", .entries = kTOT2BlockEntries};

// ---- refresh relations ------------------------------------------------------

// The unit-to-bus switch of the physical-block view: every analog-input
// block's output-scale unit code and range values.
constexpr ItemId kSetUnitToBusReread[] = {
    item::func1_ai_OUT_SCALE_unit,
    item::func2_ai_OUT_SCALE_unit,
    item::func3_ai_OUT_SCALE_unit,
    item::func4_ai_OUT_SCALE_unit,
    item::func1_ai_OUT_SCALE_upper_range_value,
    item::func1_ai_OUT_SCALE_lower_range_value,
    item::func2_ai_OUT_SCALE_upper_range_value,
    item::func2_ai_OUT_SCALE_lower_range_value,
    item::func3_ai_OUT_SCALE_upper_range_value,
    item::func3_ai_OUT_SCALE_lower_range_value,
    item::func4_ai_OUT_SCALE_upper_range_value,
    item::func4_ai_OUT_SCALE_lower_range_value,
};
constexpr ItemId kSetUnitToBusChanged[] = {item::PHY1_PHY_SET_UNIT_TO_BUS};

// A channel selection: its own block's output-scale unit code and unit text.
#define VIEW_CHANNEL_REFRESH(N)                                                                    \
    constexpr ItemId kChannel##N##Reread[] = {item::func##N##_ai_OUT_SCALE_unit,                   \
                                              item::func##N##_ai_OUT_UNIT_TEXT};                   \
    constexpr ItemId kChannel##N##Changed[] = {item::func##N##_ai_CHANNEL};                        \
    constexpr RefreshRecord CHANNEL##N##_refresh{                                                  \
        .id = item::CHANNEL##N##_refresh, .reread = kChannel##N##Reread, .changed = kChannel##N##Changed};
VIEW_CHANNEL_REFRESH(1)
VIEW_CHANNEL_REFRESH(2)
VIEW_CHANNEL_REFRESH(3)
VIEW_CHANNEL_REFRESH(4)
#undef VIEW_CHANNEL_REFRESH

constexpr RefreshRecord SET_UNIT_TO_BUS_REFRESH{
    .id = item::SET_UNIT_TO_BUS_REFRESH, .reread = kSetUnitToBusReread, .changed = kSetUnitToBusChanged};

}  // namespace

void registerViewMenusSection(AttributeTableWriter& w)
{
    VIEW_PHY_PARAMETERS(VIEW_REGISTER_RECORD_MENU, PHY1)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_RECORD_MENU, AI1)
    VIEW_TRD_RECORDS(VIEW_REGISTER_RECORD_MENU, TRD1)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_RECORD_MENU, AI2)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_RECORD_MENU, AI3)
    VIEW_AI_PARAMETERS(VIEW_REGISTER_RECORD_MENU, AI4)
    VIEW_TOT_PARAMETERS(VIEW_REGISTER_RECORD_MENU, TOT1)
    VIEW_TOT_PARAMETERS(VIEW_REGISTER_RECORD_MENU, TOT2)
    for (const MenuRecord* menu : {&PHY1, &AI1, &TRD1, &AI2, &AI3, &AI4, &TOT1, &TOT2}) w.add(*menu);
    for (const RefreshRecord* relation :
         {&SET_UNIT_TO_BUS_REFRESH, &CHANNEL1_refresh, &CHANNEL2_refresh, &CHANNEL3_refresh, &CHANNEL4_refresh})
        w.add(*relation);
}
