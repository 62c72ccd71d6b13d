// Group 12, system parameters: the installation direction of the sensor, the
// positive zero return, the flow damping and the measuring mode, writable
// while the device is not locked.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "shared/lock_rules.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// The two installation directions. The type's maxIndex 61697 is the larger of the two values, and
// the default 61696 is NORMAL.
constexpr EnumRow kInstalledDirectionRows[] = {
    {.value = 61696, .text = "|en|NORMAL (FORWARD)|de|NORMAL|fr|NORMAL (POSITIF)|it|NORMALE (AVANTI)"},
    {.value = 61697, .text = "|en|INVERS (REVERSE)|de|INVERS (RÜCKW.)|fr|INVERSE(NEGATIF)|it|INVERSO/INDIETRO"},
};
// The positive zero return is either OFF (61440, the default) or ON (61441). The type's maxIndex
// 61441 is the ON value.
constexpr EnumRow kPositiveZeroReturnRows[] = {
    {.value = 61440, .text = "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
    {.value = 61441, .text = "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"},
};
// The measuring modes. Here the default is the larger value, 65513 BIDIRECTIONAL, which is also
// the type's maxIndex.
constexpr EnumRow kMeasuringModeRows[] = {
    {.value = 65512, .text = "|en|UNIDIRECTIONAL|de|UNIDIREKTIONAL|fr|UNIDIRECTIONNEL|it|UNIDIREZIONALE"},
    {.value = 65513, .text = "|en|BIDIRECTIONAL|de|BIDIREKTIONAL|fr|BIDIRECTIONNEL|it|BIDIREZIONALE"},
};

// The limits are integers, but the damping value itself is a float. It is shown with no decimals
// and in seconds, so with these limits it runs from 0 s to 100 s.
constexpr Range kFlowDampingRange{.min = intValue(0), .max = intValue(100)};

// When this group's error byte is nonzero, the troubleshooting choice in group 13 offers its
// SYSTEM PARAMETER entry.
const VariableRecord TRD12_SYSPARAEEPROMERROR = eepromErrorVariable(item::TRD12_SYSPARAEEPROMERROR);
// Each writable record in this group has class bit 14 and can be written only while kLockRule
// holds.
const VariableRecord TRD12_SYSPARAINSTALLEDDIRECTION{
    .id = item::TRD12_SYSPARAINSTALLEDDIRECTION,
    .order = VarOrder::Manufacturer,
    .label = "|en|INSTL.DIR.SENSOR|de|EINBAURICHT.AUFN|fr|SENS INSTAL.CAPT|it|DIR.INST.SENSORE",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61697, .rows = kInstalledDirectionRows, .def = intValue(61696)},
    .handling = writeWhen(kLockRule)};
const VariableRecord TRD12_SYSPARAPOSITIVEZERORETURN{
    .id = item::TRD12_SYSPARAPOSITIVEZERORETURN,
    .order = VarOrder::Manufacturer,
    .label = "|en|POS. ZERO RETURN|de|MESSWERTUNTERDR.|fr|BLOCAGE MESURE|it|RITOR.ZERO POSIT",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 61441, .rows = kPositiveZeroReturnRows, .def = intValue(61440)},
    .handling = writeWhen(kLockRule)};
// kFlowDampingRange limits the damping, and its "5.0f" format hides any fraction on display.
const VariableRecord TRD12_SYSPARAFLOWDAMPING{
    .id = item::TRD12_SYSPARAFLOWDAMPING,
    .order = VarOrder::Manufacturer,
    .label = "|en|FLOW DAMPING|de|DURCHFL.DÄMPFUNG|fr|AMORTISS.DEBIT|it|SMORZAM. PORTATA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Float, .format = "5.0f", .range = &kFlowDampingRange, .def = doubleValue(0.0)},
    .handling = writeWhen(kLockRule),
    .unit = constantUnit("|en|s")};
// The default BIDIRECTIONAL (65513) is also the type's maxIndex.
const VariableRecord TRD12_SYSPARAPBMEASURINGMODE{
    .id = item::TRD12_SYSPARAPBMEASURINGMODE,
    .order = VarOrder::Manufacturer,
    .label = "|en|MEASURING MODE|de|MESSMODUS|fr|MODE MESURE|it|MODO MISURA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 65513, .rows = kMeasuringModeRows, .def = intValue(65513)},
    .handling = writeWhen(kLockRule)};

}  // namespace

// Adds the error byte and the four parameters to the writer in the order they are declared, each
// one once.
void registerGrp12SystemParameters(AttributeTableWriter& w)
{
    w.add(TRD12_SYSPARAEEPROMERROR);
    w.add(TRD12_SYSPARAINSTALLEDDIRECTION);
    w.add(TRD12_SYSPARAPOSITIVEZERORETURN);
    w.add(TRD12_SYSPARAFLOWDAMPING);
    w.add(TRD12_SYSPARAPBMEASURINGMODE);
}
