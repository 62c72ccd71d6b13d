// Group 13, resets: the system reset and the troubleshooting choice, whose
// entries follow the lock state, the data-module state and the groups' EEPROM
// errors; the state-control buffer (the one value array) with its element
// variable; the power-down EEPROM-error byte.
#include "fillers.h"
#include "item_ids.h"
#include "shared/eeprom_error.h"
#include "shared/io_type.h"
#include "shared/lock_rules.h"
#include "transducer_mfr/grp12_to_24_section.h"

namespace {

// ---- system reset ----

constexpr Cond kMeasuringTubeDataKept = test(item::TRD10_QUICKSETUPPMEMSTATE, Op::Eq, 2);

constexpr EnumRow kSystemResetRows[] = {
    {.value = 61442, .text = "|en|CANCEL|de|ABBRECHEN|fr|ANNULER|it|ANNULLA"},
    {.value = 62336, .text = "|en|RESTART SYSTEM|de|NEUSTART|fr|REINITAL. SYST.|it|RIAVVIAM.SISTEMA"},
    {.value = 62382, .text = "|en|MEAS.TUBE DATA|de|MESSROHRDATEN|fr|DONNE.TUBE.MES|it|DATI TUBO MISURA", .when = &kMeasuringTubeDataKept},
    {.value = 62383, .text = "|en|SAVE TUBE DATA", .when = &kAdministratorAccess},
    {.value = 62355, .text = "|en|RESET ERR HIST.|de|RESET FEHLERHIST|fr|RAZ HIST. ERREUR|it|RESET ER.STORICI", .when = &kServiceAccessAdministratorFirst},
    {.value = 62354, .text = "|en|RESET DELIVERY|de|RESET AUSLIEFER.|fr|RAZ LIVRAISON|it|DATI ORIGINALI"},
    {.value = 62356, .text = "|en|RESET FACTORY S.|de|RESET WERKEINST|fr|REG. USINE|it|RESET FABBRICA", .when = &kServiceAccessAdministratorFirst},
    {.value = 62352, .text = "|en|DELETE AMPEEPROM|de|LÖSCHE AMPEEPROM|fr|EFFACE AMPEEPROM|it|CANC.AMP.EEPROM", .when = &kAdministratorAccess},
    {.value = 62357, .text = "|en|DELETE COMEEPROM|de|LÖSCHE COMEEPROM|fr|EFFACE COMEEPROM|it|CANCEL.COMEEPROM", .when = &kAdministratorAccess},
    {.value = 62371, .text = "|en|DELETE XMEM|de|DELETE XMEM|fr|DELETE XMEM|it|DELETE XMEM", .when = &kAdministratorAccess},
};

// ---- troubleshooting: one entry per group whose EEPROM-error byte is set ----

// An error byte (or the physical block's clear-last-error flag) that is set.
constexpr Cond isSet(ItemId flag) { return test(flag, Op::Ne, 0); }

// Each condition tests one group's error byte with Op::Ne against 0. Any nonzero value shows that
// group's entry. For example, a TRD12 byte of 1 shows SYSTEM PARAMETER, and a byte of 0 hides it.
constexpr Cond kMeasuredVariablesError = isSet(item::TRD7_MEASVAREEPROMERROR);
constexpr Cond kSystemUnitsError = isSet(item::TRD8_SYSUNITEEPROMERROR);
constexpr Cond kUserInterfaceError = isSet(item::TRD9_HMIEEPROMERROR);
constexpr Cond kProcessParametersError = isSet(item::TRD11_PROCPARAEEPROMERROR);
constexpr Cond kSystemParametersError = isSet(item::TRD12_SYSPARAEEPROMERROR);
constexpr Cond kSensorDataError = isSet(item::TRD16_SENSSONICEEPROMERROR);
constexpr Cond kAmplifierError = isSet(item::TRD24_AMPSONICEEPROMERROR);
constexpr Cond kSupervisionError = isSet(item::TRD13_SUPERVISIONEEPROMERROR);
constexpr Cond kVersionInfoError = isSet(item::TRD14_VERSIONINFOEEPROMERROR);
constexpr Cond kServiceAnalysisError = isSet(item::TRD20_SERVICEESONICEPROMERROR);
// The advanced-diagnostics entry tests the TRD15 main header byte. The group 15 items are
// registered in neither section file.
constexpr Cond kAdvancedDiagnosticsError = isSet(item::TRD15_MAINSONICHEADEREEPROMERROR);
// The operation entry tests the power-down error byte that is declared further down in this file.
constexpr Cond kOperationError = isSet(item::TRD13_SUPERVISIONPOWERDOWNEEPROMERROR);
// The physical block's last error may be cleared, on a PROFIBUS PA device only.
constexpr Cond kPhysicalBlockErrorTests[] = {isSet(item::PHY1_PHY_CLEAR_LAST_ERROR), kProfibusPaIoType};
// allOf requires both tests to hold. A set clear-last-error flag on any other I/O type still hides
// PHYSICAL BLOCK.
constexpr Cond kPhysicalBlockError = allOf(kPhysicalBlockErrorTests);

// Only CANCEL has no condition, so the list is never empty. With every error byte at 0 and the
// flag clear, CANCEL is the only choice. The rows are not sorted by value: 65481 (AMP PARAMETERS)
// is the largest value and sets maxIndex, while 65477 comes last.
constexpr EnumRow kTroubleshootingRows[] = {
    {.value = 61442, .text = "|en|CANCEL|de|ABBRECHEN|fr|ANNULER|it|ANNULLA"},
    {.value = 62358, .text = "|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI", .when = &kMeasuredVariablesError},
    {.value = 62340, .text = "|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA' SISTEMA", .when = &kSystemUnitsError},
    {.value = 62341, .text = "|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE", .when = &kUserInterfaceError},
    {.value = 62344, .text = "|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO", .when = &kProcessParametersError},
    {.value = 62345, .text = "|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA", .when = &kSystemParametersError},
    {.value = 62346, .text = "|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE / I", .when = &kSensorDataError},
    {.value = 65481, .text = "|en|AMP PARAMETERS", .when = &kAmplifierError},
    {.value = 62348, .text = "|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE", .when = &kSupervisionError},
    {.value = 62349, .text = "|en|VERSION-INFO|de|VERSION-INFO|fr|VERSION-INFOS|it|INFO VERSIONE", .when = &kVersionInfoError},
    {.value = 62350, .text = "|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI", .when = &kServiceAnalysisError},
    {.value = 62368, .text = "|en|ADV. DIAGNOSTICS|de|ERWEIT. DIAGNOSE|fr|DIAGNOSTIQUES AV|it|DIAGNOST. AVANZ.", .when = &kAdvancedDiagnosticsError},
    {.value = 62308, .text = "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE", .when = &kOperationError},
    {.value = 65477, .text = "|en|PHYSICAL BLOCK", .when = &kPhysicalBlockError},
};

// The system reset defaults to CANCEL and, like the troubleshooting choice, can be written only
// while kLockRule holds. The row conditions decide which of its values are offered.
const VariableRecord TRD13_SUPERVISIONRST{
    .id = item::TRD13_SUPERVISIONRST,
    .order = VarOrder::Manufacturer,
    .label = "|en|SYSTEM RESET|de|SYSTEM RESET|fr|RAZ SYSTEME|it|RESET SISTEMA",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 62383, .rows = kSystemResetRows, .def = intValue(61442)},
    .handling = writeWhen(kLockRule)};
