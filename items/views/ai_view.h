// The manufacturer view of an analog-input block (72 variables): the header
// and alarm records of every function-block view (fb_view.h), then the
// output with its status, the scales, the units index and decimal point,
// linearisation, channel, filter time, fail-safe, hysteresis and limits, the
// simulation record and the output unit text. One description, made from a
// view's data (the four sets in ai_views.cpp).
#pragma once

#include "views/fb_view.h"
#include "shared/ai_block_tables.h"
#include "shared/view_units_index_table.h"

// clang-format off
// The members of an analog-input view besides its header and alarm records,
// the item names less the view's prefix.
#define AI_VIEW_MEMBERS(X, P) \
    X(P, OUTValue) X(P, OUTStatusQuality) X(P, OUTStatusLimit) X(P, PV_SCALEValueEU100) \
    X(P, PV_SCALEValueEU0) X(P, OUT_SCALEEU100) X(P, OUT_SCALEEU0) X(P, OUT_SCALEUnitsIndex) \
    X(P, OUT_SCALEDecimalpoint) X(P, LIN_TYPE) X(P, CHANNEL) X(P, PV_FTIME) X(P, FSAFE_TYPE) \
    X(P, FSAFE_VALUE) X(P, ALARM_HYS) X(P, HI_HI_LIM) X(P, HI_LIM) X(P, LO_LIM) X(P, LO_LO_LIM) \
    X(P, SIMULATESimulateStatusQuality) X(P, SIMULATESimulateStatusLimit) X(P, SIMULATESimulateValue) \
    X(P, SIMULATESimulateEnabled) X(P, OUT_UNIT_TEXT)

// One ItemId field per AI_VIEW_MEMBERS entry, declared in list order. FB_VIEW_FIELD ignores the
// `_` prefix argument.
struct AiViewIds {
    // The fields, the AI_VIEW_IDS initialiser and registerView all expand this one list. Adding or
    // reordering a member therefore changes all three together, which keeps the designated
    // initialisers in declaration order as C++ requires.
    AI_VIEW_MEMBERS(FB_VIEW_FIELD, _)
};
// AI_VIEW_IDS(AI1_) expands each entry m to `.m = item::AI1_m`. The item catalogue must therefore
// hold that prefixed name for every one of the 24 members.
#define AI_VIEW_IDS(P) AiViewIds{AI_VIEW_MEMBERS(FB_VIEW_ID, P)}
// clang-format on

struct AiViewData {
    // Holds the ids and per-view defaults of the 28 header records, which fb_view::registerHeader
    // reads through V.header.
    FbViewHeaderData header;
    // Holds the ids of the 24 analog-input records, in AI_VIEW_MEMBERS order.
    AiViewIds ids;
    // The labels of the output value and of its status quality.
    const char* outValueLabel;
    // These two labels are the only analog-input labels taken from view data; every other label in
    // this file is a literal.
    const char* outStatusLabel;
    // Indexed by FbViewAlarm: alarms[kHiHiAlm] is element 0 and alarms[kLoLoAlm] is element 3.
    // fb_view::registerAlarmRecords reads all four.
    FbViewAlarmData alarms[4];
};

