// The module table of the bus configuration's slots: the modules a slot can
// hold, each as the enumerator a channel-setup variable offers (value, module
// name, configuration identifier: the module's GSD configuration octets in
// hexadecimal digits).
#pragma once

#include "records.h"

inline constexpr EnumRow kModuleEmpty{1, "EMPTY_MODULE", "00"};
inline constexpr EnumRow kModuleAi{2, "AI", "42840805"};
inline constexpr EnumRow kModuleTotal{3, "TOTAL", "418485"};
inline constexpr EnumRow kModuleSetTotTotal{4, "SETTOT_TOTAL", "C1808485"};
inline constexpr EnumRow kModuleSetTotModeTotTotal{5, "SETTOT_MODETOT_TOTAL", "C1818485"};
inline constexpr EnumRow kModuleDisplayValue{6, "DISPLAY_VALUE", "82840805"};
inline constexpr EnumRow kModuleControlBlock{7, "CONTROL_BLOCK", "20"};
