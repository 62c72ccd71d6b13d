// The manufacturer view of a totalizer block: the header and
// alarm records of every function-block view (fb_view.h), then the total with
// its status, the unit and channel, the totalizer command, mode and fail-safe
// mode, the preset, hysteresis and limits. One description, made from a
// view's data (the two sets in tot_views.cpp).
#pragma once

#include "views/fb_view.h"
#include "shared/totalizer_tables.h"

// clang-format off
// The members of a totalizer view besides its header and alarm records, the
// item names less the view's prefix.
#define TOT_VIEW_MEMBERS(X, P) \
    X(P, TOTALValue) X(P, TOTALStatusQuality) X(P, TOTALStatusLimit) X(P, UNIT_TOT) X(P, CHANNEL) \
    X(P, SET_TOT) X(P, MODE_TOT) X(P, FAIL_TOT) X(P, PRESET_TOT) X(P, ALARM_HYS) X(P, HI_HI_LIM) \
    X(P, HI_LIM) X(P, LO_LIM) X(P, LO_LO_LIM)

struct TotViewIds {
    TOT_VIEW_MEMBERS(FB_VIEW_FIELD, _)
};
#define TOT_VIEW_IDS(P) TotViewIds{TOT_VIEW_MEMBERS(FB_VIEW_ID, P)}
// clang-format on

struct TotViewData {
    FbViewHeaderData header;
    TotViewIds ids;
    // The labels of the total (and of its status limit) and of its status quality.
    const char* totalLabel;
    const char* totalStatusLabel;
    // The class of the unit and the channel: bit 14, or, where a condition is
    // given, bit 14 while it holds and bit 12 otherwise.
    const Cond* unitAndChannelClassWhen = nullptr;
    FbViewAlarmData alarms[4];
};

namespace tot_view {

using fb_view::kLocked;

// The unit offers its empty entry while the view's own channel is off (0).
template <const TotViewData& V>
inline constexpr Cond kChannelOff = test(V.ids.CHANNEL, Op::Eq, 0);
template <const TotViewData& V>
inline constexpr auto kUnitRows =
    withRow(kTotUnitTable, {.value = kTotUnitOffValue, .text = kTotUnitOffText, .when = &kChannelOff<V>});

// The preset has a lower limit and no upper one.
inline constexpr Range kPresetRange{.min = doubleValue(-10000000000000.0)};

template <const TotViewData& V>
inline constexpr VariableRecord TOTALValue{
    .id = V.ids.TOTALValue,
    .order = VarOrder::Manufacturer,
    .label = V.totalLabel,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float},
    .handling = readOnly(),
};
template <const TotViewData& V>
inline constexpr VariableRecord TOTALStatusQuality{
    .id = V.ids.TOTALStatusQuality,
    .order = VarOrder::Manufacturer,
    .label = V.totalStatusLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kMfrStatusQualityTable},
    .handling = readOnly(),
};
template <const TotViewData& V>
inline constexpr VariableRecord TOTALStatusLimit{
    .id = V.ids.TOTALStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = V.totalLabel,
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrStatusLimitTable},
    .handling = readOnly(),
};
template <const TotViewData& V>
inline constexpr VariableRecord UNIT_TOT{
    .id = V.ids.UNIT_TOT,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNIT TOTALIZER",
    .classMask = bit(14),
    .classWhen = V.unitAndChannelClassWhen,
    .classMaskOtherwise = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = kTotUnitOffValue, .rows = kUnitRows<V>},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord CHANNEL{
    .id = V.ids.CHANNEL,
    .order = VarOrder::Manufacturer,
    .label = "|en|CHANNEL",
    .classMask = bit(14),
    .classWhen = V.unitAndChannelClassWhen,
    .classMaskOtherwise = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 273, .rows = kViewTotChannelTable, .def = intValue(273)},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord SET_TOT{
    .id = V.ids.SET_TOT,
    .order = VarOrder::Manufacturer,
    .label = "|en|SET TOTALIZER",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kViewTotSetTable},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord MODE_TOT{
    .id = V.ids.MODE_TOT,
    .order = VarOrder::Manufacturer,
    .label = "|en|TOTALIZER MODE|de|ZÄHLERMODUS|fr|MODE TOTALISAT.|it|MODAL.TOTALIZZ.",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kViewTotModeTable},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord FAIL_TOT{
    .id = V.ids.FAIL_TOT,
    .order = VarOrder::Manufacturer,
    .label = "|en|FAILSAFE MODE",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kViewTotFailTable},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord PRESET_TOT{
    .id = V.ids.PRESET_TOT,
    .order = VarOrder::Manufacturer,
    .label = "|en|PRESET TOTALIZER",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .range = &kPresetRange},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord ALARM_HYS{
    .id = V.ids.ALARM_HYS,
    .order = VarOrder::Manufacturer,
    .label = "|en|ALARM HYS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(1.0)},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord HI_HI_LIM{
    .id = V.ids.HI_HI_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|HI HI LIM",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(1000000.0)},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord HI_LIM{
    .id = V.ids.HI_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|HI LIM",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(1000000.0)},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord LO_LIM{
    .id = V.ids.LO_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|LO LIM",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
template <const TotViewData& V>
inline constexpr VariableRecord LO_LO_LIM{
    .id = V.ids.LO_LO_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|LO LO LIM",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};

template <const TotViewData& V>
void registerView(AttributeTableWriter& w)
{
    fb_view::registerHeader<V>(w);
#define TOT_VIEW_ADD(P, m) w.add(m<V>);
    TOT_VIEW_MEMBERS(TOT_VIEW_ADD, _)
#undef TOT_VIEW_ADD
    fb_view::registerAlarmRecords<V>(w);
}

}  // namespace tot_view
