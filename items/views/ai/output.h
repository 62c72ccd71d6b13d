// The output with its status and the process-value and output scales of an
// analog-input view. The three output fields are writable only in the
// view's own manual mode.
#pragma once

#include "shared/lock_rules.h"
#include "shared/mfr_header_tables.h"
#include "views/ai/view_data.h"

namespace ai_view {

// The output rule: writable while the view's own target mode is MAN (16) and
// the device is not locked; the lock is not read in another mode.
template <const AiViewData& V>
inline constexpr Cond kOutputTests[] = {test(V.header.ids.TARGET_MODE, Op::Eq, 16), kLockRule};
template <const AiViewData& V>
inline constexpr Cond kOutputRule = allOf(kOutputTests<V>);

template <const AiViewData& V>
inline constexpr VariableRecord OUTValue{
    .id = V.ids.OUTValue,
    .order = VarOrder::Manufacturer,
    .label = V.outValueLabel,
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float},
    .handling = writeWhen(kOutputRule<V>),
};
template <const AiViewData& V>
inline constexpr VariableRecord OUTStatusQuality{
    .id = V.ids.OUTStatusQuality,
    .order = VarOrder::Manufacturer,
    .label = V.outStatusLabel,
    .classMask = bit(10) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 41, .rows = kMfrStatusQualityTable},
    .handling = writeWhen(kOutputRule<V>),
};
template <const AiViewData& V>
inline constexpr VariableRecord OUTStatusLimit{
    .id = V.ids.OUTStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = "|en|OUT",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 3, .rows = kMfrStatusLimitTable},
    .handling = writeWhen(kOutputRule<V>),
};
template <const AiViewData& V>
inline constexpr VariableRecord PV_SCALEValueEU100{
    .id = V.ids.PV_SCALEValueEU100,
    .order = VarOrder::Manufacturer,
    .label = "|en|PV SCALE AT EU OF 100%",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(100.0)},
    .handling = kLocked,
};
template <const AiViewData& V>
inline constexpr VariableRecord PV_SCALEValueEU0{
    .id = V.ids.PV_SCALEValueEU0,
    .order = VarOrder::Manufacturer,
    .label = "|en|PV SCALE AT EU OF 0%",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEEU100{
    .id = V.ids.OUT_SCALEEU100,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE AT EU OF 100%",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(100.0)},
    .handling = kLocked,
};
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEEU0{
    .id = V.ids.OUT_SCALEEU0,
    .order = VarOrder::Manufacturer,
    .label = "|en|VALUE AT EU OF 0%",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};

}  // namespace ai_view
