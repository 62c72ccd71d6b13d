// The device's I/O type (TRD14_VERSIONINFOINPOUTPTYPE), which decides some
// choices the device offers.
#pragma once

#include "records.h"

inline constexpr Cond kHartIoType = test(item::TRD14_VERSIONINFOINPOUTPTYPE, Op::Eq, 63318);  // 63318: HART
inline constexpr Cond kProfibusPaIoType = test(item::TRD14_VERSIONINFOINPOUTPTYPE, Op::Eq, 63320 /* PROFIBUS PA */);
