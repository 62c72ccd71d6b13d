// The output scale's units index of an analog-input view: an enumeration of
// its own (shared/view_units_index_table.h), not the unit-code table.
#pragma once

#include "shared/view_units_index_table.h"
#include "views/ai/view_data.h"

namespace ai_view {

template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEUnitsIndex{
    .id = V.ids.OUT_SCALEUnitsIndex,
    .order = VarOrder::Manufacturer,
    .label = "|en|UNITS INDEX",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = kViewUnitsIndexLargestCode, .rows = kViewUnitsIndexTable},
    .handling = kLocked,
};

}  // namespace ai_view
