// Group 9: the operating-state lock TRD9_HMISTATELOCKING, its two host-local
// companions, and the two method items that keep the lock state's backup.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/lock_rules.h"

namespace {

constexpr const char* kStatusAccessLabel = "|en|STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO";

// Device class while no upload or download runs; host-local class during one.
const Cond kNotUploading = test(item::onUpload, Op::Eq, 0);
const ItemId TRD9_HMISTATELOCKING_post_read[] = {item::backup_TRD9_HMISTATELOCKING};
// The lock state is only ever read here: the device reports it, or the offline
// access method sets it.
const VariableRecord TRD9_HMISTATELOCKING{
    .id = item::TRD9_HMISTATELOCKING,
    .order = VarOrder::Manufacturer,
    .label = kStatusAccessLabel,
    .classMask = bit(14),
    .classWhen = &kNotUploading,
    .classMaskOtherwise = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = lock_state::kAccessAdministrator, .rows = kLockStateTable, .def = intValue(lock_state::kAccessCustomer)},
    .handling = readOnly(),
    .postRead = TRD9_HMISTATELOCKING_post_read,
};
const VariableRecord TRD9_HMISTATELOCKING_backup{
    .id = item::TRD9_HMISTATELOCKING_backup,
    .order = VarOrder::Manufacturer,
    .label = kStatusAccessLabel,
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = lock_state::kAccessAdministrator, .rows = kLockStateTable, .def = intValue(lock_state::kAccessCustomer)},
    .handling = readWrite(),
};
const EnumRow TRD9_HMISTATELOCKING_read_once_rows[] = {
    {0, "not yet read -> contained"},
    {1, "already read -> local"},
};
const VariableRecord TRD9_HMISTATELOCKING_read_once{
    .id = item::TRD9_HMISTATELOCKING_read_once,
    .order = VarOrder::Manufacturer,
    .label = "TRD9_HMISTATELOCKING_read_once",
    .classMask = bit(12),
    .type = {.code = TypeCode::Enumerated, .size = 1, .maxIndex = 1, .rows = TRD9_HMISTATELOCKING_read_once_rows, .def = intValue(0)},
    .handling = readWrite(),
};

const MethodItemRecord set_isOnline{
    .id = item::set_isOnline,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "set_isOnline",
};
const MethodItemRecord backup_TRD9_HMISTATELOCKING{
    .id = item::backup_TRD9_HMISTATELOCKING,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "backup_TRD9_HMISTATELOCKING",
};

}  // namespace

void registerGrp09LockState(AttributeTableWriter& w)
{
    w.add(TRD9_HMISTATELOCKING);
    w.add(TRD9_HMISTATELOCKING_backup);
    w.add(TRD9_HMISTATELOCKING_read_once);
    w.add(set_isOnline);
    w.add(backup_TRD9_HMISTATELOCKING);
}
