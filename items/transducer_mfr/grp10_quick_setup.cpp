// Group 10: the transfer between the device and its data-storage module
// (K-MEM) and the state of the two data modules. SAVE is offered while the
// K-MEM state is 1 or more, LOAD only while it is exactly 2, CANCEL always.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/lock_rules.h"

namespace {

const Cond kKmemPresent = test(item::TRD10_QUICKSETUPKMEMSTATE, Op::Ge, 1);
const Cond kKmemLoadable = test(item::TRD10_QUICKSETUPKMEMSTATE, Op::Eq, 2);
const EnumRow TRD10_QUICKSETUPKMEMXFER_rows[] = {
    {.value = 60622, .text = "|en|SAVE|de|SICHERN|fr|SAUVEGARDER|it|SALVARE", .when = &kKmemPresent},
    {.value = 60621, .text = "|en|LOAD|de|LADEN|fr|CHARGER|it|CARICARE", .when = &kKmemLoadable},
    {61442, "|en|CANCEL|de|ABBRECHEN|fr|ANNULER|it|ANNULLA"},
};
const VariableRecord TRD10_QUICKSETUPKMEMXFER{
    .id = item::TRD10_QUICKSETUPKMEMXFER,
    .order = VarOrder::Manufacturer,
    .label = "|en|K-MEM SAVE/LOAD|de|K-MEM VERWALTEN|fr|K-MEM MEM/CHGT|it|K-MEM SAVE/LOAD",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61442, .rows = TRD10_QUICKSETUPKMEMXFER_rows, .def = intValue(61442)},  // 61442: CANCEL
    .handling = writeWhen(kLockRule),
};
const VariableRecord TRD10_QUICKSETUPKMEMSTATE{
    .id = item::TRD10_QUICKSETUPKMEMSTATE,
    .order = VarOrder::Manufacturer,
    .label = "QS-Commission",
    .classMask = bit(14),
    .type = {.code = TypeCode::Unsigned, .size = 1, .format = "5u", .def = intValue(0)},
    .handling = readOnly(),
};
// Signed, without an own format or a default.
const VariableRecord TRD10_QUICKSETUPPMEMSTATE{
    .id = item::TRD10_QUICKSETUPPMEMSTATE,
    .order = VarOrder::Manufacturer,
    .label = "|en|",
    .classMask = bit(14),
    .type = {.code = TypeCode::Signed, .size = 1},
    .handling = readOnly(),
};

}  // namespace

void registerGrp10QuickSetup(AttributeTableWriter& w)
{
    w.add(TRD10_QUICKSETUPKMEMXFER);
    w.add(TRD10_QUICKSETUPKMEMSTATE);
    w.add(TRD10_QUICKSETUPPMEMSTATE);
}
