// Rules over current values that decide whether an item may be written.
#pragma once

#include "lock_rules.h"
#include "records.h"

// The write-by-mode rule of a function block: writable while the block's
// validity is 1 (available) and its actual mode is 16 (MAN); the mode is not
// read when the validity fails.
template <ItemId Validity, ItemId ActualMode>
inline constexpr Cond kWriteByModeTests[2] = {test(Validity, Op::Eq, 1), test(ActualMode, Op::Eq, 16)};
template <ItemId Validity, ItemId ActualMode>
inline constexpr Cond kWriteByModeRule = allOf(kWriteByModeTests<Validity, ActualMode>);
