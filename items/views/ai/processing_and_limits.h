// The output scale's decimal point, the linearisation, the channel, the
// filter time, the fail-safe mode and value, the alarm hysteresis and the
// four limits of an analog-input view.
#pragma once

#include "shared/ai_block_tables.h"
#include "shared/view_tables.h"
#include "views/ai/view_data.h"

namespace ai_view {

// One byte selects the output scale's decimal point from kViewDecimalPointTable, indices 0 to 7,
// with no default. Like every record in this file, it is in manufacturer order, has class bit 14
// and is writable only when kLockRule allows (kLocked).
template <const AiViewData& V>
inline constexpr VariableRecord OUT_SCALEDecimalpoint{
    .id = V.ids.OUT_SCALEDecimalpoint,
    .order = VarOrder::Manufacturer,
    .label = "|en|DECIMAL POINT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 7, .rows = kViewDecimalPointTable},
    .handling = kLocked,
};
// The largest index and the default are both 0, so only the first row of kViewLinTypeTable can be
// chosen.
template <const AiViewData& V>
inline constexpr VariableRecord LIN_TYPE{
    .id = V.ids.LIN_TYPE,
    .order = VarOrder::Manufacturer,
    .label = "|en|LIN TYPE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 0, .rows = kViewLinTypeTable, .def = intValue(0)},
    .handling = kLocked,
};
// The channel takes two bytes because its largest index, 315, is beyond the 255 that one byte can
// hold.
template <const AiViewData& V>
inline constexpr VariableRecord CHANNEL{
    .id = V.ids.CHANNEL,
    .order = VarOrder::Manufacturer,
    .label = "|en|CHANNEL",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 315, .rows = kAiChannelTable},
    .handling = kLocked,
};
// The filter time constant is a float that defaults to 0.0.
template <const AiViewData& V>
inline constexpr VariableRecord PV_FTIME{
    .id = V.ids.PV_FTIME,
    .order = VarOrder::Manufacturer,
    .label = "|en|TIME CONSTANT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
// The fail-safe mode takes indices 0 to 2 of kViewFsafeTypeTable and starts at index 1.
template <const AiViewData& V>
inline constexpr VariableRecord FSAFE_TYPE{
    .id = V.ids.FSAFE_TYPE,
    .order = VarOrder::Manufacturer,
    .label = "|en|FAILSAFE MODE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 2, .rows = kViewFsafeTypeTable, .def = intValue(1)},
    .handling = kLocked,
};
// A float that defaults to 0.0. It has class bit 14 only, unlike the four limits below, which add
// bit 9.
template <const AiViewData& V>
inline constexpr VariableRecord FSAFE_VALUE{
    .id = V.ids.FSAFE_VALUE,
    .order = VarOrder::Manufacturer,
    .label = "|en|FAILSAFE VALUE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(0.0)},
    .handling = kLocked,
};
// The hysteresis defaults to 0.5. Apart from the limits, it is the only nonzero float default in
// this file.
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
template <const AiViewData& V>
inline constexpr VariableRecord HI_LIM{
    .id = V.ids.HI_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|HI LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(3.0e38)},
    .handling = kLocked,
};
// The low limits mirror the high ones with the negated default: -3.0e38.
template <const AiViewData& V>
inline constexpr VariableRecord LO_LIM{
    .id = V.ids.LO_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|LO LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.0e38)},
    .handling = kLocked,
};
// This record differs from LO_LIM only in its id and label. Its default is also -3.0e38.
template <const AiViewData& V>
inline constexpr VariableRecord LO_LO_LIM{
    .id = V.ids.LO_LO_LIM,
    .order = VarOrder::Manufacturer,
    .label = "|en|LO LO LIM",
    .classMask = bit(9) | bit(14),
    .type = {.code = TypeCode::Float, .def = doubleValue(-3.0e38)},
    .handling = kLocked,
};

}  // namespace ai_view
