// A totalizer block: the total with its status, unit, channel and overflow
// counter; the totalizer controls, hysteresis and limits; the four alarm
// records.
#include "fillers.h"
#include "shared/status_tables.h"
#include "shared/totalizer_tables.h"
#include "totalizer/tot_blocks.h"

namespace {

// Holds one static constexpr VariableRecord per item of block B. The total and its two status
// items carry classMask bit(9), the unit through the limits carry bit(14), and every alarm record
// field carries both.
template <const TotBlockData& B>
struct Variables {
    // ---- total, unit, channel, overflow ----

    static constexpr VariableRecord TOTAL{
        .id = B.ids.TOTAL,
        .label = B.totalLabel,
        .help =
            "The function block parameter TOTAL contains the integrated quantity of the rate parameter provided by CHANNEL and the associated status.",
        .classMask = bit(9),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = writeWhen(*B.totalWritable)};
    // Shares writeWhen(*B.totalWritable) with TOTAL and TOTAL_STATUS_LIMIT, so one block field
    // decides whether all three can be written. That pointer is dereferenced here, so both blocks
    // must set it. The maxIndex 0 with DefaultFirst layout matches the four alarm state records.
    static constexpr VariableRecord TOTAL_STATUS_QUALITY{
        .id = B.ids.TOTAL_STATUS_QUALITY,
        .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
        .classMask = bit(9),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kStatusQualityTexts,
                 .def = intValue(32)},
        .handling = writeWhen(*B.totalWritable)};
    // Unlike quality, the limit status gives maxIndex 3 over kStatusLimitTable, with no layout and
    // no default.
    static constexpr VariableRecord TOTAL_STATUS_LIMIT{
        .id = B.ids.TOTAL_STATUS_LIMIT,
        .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
        .classMask = bit(9),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
        .handling = writeWhen(*B.totalWritable)};

    // The fixed units, and the empty unit while the block's rule says so.
    static constexpr auto kUnitRows =
        withRow(kTotUnitTable, {.value = kTotUnitOffValue, .text = kTotUnitOffText, .when = B.emptyUnitWhen});

