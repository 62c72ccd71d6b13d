// Totalizer block 1: the total with its status, unit, channel and overflow
// counter; the totalizer controls, hysteresis and limits; the four alarm
// records.
#include "fillers.h"
#include "shared/status_tables.h"
#include "shared/totalizer_tables.h"
#include "totalizer/tot1_section.h"

namespace {

// ---- total, unit, channel, overflow ----

const VariableRecord func1_tot_TOTAL{
    .id = item::func1_tot_TOTAL,
    .label = "|en|Out value TOT1|de|Ausgangswert SUM1",
    .help =
        "The function block parameter TOTAL contains the integrated quantity of the rate parameter provided by CHANNEL and the associated status.",
    .classMask = bit(9),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = writeWhen(kTot1WriteByMode)};
// Quality and limit status share the total's write condition, kTot1WriteByMode, so all three
// become writable together only while the actual mode equals 16. Quality defaults to 32 under the
// DefaultFirst layout over kStatusQualityTexts.
const VariableRecord func1_tot_TOTAL_STATUS_QUALITY{
    .id = item::func1_tot_TOTAL_STATUS_QUALITY,
    .label = "Quality  |de|Qualität  |fr|Qualité  |it|Qualità  |es|Calidad",
    .classMask = bit(9),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kStatusQualityTexts,
             .def = intValue(32)},
    .handling = writeWhen(kTot1WriteByMode)};
// The limit status sets no default, unlike the total and its quality, and picks from
// kStatusLimitTable with maxIndex 3.
const VariableRecord func1_tot_TOTAL_STATUS_LIMIT{
    .id = item::func1_tot_TOTAL_STATUS_LIMIT,
    .label = "Status  |de|Status  |fr|Etat  |it|Stato  |es|Status",
    .classMask = bit(9),
    .type = {.code = 4, .size = 1, .maxIndex = 3, .rows = kStatusLimitTable},
    .handling = writeWhen(kTot1WriteByMode)};

// The fixed units, and the empty unit while the view's channel is off.
constexpr auto kTot1UnitRows =
    withRow(kTotUnitTable, {.value = kTotUnitOffValue, .text = kTotUnitOffText, .when = &kTot1ChannelOff});

// Its rows are kTot1UnitRows, so the off row is offered only while TOT1_CHANNEL is 0. That
// condition tests the TOT1_CHANNEL item, not func1_tot_CHANNEL below, and this item is not the
// TOT1_UNIT_TOT that the tot1phy collection points to.
const VariableRecord func1_tot_UNIT_TOT{
    .id = item::func1_tot_UNIT_TOT,
    .label = "Totalizer Unit  |de|Summenzähler Einheit",
    .help = "Unit of the totalized quantity.",
    .classMask = bit(14),
    .type = {.code = 4, .size = 2, .maxIndex = 57364, .rows = kTot1UnitRows},
    .handling = readWrite()};
// A two-byte channel reference with no default, writable without any mode condition. The
// kTot1Channel conditions read TOT1_CHANNEL instead of this item.
const VariableRecord func1_tot_CHANNEL{
    .id = item::func1_tot_CHANNEL,
    .label = "Channel  |de|Kanal",
    .help =
        "Reference to the active transducer block, which provides the measurement value to the function block.",
    .classMask = bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readWrite()};
// No handling at all: the object keeps the handling it came with.
const VariableRecord func1_tot_overflow{
    .id = item::func1_tot_overflow,
    .label = "Overflow  |de|Überlauf  |fr|Sur débit  |it|Superamento portata",
    .help = "Overflow",
    .classMask = bit(14),
    .type = {.code = 2, .size = 2, .def = intValue(0)},
    .unit = constantUnit("E7")};

// ---- controls, hysteresis, limits ----

const VariableRecord func1_tot_SET_TOT{
    .id = item::func1_tot_SET_TOT,
    .label = "Set Totalizer  |de|Summenzähler setzen",
    .help =
        "Reset of the internal value of the FB algorithm to 0 or set this value to PRESET_TOT.",
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 2, .rows = kTotSetTable},
    .handling = readWrite()};
