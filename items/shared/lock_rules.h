// The operating-state lock of the device (TRD9_HMISTATELOCKING) and the rules
// by which write handling follows it. Lock states: 61954 LOCKED, 61955 ACCESS
// CUSTOMER, 61956 ACCESS SERVICE, 61957 ACCESS ADMINISTR. onUpload is 1 while
// an upload or download runs.
#pragma once

#include "records.h"

// The lock states (the codes of TRD9_HMISTATELOCKING).
namespace lock_state {
inline constexpr int kLocked = 61954;
inline constexpr int kAccessCustomer = 61955;
inline constexpr int kAccessService = 61956;
inline constexpr int kAccessAdministrator = 61957;
}  // namespace lock_state

// The lock rule: holds while the device's operating state is not locked.
inline constexpr Cond kLockRule = test(item::TRD9_HMISTATELOCKING, Op::Ne, lock_state::kLocked);

namespace lock_rules_detail {
inline constexpr Cond kServiceAccessTests[] = {
    test(item::TRD9_HMISTATELOCKING, Op::Eq, lock_state::kAccessService),
    test(item::TRD9_HMISTATELOCKING, Op::Eq, lock_state::kAccessAdministrator),
    test(item::onUpload, Op::Eq, 1),
};
// The same three tests, administrator access first.
inline constexpr Cond kAnyAccessTests[] = {
    test(item::TRD9_HMISTATELOCKING, Op::Eq, lock_state::kAccessAdministrator),
    test(item::TRD9_HMISTATELOCKING, Op::Eq, lock_state::kAccessService),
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
inline constexpr Cond kAdministratorAccess = test(item::TRD9_HMISTATELOCKING, Op::Eq, lock_state::kAccessAdministrator);

// The lock states, as the lock-state variables offer them.
inline constexpr EnumRow kLockStateTable[] = {
    {lock_state::kLocked, "|en|LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO"},
    {lock_state::kAccessCustomer, "|en|ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE"},
    {lock_state::kAccessService, "|en|ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE"},
    {lock_state::kAccessAdministrator, "|en|ACCESS ADMINISTR"},
};

// The service-access condition with its tests in the other order:
// administrator access, else service access, else an upload or download
// running; each test reads its value anew.
inline constexpr Cond kServiceAccessAdministratorFirst = anyOf(lock_rules_detail::kAnyAccessTests);