    // A two-byte enum over kUnitRows, which is kTotUnitTable plus the off row; that row is offered
    // only while B.emptyUnitWhen allows it. Handling is plain readWrite and is not tied to
    // totalWritable.
    static constexpr VariableRecord UNIT_TOT{
        .id = B.ids.UNIT_TOT,
        .label = "Totalizer Unit  |de|Summenzähler Einheit",
        .help = "Unit of the totalized quantity.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 57364, .rows = kUnitRows},
        .handling = readWrite()};
    // A plain two-byte unsigned with no row table and no default, so the values it takes are not
    // restricted to a list here.
    static constexpr VariableRecord CHANNEL{
        .id = B.ids.CHANNEL,
        .label = "Channel  |de|Kanal",
        .help =
            "Reference to the active transducer block, which provides the measurement value to the function block.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readWrite()};
    // No handling at all: the object keeps the handling it came with.
    static constexpr VariableRecord overflow{
        .id = B.ids.overflow,
        .label = "Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata",
        .help = "Overflow",
        .classMask = bit(14),
        .type = {.code = TypeCode::Signed, .size = 2, .def = intValue(0)},
        .unit = constantUnit("E7")};

    // ---- controls, hysteresis, limits ----

    static constexpr VariableRecord SET_TOT{
        .id = B.ids.SET_TOT,
        .label = "Set Totalizer  |de|Summenzähler setzen",
        .help =
            "Reset of the internal value of the FB algorithm to 0 or set this value to PRESET_TOT.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kTotSetTable},
        .handling = readWrite()};
    // A one-byte enum with maxIndex 3 over kTotModeTable, given no default.
    static constexpr VariableRecord MODE_TOT{
        .id = B.ids.MODE_TOT,
        .label = "Totalizer mode  |de|Zählermodus",
        .help = "This function block parameter governs the behaviour of the totalization.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kTotModeTable},
        .handling = readWrite()};
    // The only enumerated control here with a default, intValue(1); SET_TOT and MODE_TOT give
    // none.
    static constexpr VariableRecord FAIL_TOT{
        .id = B.ids.FAIL_TOT,
        .label = "Failsafe mode Totalizer  |de|Modus Ausfallsicherung Summenzähler",
        .help =
            "Fail-safe mode of the totalizer function block. This parameter governs the behaviour of the function block during the occurrence of input values with bad status.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kTotFailTable, .def = intValue(1)},
        .handling = readWrite()};
    // A float with default 0.0. SET_TOT's help names this item as the value it can load.
    static constexpr VariableRecord PRESET_TOT{
        .id = B.ids.PRESET_TOT,
        .label = "Preset Totalizer  |de|Zähler vorladen",
        .help = "This function block parameter governs the behaviour of the totalization.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = readWrite()};
    // A float with default 0.0. It appears both in the configuration menus and at the end of the
    // warnings and alarms menu.
    static constexpr VariableRecord ALARM_HYS{
        .id = B.ids.ALARM_HYS,
        .label = "Alarm hysteresis  |de|Alarmhysterese",
        .help = "This function block parameter governs the behaviour of the totalization.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = readWrite()};
    // The upper limits default to 3.40282e38, about the largest finite float, and the lower limits
    // to its negative, so each default sits at the edge of the float range. HI_HI and HI share a
    // default, and so do LO and LO_LO.
    static constexpr VariableRecord HI_HI_LIM{
        .id = B.ids.HI_HI_LIM,
        .label = "Upper alarm limit|de|Obere Alarmgrenze",
        .help =
            "Value for upper limit of alarms Upper limit value for alarms with engineering unit. If the measured variable is equal or higher than the upper limit value the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(3.40282e38)},
        .handling = readWrite()};
    // Warning and alarm limits differ only in id and texts; the type, class bit and handling are
    // the same.
    static constexpr VariableRecord HI_LIM{
        .id = B.ids.HI_LIM,
        .label = "Upper warning limit|de|Obere Warngrenze",
        .help =
            "Value for upper limit of warnings\tUpper limit value for warnings with engineering unit. If the measured variable is equal or higher than the upper limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(3.40282e38)},
        .handling = readWrite()};
    // Shares the negative default with LO_LO_LIM below.
    static constexpr VariableRecord LO_LIM{
        .id = B.ids.LO_LIM,
        .label = "Lower warning limit|de|Untere Warngrenze",
        .help =
            "Value for lower limit of warnings Lower limit value for warnings with engineering unit. If the measured variable is equal to or lower than the lower limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(-3.40282e38)},
        .handling = readWrite()};
    static constexpr VariableRecord LO_LO_LIM{
        .id = B.ids.LO_LO_LIM,
        .label = "Lower alarm limit|de|Untere Alarmgrenze",
        .help =
            "Value for the lower limit of alarms Lower limit value for alarms with engineering unit. If the measured variable is equal to or lower than the lower limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
        .classMask = bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(-3.40282e38)},
        .handling = readWrite()};

    // ---- alarm records: unacknowledged, state, time stamp, subcode, value ----

    static constexpr VariableRecord HI_HI_ALM_UNACKNOWLEDGED{
        .id = B.ids.alarm.HI_HI_ALM.unacknowledged,
        .label = kTotAlarmUnacknowledgedLabel,
        .help = kTotAlarmUnacknowledgedHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1},
        .handling = readOnly()};
    // The state is a one-byte enum with maxIndex 0, DefaultFirst layout and default 0 over this
    // alarm's own stateRows. Its label and rows come from kTotHiHiAlarmTexts, while the help text
    // is shared by all four alarms.
    static constexpr VariableRecord HI_HI_ALM_STATE{
        .id = B.ids.alarm.HI_HI_ALM.state,
        .label = kTotHiHiAlarmTexts.stateLabel,
        .help = kTotAlarmStateHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotHiHiAlarmTexts.stateRows,
                 .def = intValue(0)},
        .handling = readOnly()};
    // Uses TypeCode::AlarmTimeStamp and sets no size, unlike the other fields of the record.
    static constexpr VariableRecord HI_HI_ALM_TIME_STAMP{
        .id = B.ids.alarm.HI_HI_ALM.timeStamp,
        .label = kTotAlarmTimeStampLabel,
        .help = kTotAlarmTimeStampHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::AlarmTimeStamp},
        .handling = readOnly()};
    // A two-byte unsigned whose label is shared; only its help comes from the alarm's own text
    // set.
    static constexpr VariableRecord HI_HI_ALM_SUBCODE{
        .id = B.ids.alarm.HI_HI_ALM.subcode,
        .label = kTotAlarmSubcodeLabel,
        .help = kTotHiHiAlarmTexts.subcodeHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readOnly()};
    // A float with default 0.0, read-only like every field of the alarm record.
    static constexpr VariableRecord HI_HI_ALM_VALUE{
        .id = B.ids.alarm.HI_HI_ALM.value,
        .label = kTotHiHiAlarmTexts.valueLabel,
        .help = kTotHiHiAlarmTexts.valueHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = readOnly()};
    // The HI_ALM record repeats the HI_HI_ALM layout field for field; only the ids and the
    // kTotHiAlarmTexts entries differ.
    static constexpr VariableRecord HI_ALM_UNACKNOWLEDGED{
        .id = B.ids.alarm.HI_ALM.unacknowledged,
        .label = kTotAlarmUnacknowledgedLabel,
        .help = kTotAlarmUnacknowledgedHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1},
        .handling = readOnly()};
    static constexpr VariableRecord HI_ALM_STATE{
        .id = B.ids.alarm.HI_ALM.state,
        .label = kTotHiAlarmTexts.stateLabel,
        .help = kTotAlarmStateHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotHiAlarmTexts.stateRows,
                 .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord HI_ALM_TIME_STAMP{
        .id = B.ids.alarm.HI_ALM.timeStamp,
        .label = kTotAlarmTimeStampLabel,
        .help = kTotAlarmTimeStampHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::AlarmTimeStamp},
        .handling = readOnly()};
    static constexpr VariableRecord HI_ALM_SUBCODE{
        .id = B.ids.alarm.HI_ALM.subcode,
        .label = kTotAlarmSubcodeLabel,
        .help = kTotHiAlarmTexts.subcodeHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readOnly()};
    static constexpr VariableRecord HI_ALM_VALUE{
        .id = B.ids.alarm.HI_ALM.value,
        .label = kTotHiAlarmTexts.valueLabel,
        .help = kTotHiAlarmTexts.valueHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = readOnly()};
    // The LO_ALM record follows the same layout, with kTotLoAlarmTexts.
    static constexpr VariableRecord LO_ALM_UNACKNOWLEDGED{
        .id = B.ids.alarm.LO_ALM.unacknowledged,
        .label = kTotAlarmUnacknowledgedLabel,
        .help = kTotAlarmUnacknowledgedHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1},
        .handling = readOnly()};
    static constexpr VariableRecord LO_ALM_STATE{
        .id = B.ids.alarm.LO_ALM.state,
        .label = kTotLoAlarmTexts.stateLabel,
        .help = kTotAlarmStateHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotLoAlarmTexts.stateRows,
                 .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord LO_ALM_TIME_STAMP{
        .id = B.ids.alarm.LO_ALM.timeStamp,
        .label = kTotAlarmTimeStampLabel,
        .help = kTotAlarmTimeStampHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::AlarmTimeStamp},
        .handling = readOnly()};
    static constexpr VariableRecord LO_ALM_SUBCODE{
        .id = B.ids.alarm.LO_ALM.subcode,
        .label = kTotAlarmSubcodeLabel,
        .help = kTotLoAlarmTexts.subcodeHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readOnly()};
    static constexpr VariableRecord LO_ALM_VALUE{
        .id = B.ids.alarm.LO_ALM.value,
        .label = kTotLoAlarmTexts.valueLabel,
        .help = kTotLoAlarmTexts.valueHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = readOnly()};
    // The LO_LO_ALM record follows the same layout, with kTotLoLoAlarmTexts.
    static constexpr VariableRecord LO_LO_ALM_UNACKNOWLEDGED{
        .id = B.ids.alarm.LO_LO_ALM.unacknowledged,
        .label = kTotAlarmUnacknowledgedLabel,
        .help = kTotAlarmUnacknowledgedHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 1},
        .handling = readOnly()};
    static constexpr VariableRecord LO_LO_ALM_STATE{
        .id = B.ids.alarm.LO_LO_ALM.state,
        .label = kTotLoLoAlarmTexts.stateLabel,
        .help = kTotAlarmStateHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotLoLoAlarmTexts.stateRows,
                 .def = intValue(0)},
        .handling = readOnly()};
    static constexpr VariableRecord LO_LO_ALM_TIME_STAMP{
        .id = B.ids.alarm.LO_LO_ALM.timeStamp,
        .label = kTotAlarmTimeStampLabel,
        .help = kTotAlarmTimeStampHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::AlarmTimeStamp},
        .handling = readOnly()};
    static constexpr VariableRecord LO_LO_ALM_SUBCODE{
        .id = B.ids.alarm.LO_LO_ALM.subcode,
        .label = kTotAlarmSubcodeLabel,
        .help = kTotLoLoAlarmTexts.subcodeHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Unsigned, .size = 2},
        .handling = readOnly()};
    static constexpr VariableRecord LO_LO_ALM_VALUE{
        .id = B.ids.alarm.LO_LO_ALM.value,
        .label = kTotLoLoAlarmTexts.valueLabel,
        .help = kTotLoLoAlarmTexts.valueHelp,
        .classMask = bit(9) | bit(14),
        .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
        .handling = readOnly()};

    // Writes 35 records in declaration order: the total group, unit, channel, overflow, the
    // controls, the limits, then four alarm records of five fields each. kUnitRows is not a record
    // and reaches the table only through UNIT_TOT. Variables is in an anonymous namespace, so a
    // record must be listed here to be written.
    static void add(AttributeTableWriter& w)
    {
        // The three items gated by B.totalWritable are written together.
        w.add(TOTAL);
        w.add(TOTAL_STATUS_QUALITY);
        w.add(TOTAL_STATUS_LIMIT);
        w.add(UNIT_TOT);
        w.add(CHANNEL);
        // Overflow is added like the others even though it sets no handling.
        w.add(overflow);
        w.add(SET_TOT);
        w.add(MODE_TOT);
        w.add(FAIL_TOT);
        w.add(PRESET_TOT);
        w.add(ALARM_HYS);
        w.add(HI_HI_LIM);
        w.add(HI_LIM);
        w.add(LO_LIM);
        w.add(LO_LO_LIM);
        // The alarm fields follow the order in which the limit menus list them: unacknowledged,
        // state, time stamp, subcode, value.
        w.add(HI_HI_ALM_UNACKNOWLEDGED);
        w.add(HI_HI_ALM_STATE);
        w.add(HI_HI_ALM_TIME_STAMP);
        w.add(HI_HI_ALM_SUBCODE);
        w.add(HI_HI_ALM_VALUE);
        w.add(HI_ALM_UNACKNOWLEDGED);
        w.add(HI_ALM_STATE);
        w.add(HI_ALM_TIME_STAMP);
        w.add(HI_ALM_SUBCODE);
        w.add(HI_ALM_VALUE);
        w.add(LO_ALM_UNACKNOWLEDGED);
        w.add(LO_ALM_STATE);
        w.add(LO_ALM_TIME_STAMP);
        w.add(LO_ALM_SUBCODE);
        w.add(LO_ALM_VALUE);
        w.add(LO_LO_ALM_UNACKNOWLEDGED);
        w.add(LO_LO_ALM_STATE);
        w.add(LO_LO_ALM_TIME_STAMP);
        w.add(LO_LO_ALM_SUBCODE);
        w.add(LO_LO_ALM_VALUE);
    }
};

}  // namespace

// Forwards to Variables<B>::add, so the records stay local to this file.
template <const TotBlockData& B>
void registerTotVariables(AttributeTableWriter& w)
{
    Variables<B>::add(w);
}
// Explicit instantiations for the two blocks that registerTotalizerBlock in tot_section.cpp uses.
// The template body exists only here, so any further block needs a line of its own.
template void registerTotVariables<kTot1Block>(AttributeTableWriter& w);
template void registerTotVariables<kTot2Block>(AttributeTableWriter& w);