// Totalizer mode offers kTotModeTable with maxIndex 3 and, unlike FAIL_TOT, sets no default.
const VariableRecord func1_tot_MODE_TOT{
    .id = item::func1_tot_MODE_TOT,
    .label = "Totalizer mode  |de|Zählermodus",
    .help = "This function block parameter governs the behaviour of the totalization.",
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 3, .rows = kTotModeTable},
    .handling = readWrite()};
// Fail-safe mode defaults to 1 with maxIndex 2 over kTotFailTable. Like the other controls, it is
// writable without the kTot1WriteByMode condition that gates the total.
const VariableRecord func1_tot_FAIL_TOT{
    .id = item::func1_tot_FAIL_TOT,
    .label = "Failsafe mode Totalizer  |de|Modus Ausfallsicherung Summenzähler",
    .help =
        "Fail-safe mode of the totalizer function block. This parameter governs the behaviour of the function block during the occurrence of input values with bad status.",
    .classMask = bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 2, .rows = kTotFailTable, .def = intValue(1)},
    .handling = readWrite()};
// A double defaulting to 0.0. According to SET_TOT's help text, setting the totalizer can load
// this value into the internal total.
const VariableRecord func1_tot_PRESET_TOT{
    .id = item::func1_tot_PRESET_TOT,
    .label = "Preset Totalizer  |de|Zähler vorladen",
    .help = "This function block parameter governs the behaviour of the totalization.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite()};
// A plain double starting at 0.0; it is listed in both configuration menus and in the
// warnings-and-alarms menu.
const VariableRecord func1_tot_ALARM_HYS{
    .id = item::func1_tot_ALARM_HYS,
    .label = "Alarm hysteresis  |de|Alarmhysterese",
    .help = "This function block parameter governs the behaviour of the totalization.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readWrite()};
// The upper limits default to 3.40282e38, about the largest float value, and the lower ones to its
// negative. With these defaults, the help's equal-or-higher and equal-or-lower tests reach a limit
// only at the ends of that range.
const VariableRecord func1_tot_HI_HI_LIM{
    .id = item::func1_tot_HI_HI_LIM,
    .label = "Upper alarm limit|de|Obere Alarmgrenze",
    .help =
        "Value for upper limit of alarms Upper limit value for alarms with engineering unit. If the measured variable is equal or higher than the upper limit value the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(3.40282e38)},
    .handling = readWrite()};
const VariableRecord func1_tot_HI_LIM{
    .id = item::func1_tot_HI_LIM,
    .label = "Upper warning limit|de|Obere Warngrenze",
    .help =
        "Value for upper limit of warnings\tUpper limit value for warnings with engineering unit. If the measured variable is equal or higher than the upper limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(3.40282e38)},
    .handling = readWrite()};
// The lower warning limit starts at the negative end, mirroring HI_LIM's default.
const VariableRecord func1_tot_LO_LIM{
    .id = item::func1_tot_LO_LIM,
    .label = "Lower warning limit|de|Untere Warngrenze",
    .help =
        "Value for lower limit of warnings Lower limit value for warnings with engineering unit. If the measured variable is equal to or lower than the lower limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(-3.40282e38)},
    .handling = readWrite()};
const VariableRecord func1_tot_LO_LO_LIM{
    .id = item::func1_tot_LO_LO_LIM,
    .label = "Lower alarm limit|de|Untere Alarmgrenze",
    .help =
        "Value for the lower limit of alarms Lower limit value for alarms with engineering unit. If the measured variable is equal to or lower than the lower limit value, the State Bit in the State Byte of OUT and in the FB parameter ALARM_SUM have to change to 1.",
    .classMask = bit(14),
    .type = {.code = 0, .def = doubleValue(-3.40282e38)},
    .handling = readWrite()};

// ---- alarm records: unacknowledged, state, time stamp, subcode, value ----

const VariableRecord func1_tot_HI_HI_ALM_UNACKNOWLEDGED{
    .id = item::func1_tot_HI_HI_ALM_UNACKNOWLEDGED,
    .label = kTotAlarmUnacknowledgedLabel,
    .help = kTotAlarmUnacknowledgedHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly()};
// Every alarm record field is read-only with class bits 9 and 14. Labels and help shared by all
// four alarms come from the kTotAlarm constants, while each alarm's state rows, subcode help and
// value texts come from its own kTot...AlarmTexts. The state defaults to 0 under the DefaultFirst
// layout.
const VariableRecord func1_tot_HI_HI_ALM_STATE{
    .id = item::func1_tot_HI_HI_ALM_STATE,
    .label = kTotHiHiAlarmTexts.stateLabel,
    .help = kTotAlarmStateHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotHiHiAlarmTexts.stateRows,
             .def = intValue(0)},
    .handling = readOnly()};
// The time stamp sets code 18 and nothing else: no size, default or rows.
const VariableRecord func1_tot_HI_HI_ALM_TIME_STAMP{
    .id = item::func1_tot_HI_HI_ALM_TIME_STAMP,
    .label = kTotAlarmTimeStampLabel,
    .help = kTotAlarmTimeStampHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly()};
// Subcode: two bytes, no default, with help from this alarm's own texts.
const VariableRecord func1_tot_HI_HI_ALM_SUBCODE{
    .id = item::func1_tot_HI_HI_ALM_SUBCODE,
    .label = kTotAlarmSubcodeLabel,
    .help = kTotHiHiAlarmTexts.subcodeHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly()};
// The alarm value is a double like its limit, but read-only and defaulting to 0.0 instead of the
// limit's range end.
const VariableRecord func1_tot_HI_HI_ALM_VALUE{
    .id = item::func1_tot_HI_HI_ALM_VALUE,
    .label = kTotHiHiAlarmTexts.valueLabel,
    .help = kTotHiHiAlarmTexts.valueHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly()};
// The upper warning alarm repeats the HI_HI layout field for field; only the state rows, subcode
// help and value texts switch to kTotHiAlarmTexts.
const VariableRecord func1_tot_HI_ALM_UNACKNOWLEDGED{
    .id = item::func1_tot_HI_ALM_UNACKNOWLEDGED,
    .label = kTotAlarmUnacknowledgedLabel,
    .help = kTotAlarmUnacknowledgedHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly()};
const VariableRecord func1_tot_HI_ALM_STATE{
    .id = item::func1_tot_HI_ALM_STATE,
    .label = kTotHiAlarmTexts.stateLabel,
    .help = kTotAlarmStateHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotHiAlarmTexts.stateRows,
             .def = intValue(0)},
    .handling = readOnly()};