// The troubleshooting choice defaults to CANCEL, which is always offered. Its other values appear
// only while their group's error test holds.
const VariableRecord TRD13_SUPERVISIONRSTFCTBLOCKFAILURE{
    .id = item::TRD13_SUPERVISIONRSTFCTBLOCKFAILURE,
    .order = VarOrder::Manufacturer,
    .label = "|en|TROUBLESHOOTING|de|FEHLERBEHEBUNG|fr|REPAR.DEFAUT|it|RICERCA GUASTI",
    .classMask = bit(14),
    .type = {.code = TypeCode::Enumerated, .size = 2, .maxIndex = 65481, .rows = kTroubleshootingRows, .def = intValue(61442)},
    .handling = writeWhen(kLockRule)};

// ---- state-control buffer ----

const ArrayRecord TRD13_SUPERVISIONSTATECONTROLBUFFER{.id = item::TRD13_SUPERVISIONSTATECONTROLBUFFER,
                                                      .element = item::TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST,
                                                      .count = 53};
// This is the element type of the state-control buffer: 53 signed one-byte values, each read-only
// with a default of 0. The array record names this item as its element.
const VariableRecord TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST{
    .id = item::TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST,
    .order = VarOrder::Manufacturer,
    .label = "|en|",
    .classMask = bit(14),
    .type = {.code = TypeCode::Signed, .size = 1, .def = intValue(0)},
    .handling = readOnly()};

// A further EEPROM-error byte of the group, without the own format.
const VariableRecord TRD13_SUPERVISIONPOWERDOWNEEPROMERROR{.id = item::TRD13_SUPERVISIONPOWERDOWNEEPROMERROR,
                                                           .order = VarOrder::Manufacturer,
                                                           .label = "|en|",
                                                           .classMask = bit(14),
                                                           .type = kEepromErrorTypeWithoutOwnFormat,
                                                           .handling = readOnly()};

}  // namespace

// The array record is added just before its element variable. The power-down error byte comes
// last, although the troubleshooting choice above already tests it.
void registerGrp13Resets(AttributeTableWriter& w)
{
    w.add(TRD13_SUPERVISIONRST);
    w.add(TRD13_SUPERVISIONRSTFCTBLOCKFAILURE);
    w.add(TRD13_SUPERVISIONSTATECONTROLBUFFER);
    w.add(TRD13_SUPERVISIONSTATECONTROLBUFFER_HIST);
    w.add(TRD13_SUPERVISIONPOWERDOWNEEPROMERROR);
}
