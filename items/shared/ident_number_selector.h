// The physical block's identification-number selector
// (PHY1_IDENT_NUMBER_SELECTOR): 0 selects the profile's identification number,
// 1 the manufacturer's.
#pragma once

#include "records.h"

inline constexpr Cond kManufacturerIdentNumber = test(item::PHY1_IDENT_NUMBER_SELECTOR, Op::Eq, 1);