const VariableRecord func1_tot_HI_ALM_TIME_STAMP{
    .id = item::func1_tot_HI_ALM_TIME_STAMP,
    .label = kTotAlarmTimeStampLabel,
    .help = kTotAlarmTimeStampHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly()};
const VariableRecord func1_tot_HI_ALM_SUBCODE{
    .id = item::func1_tot_HI_ALM_SUBCODE,
    .label = kTotAlarmSubcodeLabel,
    .help = kTotHiAlarmTexts.subcodeHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly()};
const VariableRecord func1_tot_HI_ALM_VALUE{
    .id = item::func1_tot_HI_ALM_VALUE,
    .label = kTotHiAlarmTexts.valueLabel,
    .help = kTotHiAlarmTexts.valueHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly()};
// The lower warning alarm uses the same five-field layout with kTotLoAlarmTexts.
const VariableRecord func1_tot_LO_ALM_UNACKNOWLEDGED{
    .id = item::func1_tot_LO_ALM_UNACKNOWLEDGED,
    .label = kTotAlarmUnacknowledgedLabel,
    .help = kTotAlarmUnacknowledgedHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_ALM_STATE{
    .id = item::func1_tot_LO_ALM_STATE,
    .label = kTotLoAlarmTexts.stateLabel,
    .help = kTotAlarmStateHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotLoAlarmTexts.stateRows,
             .def = intValue(0)},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_ALM_TIME_STAMP{
    .id = item::func1_tot_LO_ALM_TIME_STAMP,
    .label = kTotAlarmTimeStampLabel,
    .help = kTotAlarmTimeStampHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_ALM_SUBCODE{
    .id = item::func1_tot_LO_ALM_SUBCODE,
    .label = kTotAlarmSubcodeLabel,
    .help = kTotLoAlarmTexts.subcodeHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_ALM_VALUE{
    .id = item::func1_tot_LO_ALM_VALUE,
    .label = kTotLoAlarmTexts.valueLabel,
    .help = kTotLoAlarmTexts.valueHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly()};
// The lower alarm group, with kTotLoLoAlarmTexts, completes the four groups of five.
const VariableRecord func1_tot_LO_LO_ALM_UNACKNOWLEDGED{
    .id = item::func1_tot_LO_LO_ALM_UNACKNOWLEDGED,
    .label = kTotAlarmUnacknowledgedLabel,
    .help = kTotAlarmUnacknowledgedHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 1},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_LO_ALM_STATE{
    .id = item::func1_tot_LO_LO_ALM_STATE,
    .label = kTotLoLoAlarmTexts.stateLabel,
    .help = kTotAlarmStateHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 4, .size = 1, .maxIndex = 0, .layout = EnumLayout::DefaultFirst, .rows = kTotLoLoAlarmTexts.stateRows,
             .def = intValue(0)},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_LO_ALM_TIME_STAMP{
    .id = item::func1_tot_LO_LO_ALM_TIME_STAMP,
    .label = kTotAlarmTimeStampLabel,
    .help = kTotAlarmTimeStampHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 18},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_LO_ALM_SUBCODE{
    .id = item::func1_tot_LO_LO_ALM_SUBCODE,
    .label = kTotAlarmSubcodeLabel,
    .help = kTotLoLoAlarmTexts.subcodeHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 3, .size = 2},
    .handling = readOnly()};
const VariableRecord func1_tot_LO_LO_ALM_VALUE{
    .id = item::func1_tot_LO_LO_ALM_VALUE,
    .label = kTotLoLoAlarmTexts.valueLabel,
    .help = kTotLoLoAlarmTexts.valueHelp,
    .classMask = bit(9) | bit(14),
    .type = {.code = 0, .def = doubleValue(0.0)},
    .handling = readOnly()};

}  // namespace

// Adds all 35 records defined above exactly once, in declaration order: the total group, the
// controls and hysteresis, the four limits, then the four alarm groups of five fields each.
// registerTotalizer1 calls this right after the header part.
void registerTot1Variables(AttributeTableWriter& w)
{
    // The total and its two status parts go first, the three items that kTot1WriteByMode gates.
    w.add(func1_tot_TOTAL);
    w.add(func1_tot_TOTAL_STATUS_QUALITY);
    w.add(func1_tot_TOTAL_STATUS_LIMIT);
    w.add(func1_tot_UNIT_TOT);
    w.add(func1_tot_CHANNEL);
    w.add(func1_tot_overflow);
    w.add(func1_tot_SET_TOT);
    w.add(func1_tot_MODE_TOT);
    w.add(func1_tot_FAIL_TOT);
    w.add(func1_tot_PRESET_TOT);
    w.add(func1_tot_ALARM_HYS);
    w.add(func1_tot_HI_HI_LIM);
    w.add(func1_tot_HI_LIM);
    w.add(func1_tot_LO_LIM);
    w.add(func1_tot_LO_LO_LIM);
    // From here the alarm fields follow, in the same HI_HI, HI, LO, LO_LO order as the limits
    // above.
    w.add(func1_tot_HI_HI_ALM_UNACKNOWLEDGED);
    w.add(func1_tot_HI_HI_ALM_STATE);
    w.add(func1_tot_HI_HI_ALM_TIME_STAMP);
    w.add(func1_tot_HI_HI_ALM_SUBCODE);
    w.add(func1_tot_HI_HI_ALM_VALUE);
    w.add(func1_tot_HI_ALM_UNACKNOWLEDGED);
    w.add(func1_tot_HI_ALM_STATE);
    w.add(func1_tot_HI_ALM_TIME_STAMP);
    w.add(func1_tot_HI_ALM_SUBCODE);
    w.add(func1_tot_HI_ALM_VALUE);
    w.add(func1_tot_LO_ALM_UNACKNOWLEDGED);
    w.add(func1_tot_LO_ALM_STATE);
    w.add(func1_tot_LO_ALM_TIME_STAMP);
    w.add(func1_tot_LO_ALM_SUBCODE);
    w.add(func1_tot_LO_ALM_VALUE);
    w.add(func1_tot_LO_LO_ALM_UNACKNOWLEDGED);
    w.add(func1_tot_LO_LO_ALM_STATE);
    w.add(func1_tot_LO_LO_ALM_TIME_STAMP);
    w.add(func1_tot_LO_LO_ALM_SUBCODE);
    w.add(func1_tot_LO_LO_ALM_VALUE);
}
