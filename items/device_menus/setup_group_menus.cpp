// The manufacturer parameter groups of measured values, system units, quick
// setup, operation, user interface, process and system parameters, and the
// communication menu with its operation mode, each with its offline twin.
// A twin carries its online menu's label; where it shares the entries too,
// it names the same table.
#include "device_menus/device_menus_section.h"
#include "shared/lock_rules.h"

namespace {

// ---- measured values --------------------------------------------------------

constexpr const char* kMeasVarLabel = "|en|MEASURING VALUES|de|MESSWERTE|fr|VALEURS MESUREES|it|VALORI MISURATI";
// Four TRD7 items, the same as the observe measured-values table, shared here by both twins.
const MenuEntry kMeasVarEntries[] = {
    {.item = item::TRD7_MEASVARVOLFLOW},
    {.item = item::TRD7_MEASVARSOUNDVELOCITY},
    {.item = item::TRD7_MEASVARFLOWVELOCITY},
    {.item = item::TRD7_MEASVARSIGNALSTRENGTH},
};
// The online measured-values group, unqualified.
const MenuRecord Menu_measVarGroup1{.id = item::Menu_measVarGroup1, .label = kMeasVarLabel, .entries = kMeasVarEntries};
// Shares kMeasVarEntries with its online twin, so a change to that table reaches both.
const MenuRecord Menu_measVarGroup1_OFFLINE{
    .id = item::Menu_measVarGroup1_OFFLINE, .label = kMeasVarLabel, .entries = kMeasVarEntries};

// ---- system units -----------------------------------------------------------

constexpr const char* kSysUnitLabel = "|en|SYSTEM UNITS|de|SYSTEMEINHEITEN|fr|CHOIX UNITES|it|UNITA' SISTEMA";
// The online system units table, with no entries qualified.
const MenuEntry kSysUnitEntries[] = {
    {.item = item::TRD8_SYSUNITVOL},
    {.item = item::TRD8_SYSUNITVOLFLOW},
    {.item = item::TRD8_SYSUNITNOMINALDIAMETER},
    {.item = item::TRD8_SYSUNITFLOWSPEED},
    {.item = item::TRD8_SYSUNITTEMPERATURE},
    {.item = item::TRD8_SYSUNITCINVISCOSITY},
};
// The label's it text has an apostrophe inside the string.
const MenuRecord Menu_sysUnitGroup1{.id = item::Menu_sysUnitGroup1, .label = kSysUnitLabel, .entries = kSysUnitEntries};
// The same six units in the same order. Only temperature and viscosity are qualified.
const MenuEntry kSysUnitOfflineEntries[] = {
    {.item = item::TRD8_SYSUNITVOL},
    {.item = item::TRD8_SYSUNITVOLFLOW},
    {.item = item::TRD8_SYSUNITNOMINALDIAMETER},
    {.item = item::TRD8_SYSUNITFLOWSPEED},
    {.item = item::TRD8_SYSUNITTEMPERATURE, .qualify = Qualify::Always},
    {.item = item::TRD8_SYSUNITCINVISCOSITY, .qualify = Qualify::Always},
};
// Names its own table because of those two qualify flags.
const MenuRecord Menu_sysUnitGroup1_OFFLINE{
    .id = item::Menu_sysUnitGroup1_OFFLINE, .label = kSysUnitLabel, .entries = kSysUnitOfflineEntries};

// ---- quick setup (the twin without the state) --------------------------------

constexpr const char* kQuickSetupLabel = "|en|QUICK SETUP|de|QUICK SETUP|fr|QUICK SETUP|it|PROGRAMM. RAPIDA";
// The state and transfer items online.
const MenuEntry kQuickSetupEntries[] = {
    {.item = item::TRD10_QUICKSETUPKMEMSTATE},
    {.item = item::TRD10_QUICKSETUPKMEMXFER},
};
const MenuRecord Menu_quickSetupGroup1{
    .id = item::Menu_quickSetupGroup1, .label = kQuickSetupLabel, .entries = kQuickSetupEntries};
// Only the transfer item. The state has no offline entry.
const MenuEntry kQuickSetupOfflineEntries[] = {
    {.item = item::TRD10_QUICKSETUPKMEMXFER},
};
// Shares kQuickSetupLabel with the online group.
const MenuRecord Menu_quickSetupGroup1_OFFLINE{
    .id = item::Menu_quickSetupGroup1_OFFLINE, .label = kQuickSetupLabel, .entries = kQuickSetupOfflineEntries};

// ---- operation --------------------------------------------------------------

// The operation label, shared with the operation mode menu.
constexpr const char* kOperationLabel = "|en|OPERATION|de|BETRIEB|fr|FONCTIONNEMENT|it|OPERAZIONE";

// The private code online: not while the device is locked, nor while an
// upload or download runs (the lock is tested first).
constexpr Cond kNotUploading = test(item::onUpload, Op::Ne, 1);
// The order of this array sets the test order that the comment above describes. kLockRule comes
// first, and the upload test is only reached second.
constexpr Cond kPrivateCodeOnlineTests[] = {kLockRule, kNotUploading};
// kPrivateCodeOnline combines the two conditions in the array. For onUpload equal to 0 the upload
// test passes; for 1 it fails, since Op::Ne requires the value to differ from 1.
constexpr Cond kPrivateCodeOnline = allOf(kPrivateCodeOnlineTests);

// Only the private code entry is guarded. The other three have no when.
const MenuEntry kOperationEntries[] = {
    {.item = item::TRD9_HMILANGUAGE},
    {.item = item::TRD9_HMIACCESSCODE_online_local},
    {.item = item::TRD9_HMIPRIVATECODE, .when = &kPrivateCodeOnline},
    {.item = item::TRD9_HMISTATELOCKING},
};
// Shares kOperationLabel with the operation-mode menus, so a new operation label changes three
// records besides this one and its twin.
const MenuRecord Menu_operationGroup1{
    .id = item::Menu_operationGroup1, .label = kOperationLabel, .entries = kOperationEntries};

// Offline: the offline access code, and the private code by the lock alone.
const MenuEntry kOperationOfflineEntries[] = {
    {.item = item::TRD9_HMILANGUAGE},
    {.item = item::TRD9_HMIACCESSCODE_offline_local},
    {.item = item::TRD9_HMIPRIVATECODE, .when = &kLockRule},
    {.item = item::TRD9_HMISTATELOCKING},
};
// The offline twin swaps in the offline access code and guards the private code with kLockRule
// alone.
const MenuRecord Menu_operationGroup1_OFFLINE{
    .id = item::Menu_operationGroup1_OFFLINE, .label = kOperationLabel, .entries = kOperationOfflineEntries};

// ---- user interface ---------------------------------------------------------

constexpr const char* kDisplayLabel = "|en|USER INTERFACE|de|ANZEIGE|fr|INTERFACE UTILI.|it|INTERFACC.UTENTE";
// Eight display items, none qualified online.
const MenuEntry kDisplayEntries[] = {
    {.item = item::TRD9_HMIASSIGNLINE},
    {.item = item::TRD9_HMIASSIGNLINE2},
    {.item = item::TRD9_HMIHUNDREDPERCENTVAL},
    {.item = item::TRD9_HMIHUNDREDPERCENTVALLINE2},
    {.item = item::TRD9_HMIFORMAT},
    {.item = item::TRD9_HMIDAMPING},
    {.item = item::TRD9_HMILCDCONTRAST},
    {.item = item::TRD9_HMITST},
};
// Online user interface group.
const MenuRecord Menu_displayGroup1{.id = item::Menu_displayGroup1, .label = kDisplayLabel, .entries = kDisplayEntries};
// The same eight items. Only the last one, TRD9_HMITST, is qualified.
const MenuEntry kDisplayOfflineEntries[] = {
    {.item = item::TRD9_HMIASSIGNLINE},
    {.item = item::TRD9_HMIASSIGNLINE2},
    {.item = item::TRD9_HMIHUNDREDPERCENTVAL},
    {.item = item::TRD9_HMIHUNDREDPERCENTVALLINE2},
    {.item = item::TRD9_HMIFORMAT},
    {.item = item::TRD9_HMIDAMPING},
    {.item = item::TRD9_HMILCDCONTRAST},
    {.item = item::TRD9_HMITST, .qualify = Qualify::Always},
};
// Has its own table because of that one flag.
const MenuRecord Menu_displayGroup1_OFFLINE{
    .id = item::Menu_displayGroup1_OFFLINE, .label = kDisplayLabel, .entries = kDisplayOfflineEntries};

// ---- process parameters -----------------------------------------------------

constexpr const char* kProcessVarLabel = "|en|PROCESSPARAMETER|de|PROZESSPARAMETER|fr|PARAM.PROCESS|it|PARAMET.PROCESSO";
// Four process parameters, unqualified online.
const MenuEntry kProcessVarEntries[] = {
    {.item = item::TRD11_PROCPARAASSIGNLOWFLOW},
    {.item = item::TRD11_PROCPARALOWFLOWCUTONVAL},
    {.item = item::TRD11_PROCPARALOWFLOWCUTHYST},
    {.item = item::TRD11_PROCPARAZEROPOINTADJ},
};
const MenuRecord Menu_processVarGroup1{
    .id = item::Menu_processVarGroup1, .label = kProcessVarLabel, .entries = kProcessVarEntries};
// Only the zero point adjustment is qualified offline.
const MenuEntry kProcessVarOfflineEntries[] = {
    {.item = item::TRD11_PROCPARAASSIGNLOWFLOW},
    {.item = item::TRD11_PROCPARALOWFLOWCUTONVAL},
    {.item = item::TRD11_PROCPARALOWFLOWCUTHYST},
    {.item = item::TRD11_PROCPARAZEROPOINTADJ, .qualify = Qualify::Always},
};
// Shares kProcessVarLabel with its online twin.
const MenuRecord Menu_processVarGroup1_OFFLINE{
    .id = item::Menu_processVarGroup1_OFFLINE, .label = kProcessVarLabel, .entries = kProcessVarOfflineEntries};

// ---- system parameters ------------------------------------------------------

constexpr const char* kSysVarLabel = "|en|SYSTEM PARAMETER|de|SYSTEMPARAMETER|fr|PARAM.SYSTEME|it|PARAMET.SISTEMA";
// Four system parameters, shared by both twins.
const MenuEntry kSysVarEntries[] = {
    {.item = item::TRD12_SYSPARAINSTALLEDDIRECTION},
    {.item = item::TRD12_SYSPARAFLOWDAMPING},
    {.item = item::TRD12_SYSPARAPOSITIVEZERORETURN},
    {.item = item::TRD12_SYSPARAPBMEASURINGMODE},
};
// Online system parameter group.
const MenuRecord Menu_sysVarGroup1{.id = item::Menu_sysVarGroup1, .label = kSysVarLabel, .entries = kSysVarEntries};
// Same table as the online group, with no qualify flags in either.
const MenuRecord Menu_sysVarGroup1_OFFLINE{
    .id = item::Menu_sysVarGroup1_OFFLINE, .label = kSysVarLabel, .entries = kSysVarEntries};

// ---- operation mode and communication ---------------------------------------

const MenuEntry kOperationModeEntries[] = {
    {.item = item::PHY1_PHY_DEV_BUS_ADDR},
    {.item = item::PHY1_HW_WRITE_PROTECTION},
    {.item = item::PHY1_IDENT_NUMBER_SELECTOR},
    {.item = item::PHY1_PHY_SET_UNIT_TO_BUS},
    {.item = item::PHY1_PHY_IDENTNUMBER},
    {.item = item::PHY1_PHY_CHECK_CFG},
    {.item = item::PHY1_PHY_FEATURE},
};
// Uses kOperationLabel, so this menu shows the same text as the operation groups.
const MenuRecord Menu_OperationMode1{
    .id = item::Menu_OperationMode1, .label = kOperationLabel, .entries = kOperationModeEntries};
// Shares kOperationModeEntries with the online record.
const MenuRecord Menu_OperationMode1_OFFLINE{
    .id = item::Menu_OperationMode1_OFFLINE, .label = kOperationLabel, .entries = kOperationModeEntries};

// Used by both communication menus.
constexpr const char* kCommLabel = "|en|COMMUNICATION|de|KOMMUNIKATION|fr|COMMUNICATION|it|COMUNICAZIONE";
// The operation-mode submenu first, then four analog-input submenus by id.
const MenuEntry kCommEntries[] = {
    {.item = item::Menu_OperationMode1},
    {.item = item::Menu_AnalogInputX1},
    {.item = item::Menu_AnalogInputX2},
    {.item = item::Menu_AnalogInputX3},
    {.item = item::Menu_AnalogInputX4},
};
// Online communication menu.
const MenuRecord Menu_Comm1{.id = item::Menu_Comm1, .label = kCommLabel, .entries = kCommEntries};
// Every entry is an _OFFLINE id, so the offline tree stays on offline records.
const MenuEntry kCommOfflineEntries[] = {
    {.item = item::Menu_OperationMode1_OFFLINE},
    {.item = item::Menu_AnalogInputX1_OFFLINE},
    {.item = item::Menu_AnalogInputX2_OFFLINE},
    {.item = item::Menu_AnalogInputX3_OFFLINE},
    {.item = item::Menu_AnalogInputX4_OFFLINE},
};
// Shares kCommLabel with the online menu but has its own entries.
const MenuRecord Menu_Comm1_OFFLINE{
    .id = item::Menu_Comm1_OFFLINE,
    .label = kCommLabel,
    .entries = kCommOfflineEntries};

}  // namespace

// Adds eighteen records, each online record followed by its offline twin.
void registerSetupGroupMenus(AttributeTableWriter& w)
{
    // A record defined above but left out of this list is never passed to the writer.
    for (const MenuRecord* r :
         {&Menu_measVarGroup1, &Menu_measVarGroup1_OFFLINE, &Menu_sysUnitGroup1, &Menu_sysUnitGroup1_OFFLINE,
          &Menu_quickSetupGroup1, &Menu_quickSetupGroup1_OFFLINE, &Menu_operationGroup1, &Menu_operationGroup1_OFFLINE,
          &Menu_displayGroup1, &Menu_displayGroup1_OFFLINE, &Menu_processVarGroup1, &Menu_processVarGroup1_OFFLINE,
          &Menu_sysVarGroup1, &Menu_sysVarGroup1_OFFLINE, &Menu_OperationMode1, &Menu_OperationMode1_OFFLINE,
          &Menu_Comm1, &Menu_Comm1_OFFLINE})
        w.add(*r);
}
