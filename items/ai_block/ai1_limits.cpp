// Analog-input block 1: linearisation type, channel, filter time, fail-safe
// type and value, alarm hysteresis and the four limits.
#include "ai_block/ai1_section.h"
#include "fillers.h"
#include "shared/ai_block_tables.h"
#include "shared/unit_rules.h"

namespace {

// Both selectors follow func1_ai_OUT_SCALE_unit, the unit item of kOutScaleRecord, and differ only
// in SelectorAt: AfterRead here, BeforeRead in the next constant. FSAFE_VALUE, ALARM_HYS,
// HI_HI_LIM and HI_LIM use this one; LO_LIM and LO_LO_LIM use the other, so moving a variable
// between them changes only that setting.
constexpr UnitSelect kAi1OutScaleUnit = outScaleUnit(item::func1_ai_OUT_SCALE_unit, SelectorAt::AfterRead);
constexpr UnitSelect kAi1OutScaleUnitSelectorFirst =
    outScaleUnit(item::func1_ai_OUT_SCALE_unit, SelectorAt::BeforeRead);
// Set as postEdit of func1_ai_CHANNEL only; being an array, it can list more than one method item.
constexpr ItemId kChangeChannelOffline[] = {item::method_change_channel1_offline};

// The only readOnly handling among the ten variables here; the other nine are readWrite.
constexpr VariableRecord func1_ai_LIN_TYPE{
    .id = item::func1_ai_LIN_TYPE,
    .order = VarOrder::HandlingFirst,
    .label = "Linearisation type  |de|Linearisierungstyp",
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 253, .rows = kLinTypeTable},
    .handling = readOnly(),
};

// A two-byte enum over kAiChannelTable whose default 273 is given through def with the
// DefaultFirst layout, whereas LIN_TYPE and FSAFE_TYPE set no layout; postEdit links it to the
// method item in kChangeChannelOffline.
constexpr VariableRecord func1_ai_CHANNEL{
    .id = item::func1_ai_CHANNEL,
    .order = VarOrder::HandlingFirst,
    .label = "Channel  |de|Kanal",
    .classMask = bit(14),
    .type = {.code = 4,
             .size = 2,
             .maxIndex = 0,
             .layout = EnumLayout::DefaultFirst,
             .rows = kAiChannelTable,
             .def = intValue(273)},
    .handling = readWrite(),
    .postEdit = kChangeChannelOffline,
};

// Its unit is the constant "s", so unlike the fail-safe value, hysteresis and limits it does not
// follow the OUT scale unit.
constexpr VariableRecord func1_ai_PV_FTIME{
    .id = item::func1_ai_PV_FTIME,
    .order = VarOrder::HandlingFirst,
    .label = "Filter time|de|Filterzeit",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = constantUnit("s"),
};

// maxIndex 2 matches the three reactions 0, 1 and 2 in the help text, and the default intValue(1)
// picks the second of them.
constexpr VariableRecord func1_ai_FSAFE_TYPE{
    .id = item::func1_ai_FSAFE_TYPE,
    .order = VarOrder::HandlingFirst,
    .label = "Failsafe type  |de|Ausfallsicherung Typ",
    .help = "Defines reaction of device, if a fault is detected. The calculated ACTUAL MODE remains in AUTO. "
            "0 = value FSAVE_VALUE is used as OUT Status - Uncertain_Substitute Value, 1 = use of stored "
            "last valid OUT value Status - Uncertain_LastUsableValue if there is no valid value available, "
            "then UNCERTAIN-Inital_Value, OUT value is = Initial value, 2 = OUT has the wrong calculated "
            "value and status Status BAD_* (* as calculated )",
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 2, .rows = kFsafeTypeTable, .def = intValue(1)},
    .handling = readWrite(),
};

constexpr VariableRecord func1_ai_FSAFE_VALUE{
    .id = item::func1_ai_FSAFE_VALUE,
    .order = VarOrder::HandlingFirst,
    .label = "Failsafe value  |de|Wert Ausfallsicherung",
    .help = "Default value for the OUT parameter, if sensor or sensor electronic fault is detected. The unit "
            "of this parameter is the same like the OUT one.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

constexpr VariableRecord func1_ai_ALARM_HYS{
    .id = item::func1_ai_ALARM_HYS,
    .order = VarOrder::HandlingFirst,
    .label = "Alarm hysteresis  |de|Alarmhysterese",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

// The high limits default to +3.40282e38 and the low limits to the same magnitude negated, so with
// defaults the two highs are equal, the two lows are equal, and every low lies below every high.
constexpr VariableRecord func1_ai_HI_HI_LIM{
    .id = item::func1_ai_HI_HI_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Upper alarm limit  |de|Obere Alarmgrenze",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

constexpr VariableRecord func1_ai_HI_LIM{
    .id = item::func1_ai_HI_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Upper warning limit  |de|Obere Warngrenze",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnit),
};

// The two low limits take the BeforeRead selector while the high limits take AfterRead; both still
// resolve the unit from func1_ai_OUT_SCALE_unit.
constexpr VariableRecord func1_ai_LO_LIM{
    .id = item::func1_ai_LO_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Lower warning limit  |de|Untere Warngrenze",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(-3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

constexpr VariableRecord func1_ai_LO_LO_LIM{
    .id = item::func1_ai_LO_LO_LIM,
    .order = VarOrder::HandlingFirst,
    .label = "Lower alarm limit  |de|Untere Alarmgrenze",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(-3.40282e38)},
    .handling = readWrite(),
    .unit = selectedUnit(kAi1OutScaleUnitSelectorFirst),
};

}  // namespace

// Adds all ten variables once each; their read and write commands are registered separately by
// registerAi1Commands.
void registerAi1Limits(AttributeTableWriter& w)
{
    w.add(func1_ai_LIN_TYPE);
    w.add(func1_ai_CHANNEL);
    w.add(func1_ai_PV_FTIME);
    w.add(func1_ai_FSAFE_TYPE);
    w.add(func1_ai_FSAFE_VALUE);
    w.add(func1_ai_ALARM_HYS);
    w.add(func1_ai_HI_HI_LIM);
    w.add(func1_ai_HI_LIM);
    w.add(func1_ai_LO_LIM);
    w.add(func1_ai_LO_LO_LIM);
}
