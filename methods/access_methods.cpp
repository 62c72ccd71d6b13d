// The access-code methods and the methods that keep the online flag and the
// lock-state copy.
#include "method_bodies.h"
#include "method_items.h"
#include "service_access_code.h"

using namespace method_items;

namespace {

// Access levels of the entered code.
constexpr int kNoAccess = 0;
constexpr int kPrivateCode = 1;
constexpr int kServiceCode = 2;

}  // namespace

// Checks the entry against the service code first, then against the private code read fresh from
// the device. When neither matches, the entry is replaced by 0 before the write, so the device
// receives either a matching code or 0. The lock state is then read back.
void runMethod_access_method_online(MethodRun& m)
{
    int level = kNoAccess;
    DDLong entered = m.getLongValue(TRD9_HMIACCESSCODE_online_local);
    if (serviceAccessCode(m) == entered) {  // no code (an invalid setting) equals no entry
        level = kServiceCode;
    } else {
        m.sendReadCommand(read_TRD9_HMIPRIVATECODE);
        const DDLong privateCode = m.getLongValue(TRD9_HMIPRIVATECODE);
        entered = m.getLongValue(TRD9_HMIACCESSCODE_online_local);
        level = privateCode == entered ? kPrivateCode : kNoAccess;
    }
    if (level == kNoAccess) m.putLongValue(TRD9_HMIACCESSCODE_online_local, 0);
    m.assignVariable(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_online_local);
    m.sendWriteCommand(write_TRD9_HMIACCESSCODE);
    m.sendReadCommand(read_TRD9_HMISTATELOCKING);
    // Clearing the local after the write means a later run starts with no entry.
    m.putLongValue(TRD9_HMIACCESSCODE_online_local, 0);
    m.saveValues();
}

// The device is not asked here. The stored access code is copied into the local and compared with
// the service code and the stored private code, and the lock state is set locally from the
// resulting level.
void runMethod_access_method_offline(MethodRun& m)
{
    int level = kNoAccess;
    m.assignVariable(TRD9_HMIACCESSCODE, TRD9_HMIACCESSCODE_offline_local);
    m.saveValues();
    DDLong entered = m.getLongValue(TRD9_HMIACCESSCODE_offline_local);
    if (serviceAccessCode(m) == entered) {  // no code (an invalid setting) equals no entry
        level = kServiceCode;
    } else {
        const DDLong privateCode = m.getLongValue(TRD9_HMIPRIVATECODE);
        entered = m.getLongValue(TRD9_HMIACCESSCODE_offline_local);
        level = privateCode == entered ? kPrivateCode : kNoAccess;
    }
    if (level == kNoAccess) m.putLongValue(TRD9_HMISTATELOCKING, lock_state::kLocked);
    if (level == kPrivateCode) m.putLongValue(TRD9_HMISTATELOCKING, lock_state::kAccessCustomer);
    if (level == kServiceCode) m.putLongValue(TRD9_HMISTATELOCKING, lock_state::kAccessService);
    m.putLongValue(TRD9_HMIACCESSCODE_offline_local, 0);
    m.saveValues();
}

void runMethod_access_method2(MethodRun& m)
{
    m.setAccess(1);
    m.saveValues();
}

void runMethod_set_isOnline(MethodRun& m)
{
    m.putIntValue(isOnline, 1);
    m.saveValues();
}

// Copies the lock state only when isOnline is exactly 1, as runMethod_set_isOnline sets it;
// otherwise the backup keeps its old value.
void runMethod_backup_TRD9_HMISTATELOCKING(MethodRun& m)
{
    if (m.getIntValue(isOnline) != 1) return;
    m.assignVariable(TRD9_HMISTATELOCKING_backup, TRD9_HMISTATELOCKING);
    m.saveValues();
}
