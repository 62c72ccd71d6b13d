// The operating-state lock of the device (TRD9_HMISTATELOCKING): 61954 means
// locked.
#pragma once

#include "records.h"

// The lock rule: holds while the device's operating state is not locked
// (TRD9_HMISTATELOCKING != 61954, LOCKED).
inline constexpr Cond kLockRule = test(2177 /* TRD9_HMISTATELOCKING */, Op::Ne, 61954 /* LOCKED */);
