// The operating-state lock of the device (TRD9_HMISTATELOCKING) and the rules
// by which write handling follows it. Lock states: 61954 LOCKED, 61955 ACCESS
// CUSTOMER, 61956 ACCESS SERVICE, 61957 ACCESS ADMINISTR. onUpload is 1 while
// an upload or download runs.
#pragma once

#include "records.h"

inline constexpr int kLockStateLocked = 61954;
inline constexpr int kLockStateService = 61956;
inline constexpr int kLockStateAdministrator = 61957;

// The lock rule: holds while the device's operating state is not locked.
inline constexpr Cond kLockRule = test(item::TRD9_HMISTATELOCKING, Op::Ne, kLockStateLocked);

namespace lock_rules_detail {
inline constexpr Cond kServiceAccessTests[] = {
    test(item::TRD9_HMISTATELOCKING, Op::Eq, kLockStateService),
    test(item::TRD9_HMISTATELOCKING, Op::Eq, kLockStateAdministrator),
    test(item::onUpload, Op::Eq, 1),
};
// The same three tests, administrator access first.
inline constexpr Cond kAnyAccessTests[] = {
    test(item::TRD9_HMISTATELOCKING, Op::Eq, kLockStateAdministrator),
    test(item::TRD9_HMISTATELOCKING, Op::Eq, kLockStateService),
    test(item::onUpload, Op::Eq, 1),
};
inline constexpr Cond kAnyAccessThenUnlocked[] = {anyOf(kAnyAccessTests), kLockRule};
}  // namespace lock_rules_detail

// The service-access condition: service access, else administrator access,
// else an upload or download running; each test reads its value anew.
inline constexpr Cond kServiceAccess = anyOf(lock_rules_detail::kServiceAccessTests);

// The strict lock rule: writable only with service or administrator access,
// or while an upload or download runs.
inline constexpr Cond kStrictLockRule = kServiceAccess;

// The strict lock rule with lock test: administrator access, else service
// access, else an upload or download running; and then (read once more) the
// device not locked. Differs from the strict lock rule only while an upload
// runs on a locked device: read only.
inline constexpr Cond kStrictLockRuleWithLockTest = allOf(lock_rules_detail::kAnyAccessThenUnlocked);

// The administrator access state (61957, ACCESS ADMINISTR), which a few
// enumerators need.
inline constexpr Cond kAdministratorAccess = test(item::TRD9_HMISTATELOCKING, Op::Eq, kLockStateAdministrator);

// The lock states, as the lock-state variables offer them.
inline constexpr EnumRow kLockStateTable[] = {
    {61954, "|en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO"},
    {61955, "|en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE"},
    {61956, "|en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE"},
    {61957, "|en|ACCESS ADMINISTR"},
};

// The service-access condition with its tests in the other order:
// administrator access, else service access, else an upload or download
// running; each test reads its value anew.
inline constexpr Cond kServiceAccessAdministratorFirst = anyOf(lock_rules_detail::kAnyAccessTests);
