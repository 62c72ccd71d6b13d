// Group 9: the display's language, damping and contrast, and the access codes
// by which a user gains access to the device's settings: the access code with
// its host-local entries and backup, the private (customer) code with its
// backup, and the three "set access" method items. The access codes can be
// written in every lock state.
#include "transducer_mfr/grp01_to_11_section.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"

namespace {

const VariableRecord TRD9_HMIEEPROMERROR = eepromErrorVariable(item::TRD9_HMIEEPROMERROR);

const EnumRow TRD9_HMILANGUAGE_rows[] = {
    {61952, "|en|ENGLISH"},
    {61953, "|en|DEUTSCH"},
    {61973, "|en|FRANCAIS"},
    {61974, "|en|ESPANOL"},
    {61975, "|en|ITALIANO"},
    {61976, "|en|NEDERLANDS"},
    {61978, "|en|NORSK"},
    {61979, "|en|SVENSKA"},
    {61980, "|en|SUOMI"},
    {61982, "|en|PORTUGUES"},
    {61997, "|en|POLSKI"},
    {62005, "|en|CESKY"},
};
const VariableRecord TRD9_HMILANGUAGE{
    .id = item::TRD9_HMILANGUAGE,
    .order = VarOrder::Manufacturer,
    .label = "|en|LANGUAGE|de|SPRACHE|fr|LANGUE|it|LINGUA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62005, .rows = TRD9_HMILANGUAGE_rows, .def = intValue(61952)},  // 61952: ENGLISH
    .handling = writeWhen(kLockRule),
};

// Integer limits, floating defaults.
const Range kDampingRange{.min = intValue(0), .max = intValue(100)};
const VariableRecord TRD9_HMIDAMPING{
    .id = item::TRD9_HMIDAMPING,
    .order = VarOrder::Manufacturer,
    .label = "|en|DISPLAY DAMPING|de|DÄMPFUNG ANZEIGE|fr|AMORTISS.AFFICH.|it|SMORZAM. DISPLAY",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "3.0f", .range = &kDampingRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = constantUnit("|en|s"),
};
const Range kContrastRange{.min = intValue(10), .max = intValue(100)};
const VariableRecord TRD9_HMILCDCONTRAST{
    .id = item::TRD9_HMILCDCONTRAST,
    .order = VarOrder::Manufacturer,
    .label = "|en|CONTRAST LCD|de|KONTRAST LCD|fr|CONTRASTE LCD|it|CONTRASTO LCD",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "3.0f", .range = &kContrastRange, .def = doubleValue(50.0)},
    .handling = writeWhen(kLockRule),
    .unit = constantUnit("|en|%"),
};

// ---- access codes: four decimal digits, "%u" then "4u", writable always ----

constexpr const char* kAccessCodeLabel = "|en|ACCESS CODE|de|CODE EINGABE|fr|ENTREE CODE|it|CODICE ACCESSO";
constexpr const char* kPrivateCodeLabel = "|en|DEF.PRIVATE CODE|de|KUNDENCODE|fr|CODE UTILISATEUR|it|CODICE PRIVATO";
const Range kAccessCodeRange{.min = intValue(0), .max = intValue(9999)};
constexpr TypeSpec accessCodeType(DDLong def)
{
    return {.code = TypeCode::Unsigned, .size = 2, .format = "4u", .range = &kAccessCodeRange, .def = intValue(def)};
}

const VariableRecord TRD9_HMIACCESSCODE{
    .id = item::TRD9_HMIACCESSCODE,
    .order = VarOrder::Manufacturer,
    .label = kAccessCodeLabel,
    .classMask = bit(14),
    .type = accessCodeType(31),
    .handling = readWrite(),
};
// The entry of the online operation menu: accepted codes go to the device.
const ItemId TRD9_HMIACCESSCODE_online_local_post_edit[] = {item::access_method_online};
const VariableRecord TRD9_HMIACCESSCODE_online_local{
    .id = item::TRD9_HMIACCESSCODE_online_local,
    .order = VarOrder::Manufacturer,
    .label = kAccessCodeLabel,
    .classMask = bit(12),
    .type = accessCodeType(0),
    .handling = readWrite(),
    .postEdit = TRD9_HMIACCESSCODE_online_local_post_edit,
};
// The entry of the offline operation menu: sets the lock state itself.
const ItemId TRD9_HMIACCESSCODE_offline_local_post_edit[] = {item::access_method_offline};
const VariableRecord TRD9_HMIACCESSCODE_offline_local{
    .id = item::TRD9_HMIACCESSCODE_offline_local,
    .order = VarOrder::Manufacturer,
    .label = kAccessCodeLabel,
    .classMask = bit(12),
    .type = accessCodeType(0),
    .handling = readWrite(),
    .postEdit = TRD9_HMIACCESSCODE_offline_local_post_edit,
};
const VariableRecord TRD9_HMIACCESSCODE_backup{
    .id = item::TRD9_HMIACCESSCODE_backup,
    .order = VarOrder::Manufacturer,
    .label = kAccessCodeLabel,
    .classMask = bit(12),
    .type = accessCodeType(0),
    .handling = readWrite(),
};
const VariableRecord TRD9_HMIPRIVATECODE{
    .id = item::TRD9_HMIPRIVATECODE,
    .order = VarOrder::Manufacturer,
    .label = kPrivateCodeLabel,
    .classMask = bit(14),
    .type = accessCodeType(31),
    .handling = readWrite(),
};
const VariableRecord TRD9_HMIPRIVATECODE_backup{
    .id = item::TRD9_HMIPRIVATECODE_backup,
    .order = VarOrder::Manufacturer,
    .label = kPrivateCodeLabel,
    .classMask = bit(12),
    .type = accessCodeType(31),
    .handling = readWrite(),
};

// ---- the "set access" method items ----

const MethodItemRecord access_method_online{
    .id = item::access_method_online,
    .access = 0,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "set access",
};
const MethodItemRecord access_method_offline{
    .id = item::access_method_offline,
    .access = 1,
    .accessAt = MethodItemRecord::AccessAt::AfterLabel,
    .label = "set access",
};
// Named by no menu or action list; puts its access before its class.
const MethodItemRecord access_method2{
    .id = item::access_method2,
    .access = 1,
    .accessAt = MethodItemRecord::AccessAt::First,
    .label = "set access",
};

}  // namespace

void registerGrp09DisplayAccess(AttributeTableWriter& w)
{
    w.add(TRD9_HMIEEPROMERROR);
    w.add(TRD9_HMILANGUAGE);
    w.add(TRD9_HMIDAMPING);
    w.add(TRD9_HMILCDCONTRAST);
    w.add(TRD9_HMIACCESSCODE);
    w.add(TRD9_HMIACCESSCODE_online_local);
    w.add(TRD9_HMIACCESSCODE_offline_local);
    w.add(TRD9_HMIACCESSCODE_backup);
    w.add(access_method_online);
    w.add(access_method_offline);
    w.add(access_method2);
    w.add(TRD9_HMIPRIVATECODE);
    w.add(TRD9_HMIPRIVATECODE_backup);
}
