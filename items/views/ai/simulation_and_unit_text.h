// The simulation record and the output unit text of an analog-input view.
#pragma once

#include "shared/view_tables.h"
#include "views/ai/view_data.h"

namespace ai_view {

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
// This record shares its label, kViewSimulateStatusTable and largest index 0 with
// SIMULATESimulateStatusQuality, so both fields offer the same single entry. Only the id tells
// them apart.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateStatusLimit{
    .id = V.ids.SIMULATESimulateStatusLimit,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE STATUS",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kViewSimulateStatusTable},
    .handling = kLocked,
};
// The simulated value is a float with no default. Like every record in this file, it is writable
// only when kLockRule allows.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateValue{
    .id = V.ids.SIMULATESimulateValue,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE VALUE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float},
    .handling = kLocked,
};
// The enable switch is one byte taking index 0 or 1 of kViewSimulateEnabledTable, with no default.
template <const AiViewData& V>
inline constexpr VariableRecord SIMULATESimulateEnabled{
    .id = V.ids.SIMULATESimulateEnabled,
    .order = VarOrder::Manufacturer,
    .label = "|en|SIMULATE ENABLED",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = kViewSimulateEnabledTable},
    .handling = kLocked,
};
// The output unit text is a 16-byte string, half the size of the header's 32-byte TAG_DESC.
template <const AiViewData& V>
inline constexpr VariableRecord OUT_UNIT_TEXT{
    .id = V.ids.OUT_UNIT_TEXT,
    .order = VarOrder::Manufacturer,
    .label = "|en|OUT UNIT TEXT",
    .classMask = bit(14),
    .type = {.code = TypeCode::String, .size = 16},
    .handling = kLocked,
};

}  // namespace ai_view
