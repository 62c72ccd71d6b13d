// The root menus of the online and offline trees, and the diagnosis, header,
// reset, lock, simulation and debug menus that no other menu lists.
#include "device_menus/device_menus_section.h"
#include "shared/ident_number_selector.h"
#include "shared/lock_rules.h"

namespace {

// The online root: the group selection and Menu_Profile, the record that registerProfileMenus
// adds.
const MenuEntry kOnlineEntries[] = {
    {.item = item::Menu_GroupSelect1},
    {.item = item::Menu_Profile},
};
// The label is a plain string with no language tags.
const MenuRecord menu_Online{.id = item::menu_Online, .label = "Online", .entries = kOnlineEntries};

// The offline root lists the offline twins of the two online entries, plus
// _VRXGSD_channel_module_setup, which kOnlineEntries does not list.
const MenuEntry kOfflineEntries[] = {
    {.item = item::Menu_GroupSelect1_OFFLINE},
    {.item = item::Menu_Profile_OFFLINE},
    {.item = item::_VRXGSD_channel_module_setup},
};
// Like menu_Online, its label carries no language tags.
const MenuRecord menu_Offline{.id = item::menu_Offline, .label = "Offline", .entries = kOfflineEntries};

// The blocks 2 to 4 and the second totalizer only with the manufacturer's
// identification number: one run for the analog-input blocks, a test of its
// own for the totalizer.
const MenuEntry kDiagnosisEntries[] = {
    {.item = item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX},
    {.item = item::TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX},
    {.item = item::DIAG_STD1},
    {.item = item::DIAG_STD2},
    {.item = item::DIAG_EXT1},
    {.item = item::DIAG_EXT2},
    {.item = item::DIAG_EXT3},
    {.item = item::DIAG_EXT4},
    {.item = item::DIAG_EXT5},
    {.item = item::DIAG_EXT6},
    {.item = item::TRD1ALARM_SUM},
    {.item = item::MENU_func1_ai_warnings_and_alarms},
    {.item = item::MENU_func2_ai_warnings_and_alarms, .when = &kManufacturerIdentNumber},
    {.item = item::MENU_func3_ai_warnings_and_alarms, .sameGuardAsPrevious = true},
    {.item = item::MENU_func4_ai_warnings_and_alarms, .sameGuardAsPrevious = true},
    {.item = item::MENU_func1_tot_warnings_and_alarms},
    {.item = item::MENU_func2_tot_warnings_and_alarms, .when = &kManufacturerIdentNumber},
};
// In kDiagnosisEntries, sameGuardAsPrevious sits only on the entries directly after the guarded
// func2 block entry. Inserting an entry between func2 and func4 would therefore change what those
// flags follow. The func2 totalizer entry is not right after a guarded entry, so it names
// kManufacturerIdentNumber itself.
const MenuRecord menu_Diagnosis{
    .id = item::menu_Diagnosis, .label = "Diagnosis", .entries = kDiagnosisEntries};

// TRD13_SUPERVISIONPRESENTSYSCONDINDEX appears here as well as in the diagnosis and supervision
// tables. PHY1_HW_WRITE_PROTECTION also appears in the operation-mode table.
const MenuEntry kHeaderEntries[] = {
    {.item = item::PHY1_DEVICE_ID},
    {.item = item::TRD14_VERSIONINFOAMPSWREV},
    {.item = item::phys_tag_desc},
    {.item = item::TRD1_VOLUME_FLOWValue},
    {.item = item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX},
    {.item = item::PHY1_HW_WRITE_PROTECTION},
};
const MenuRecord menu_Header{.id = item::menu_Header, .label = "Header", .entries = kHeaderEntries};

// A single entry, the same TRD13_SUPERVISIONRST item that the supervision groups list.
const MenuEntry kResetEntries[] = {
    {.item = item::TRD13_SUPERVISIONRST},
};
const MenuRecord menu_Reset{.id = item::menu_Reset, .label = "Reset", .entries = kResetEntries};

// The private code only while the device is not locked.
const MenuEntry kLockEntries[] = {
    {.item = item::TRD9_HMIACCESSCODE_online_local},
    {.item = item::TRD9_HMIPRIVATECODE, .when = &kLockRule},
    {.item = item::TRD9_HMISTATELOCKING},
};
// Guards the private code with kLockRule alone, as the offline operation group does. The online
// operation group adds the upload test.
const MenuRecord menu_Lock{
    .id = item::menu_Lock,
    .label = "|en|UN-/LOCKING|de|ENT/VERRIEGELUNG|fr|VER/DEVEROUIL.|it|BLOCCO/SBLOCCO",
    .entries = kLockEntries};

// The same guard layout as the diagnosis table: func2 guarded, func3 and func4 flagged
// sameGuardAsPrevious, and the func2 totalizer guarded on its own.
const MenuEntry kSimulationEntries[] = {
    {.item = item::TRD13_SUPERVISIONSIMMEASVAR},
    {.item = item::TRD13_SUPERVISIONSIMVAL},
    {.item = item::MENU_func1_ai_simulation},
    {.item = item::MENU_func2_ai_simulation, .when = &kManufacturerIdentNumber},
    {.item = item::MENU_func3_ai_simulation, .sameGuardAsPrevious = true},
    {.item = item::MENU_func4_ai_simulation, .sameGuardAsPrevious = true},
    {.item = item::MENU_func1_tot_simulation},
    {.item = item::MENU_func2_tot_simulation, .when = &kManufacturerIdentNumber},
};
const MenuRecord menu_Simulation{
    .id = item::menu_Simulation, .label = "Simulation", .entries = kSimulationEntries};

// The view block menus, without the first totalizer's.
const MenuEntry kDebugEntries[] = {
    {.item = item::AI1},
    {.item = item::AI2},
    {.item = item::AI3},
    {.item = item::AI4},
    {.item = item::TOT2},
    {.item = item::TRD1},
    {.item = item::PHY1},
};
// kProfileOrigEntries minus TOT1, kept as its own table, so changing the profile data menu does
// not change this one.
const MenuRecord debug_menu{.id = item::debug_menu, .label = "Debug", .entries = kDebugEntries};

}  // namespace

// Adds the eight records in this order. A new record here has to be put in this list to reach the
// writer.
void registerRootMenus(AttributeTableWriter& w)
{
    for (const MenuRecord* r : {&menu_Online, &menu_Offline, &menu_Diagnosis, &menu_Header, &menu_Reset, &menu_Lock,
                                &menu_Simulation, &debug_menu})
        w.add(*r);
}