namespace ai_view {

using fb_view::kLocked;

// The output rule: writable while the view's own target mode is MAN (16) and
// the device is not locked; the lock is not read in another mode.
template <const AiViewData& V>
inline constexpr Cond kOutputTests[] = {test(V.header.ids.TARGET_MODE, Op::Eq, 16), kLockRule};
// allOf joins this view's two tests, so the rule holds only when both pass. Because the
// TARGET_MODE id comes from V, each view gets its own rule, tied to its own mode and not another
// view's.
template <const AiViewData& V>
inline constexpr Cond kOutputRule = allOf(kOutputTests<V>);

// The output value is a float with no default, class bits 9 and 14, and a label from the view
// data. It is writable only under kOutputRule<V>.
template <const AiViewData& V>
inline constexpr VariableRecord OUTValue{
    .id = V.ids.OUTValue,
    .order = VarOrder::Manufacturer,
    .label = V.outValueLabel,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float},
    .handling = writeWhen(kOutputRule<V>),
};
// The status quality uses class bits 10 and 14, where the value and limit use bit 9. It takes
// indices up to 41 of kMfrStatusQualityTable.
template <const AiViewData& V>
inline constexpr VariableRecord OUTStatusQuality{
    .id = V.ids.OUTStatusQuality,
    .order = VarOrder::Manufacturer,
    .label = V.outStatusLabel,
    .classMask = bit(10) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kMfrStatusQualityTable},
    .handling = writeWhen(kOutputRule<V>),
};
// This field has a fixed label and indices 0 to 3 of kMfrStatusLimitTable. It shares
// kOutputRule<V> with the value and quality, so all three output fields become writable under the
// same condition.
template <const AiViewData& V>
inline constexpr VariableRecord OUTStatusLimit{
    .id = V.ids.OUTStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = "|en|OUT",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrStatusLimitTable},
    .handling = writeWhen(kOutputRule<V>),
};
// The PV scale's upper end defaults to 100.0. Both PV scale ends carry class bit 9 as well as bit
// 14.
template <const AiViewData& V>
inline constexpr VariableRecord PV_SCALEValueEU100{
    .id = V.ids.PV_SCALEValueEU100,
    .order = VarOrder::Manufacturer,
    .label = "|en|PV SCALE AT EU OF 100%",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(100.0)},
    .handling = kLocked,
};
// The lower end defaults to 0.0, so untouched defaults give a PV span of 0 to 100.
template <const AiViewData& V>
inline constexpr VariableRecord PV_SCALEValueEU0{
    .id = V.ids.PV_SCALEValueEU0,
    .order = VarOrder::Manufacturer,
    .label = "|en|PV SCALE AT EU OF 0%",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
// The output scale's upper end also defaults to 100.0 but has only class bit 14, unlike the PV
// scale.
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEEU100{
    .id = V.ids.OUT_SCALEEU100,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE AT EU OF 100%",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(100.0)},
    .handling = kLocked,
};
// The output scale's lower end defaults to 0.0, matching the PV scale's 0-to-100 default span.
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEEU0{
    .id = V.ids.OUT_SCALEEU0,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE AT EU OF 0%",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
// The units index takes two bytes. Its largest index is kViewUnitsIndexLargestCode, so the bound
// follows the table rather than a literal here.
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEUnitsIndex{
    .id = V.ids.OUT_SCALEUnitsIndex,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNITS INDEX",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = kViewUnitsIndexLargestCode, .rows = kViewUnitsIndexTable},
    .handling = kLocked,
};
// One byte with indices 0 to 7 of kViewDecimalPointTable and no default.
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEDecimalpoint{
    .id = V.ids.OUT_SCALEDecimalpoint,
    .order = VarOrder::Manufacturer,
    .label = "|en|DECIMAL POINT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 7, .rows = kViewDecimalPointTable},
    .handling = kLocked,
};
// The largest index and the default are both 0, leaving a single selectable row.
template <const AiViewData& V>
inline constexpr VariableRecord LIN_TYPE{
    .id = V.ids.LIN_TYPE,
    .order = VarOrder::Manufacturer,
    .label = "|en|LIN TYPE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kViewLinTypeTable, .def = intValue(0)},
    .handling = kLocked,
};
// Two bytes are needed because index 315 exceeds one byte's 255.
template <const AiViewData& V>
inline constexpr VariableRecord CHANNEL{
    .id = V.ids.CHANNEL,
    .order = VarOrder::Manufacturer,
    .label = "|en|CHANNEL",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 315, .rows = kAiChannelTable},
    .handling = kLocked,
};
// The filter time is a float that defaults to 0.0.
template <const AiViewData& V>
inline constexpr VariableRecord PV_FTIME{
    .id = V.ids.PV_FTIME,
    .order = VarOrder::Manufacturer,
    .label = "|en|TIME CONSTANT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
// The fail-safe mode takes indices 0 to 2 and defaults to 1.
template <const AiViewData& V>
inline constexpr VariableRecord FSAFE_TYPE{
    .id = V.ids.FSAFE_TYPE,
    .order = VarOrder::Manufacturer,
    .label = "|en|FAILSAFE MODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kViewFsafeTypeTable, .def = intValue(1)},
    .handling = kLocked,
};
// The fail-safe value defaults to 0.0.
template <const AiViewData& V>
inline constexpr VariableRecord FSAFE_VALUE{
    .id = V.ids.FSAFE_VALUE,
    .order = VarOrder::Manufacturer,
    .label = "|en|FAILSAFE VALUE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
// The hysteresis defaults to 0.5.
template <const AiViewData& V>
inline constexpr VariableRecord ALARM_HYS{
    .id = V.ids.ALARM_HYS,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALARM HYS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.5)},
    .handling = kLocked,
};
// The limits default to 3.0e38 exactly (not the largest single-precision value).
template <const AiViewData& V>
inline constexpr VariableRecord HI_HI_LIM{
    .id = V.ids.HI_HI_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|HI HI LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.0e38)},
    .handling = kLocked,
};
// HI_LIM defaults to +3.0e38 like HI_HI_LIM. All four limits carry class bits 9 and 14.
template <const AiViewData& V>
inline constexpr VariableRecord HI_LIM{
    .id = V.ids.HI_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|HI LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.0e38)},
    .handling = kLocked,
};
// LO_LIM mirrors the high limits with -3.0e38.
template <const AiViewData& V>
inline constexpr VariableRecord LO_LIM{
    .id = V.ids.LO_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|LO LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.0e38)},
    .handling = kLocked,
};
// LO_LO_LIM differs from LO_LIM only in its id and label.
template <const AiViewData& V>
inline constexpr VariableRecord LO_LO_LIM{
    .id = V.ids.LO_LO_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|LO LO LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.0e38)},
    .handling = kLocked,
};
// The quality and the limit of the simulated status: one label, one entry.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateStatusQuality{
    .id = V.ids.SIMULATESimulateStatusQuality,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE STATUS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kViewSimulateStatusTable},
    .handling = kLocked,
};
// This record matches SIMULATESimulateStatusQuality in label, table and largest index 0; only the
// id differs.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateStatusLimit{
    .id = V.ids.SIMULATESimulateStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE STATUS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kViewSimulateStatusTable},
    .handling = kLocked,
};
// The simulated value is a float with no default, under lock-rule handling.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateValue{
    .id = V.ids.SIMULATESimulateValue,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE VALUE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = kLocked,
};
// Takes index 0 or 1 of kViewSimulateEnabledTable.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateEnabled{
    .id = V.ids.SIMULATESimulateEnabled,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE ENABLED",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kViewSimulateEnabledTable},
    .handling = kLocked,
};
// A 16-byte string, locked like the rest of the simulation and scale records.
template <const AiViewData& V>
inline constexpr VariableRecord OUT_UNIT_TEXT{
    .id = V.ids.OUT_UNIT_TEXT,
    .order = VarOrder::Manufacturer,
    .label = "|en|OUT UNIT TEXT",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16},
    .handling = kLocked,
};

// Registers a view's 72 records in the order of these calls: the 28 header records, the 24
// AI_VIEW_MEMBERS records, then 20 alarm fields (four records of five). V must be an object with
// static storage duration, since it is bound to a reference template parameter.
template <const AiViewData& V>
void registerView(AttributeTableWriter& w)
{
    // The header comes first. Names such as TAG_DESC<V> resolve inside fb_view, where
    // registerHeader expands its own list.
    fb_view::registerHeader<V>(w);
// Each list entry becomes w.add(m<V>);, so every member name must be a variable template visible
// in ai_view that takes an AiViewData.
#define AI_VIEW_ADD(P, m) w.add(m<V>);
    // Expands to 24 adds in list order; the `_` prefix is unused.
    AI_VIEW_MEMBERS(AI_VIEW_ADD, _)
#undef AI_VIEW_ADD
    fb_view::registerAlarmRecords<V>(w);
}

}  // namespace ai_view
