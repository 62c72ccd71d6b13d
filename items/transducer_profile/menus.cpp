// The profile transducer block's menus, ordered by measuring principle. The
// menus of one principle list its settings and process values; those under the
// lock-state rule qualify their entries while the device is locked.
#include "shared/lock_rules.h"
#include "transducer_profile/transducer_profile_section.h"

namespace {

// Entries name menus by item id alone, so a menu can be listed before its record is defined
// further down. MENU_trans1__Std_par comes first, then the measuring-principle selection.
const MenuEntry MENU_trans1_entries[] = {
    {.item = item::MENU_trans1__Std_par},
    {.item = item::MENU_trans1_measure_principle},
};
// Top of the tree built here. Like every menu here whose entries are only submenus, it has no
// unlockedWhen and its entries carry no qualify.
const MenuRecord MENU_trans1{
    .id = item::MENU_trans1,
    .label = "Flow Transducer Block  |de|Durchfluss Transducer Block",
    .entries = MENU_trans1_entries,
};
// Calibration comes before volume flow, and that is the order the submenus appear in.
const MenuEntry MENU_trans1_flow_electromagnetic_entries[] = {
    {.item = item::MENU_trans1_flow_electromagnetic_calibration},
    {.item = item::MENU_trans1_flow_electromagnetic_volumeflow},
};
// Groups one principle. Only the two leaf menus below it carry the lock rule.
const MenuRecord MENU_trans1_flow_electromagnetic{
    .id = item::MENU_trans1_flow_electromagnetic,
    .label = "Electromagnetic  |de|Elektromagnetisch",
    .entries = MENU_trans1_flow_electromagnetic_entries,
};
// Besides the value and both limits, this list shows the quality and limit items that
// read_trans1_VOLUME_FLOW returns with the value. The vortex and ultrasonic volume-flow lists
// leave those two out. The unit entry is the copyTRD8_SYSUNITVOLFLOW member of item::phy, not
// trans1_VOLUME_FLOW_UNITS.
const MenuEntry MENU_trans1_flow_electromagnetic_volumeflow_entries[] = {
    {.item = item::trans1_VOLUME_FLOW, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITVOLFLOW", .qualify = Qualify::WhenLocked},
};
// unlockedWhen points at the shared kLockRule object. Every leaf menu in this file names the same
// object, so editing that rule affects them all together.
const MenuRecord MENU_trans1_flow_electromagnetic_volumeflow{
    .id = item::MENU_trans1_flow_electromagnetic_volumeflow,
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_electromagnetic_volumeflow_entries,
};
// Thirteen entries that mix item ids with members of the item::phy collection. A member is named
// by a string, so the compiler cannot catch a misspelt member the way it rejects an unknown item::
// id. Only the electromagnetic calibration lists, online and offline, include the
// sampling-frequency items.
const MenuEntry MENU_trans1_flow_electromagnetic_calibration_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MEASUREMENT_MODE, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ_UNITS, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_ADJUST, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_UNIT, .qualify = Qualify::WhenLocked},
};
// Online calibration menu. The _OFFLINE record below has the same label and lock rule and lists
// the same thirteen items in the same order.
const MenuRecord MENU_trans1_flow_electromagnetic_calibration{
    .id = item::MENU_trans1_flow_electromagnetic_calibration,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_electromagnetic_calibration_entries,
};
// Matches the online list except for five entries: CALIBR_FACTOR, NOMINAL_SIZE, ZERO_POINT,
// ZERO_POINT_ADJUST and ZERO_POINT_UNIT use Qualify::Always instead of WhenLocked. An item added
// to one list needs a matching entry in the other.
const MenuEntry MENU_trans1_flow_electromagnetic_calibration_OFFLINE_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::Always},
    {.collection = item::phy, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::Always},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MEASUREMENT_MODE, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ_STATUS_QUALITY, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ_STATUS_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SAMPLING_FREQ_UNITS, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT, .qualify = Qualify::Always},
    {.item = item::trans1_ZERO_POINT_ADJUST, .qualify = Qualify::Always},
    {.item = item::trans1_ZERO_POINT_UNIT, .qualify = Qualify::Always},
};
// Shares its label "Calibration" with the online menu; only its id and entry array differ.
const MenuRecord MENU_trans1_flow_electromagnetic_calibration_OFFLINE{
    .id = item::MENU_trans1_flow_electromagnetic_calibration_OFFLINE,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_electromagnetic_calibration_OFFLINE_entries,
};
// Four submenus: calibration, density, mass flow and temperature. No other principle here has more
// than two.
const MenuEntry MENU_trans1_flow_coriolis_entries[] = {
    {.item = item::MENU_trans1_flow_coriolis_calibration},
    {.item = item::MENU_trans1_flow_coriolis_density},
    {.item = item::MENU_trans1_flow_coriolis_mass_flow},
    {.item = item::MENU_trans1_flow_coriolis_temperature},
};
// Groups the Coriolis menus and has no lock rule of its own.
const MenuRecord MENU_trans1_flow_coriolis{
    .id = item::MENU_trans1_flow_coriolis,
    .label = "Coriolis  |de|Coriolis",
    .entries = MENU_trans1_flow_coriolis_entries,
};
// Nine entries. This is the electromagnetic calibration list without the four sampling-frequency
// items, and every entry is WhenLocked.
const MenuEntry MENU_trans1_flow_coriolis_calibration_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MEASUREMENT_MODE, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_ADJUST, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_UNIT, .qualify = Qualify::WhenLocked},
};
// Leaf menu under the shared kLockRule; it has no _OFFLINE counterpart in this file.
const MenuRecord MENU_trans1_flow_coriolis_calibration{
    .id = item::MENU_trans1_flow_coriolis_calibration,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_calibration_entries,
};
// The value comes first, then the upper and lower limit, with the unit last.
const MenuEntry MENU_trans1_flow_coriolis_density_entries[] = {
    {.item = item::trans1_DENSITY, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_DENSITY_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_DENSITY_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_DENSITY_UNITS, .qualify = Qualify::WhenLocked},
};
// Density leaf menu, under the lock rule.
const MenuRecord MENU_trans1_flow_coriolis_density{
    .id = item::MENU_trans1_flow_coriolis_density,
    .label = "Density|de|Dichte",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_density_entries,
};
// The same four items in the same order as MENU_trans1_flow_thermal_mass_flow_entries, but in a
// separate array, so editing one list leaves the other unchanged.
const MenuEntry MENU_trans1_flow_coriolis_mass_flow_entries[] = {
    {.item = item::trans1_MASS_FLOW, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MASS_FLOW_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MASS_FLOW_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MASS_FLOW_UNITS, .qualify = Qualify::WhenLocked},
};
// Coriolis mass-flow leaf menu.
const MenuRecord MENU_trans1_flow_coriolis_mass_flow{
    .id = item::MENU_trans1_flow_coriolis_mass_flow,
    .label = "Mass flow|de|Massefluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_mass_flow_entries,
};
// Here the unit comes second, before the limits, while the density and mass-flow lists end with
// their unit.
const MenuEntry MENU_trans1_flow_coriolis_temperature_entries[] = {
    {.item = item::trans1_TEMPERATURE, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_TEMPERATURE_UNITS, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_TEMPERATURE_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_TEMPERATURE_LO_LIMIT, .qualify = Qualify::WhenLocked},
};
// Temperature leaf menu, under the lock rule.
const MenuRecord MENU_trans1_flow_coriolis_temperature{
    .id = item::MENU_trans1_flow_coriolis_temperature,
    .label = "Temperature  |de|Temperatur",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_temperature_entries,
};
// The vortex submenus are named configuration and volume flow.
const MenuEntry MENU_trans1_flow_vortex_entries[] = {
    {.item = item::MENU_trans1_flow_vortex_configuration},
    {.item = item::MENU_trans1_flow_vortex_volume_flow},
};
// Groups the vortex menus and has no lock rule.
const MenuRecord MENU_trans1_flow_vortex{
    .id = item::MENU_trans1_flow_vortex,
    .label = "Vortex  |de|Vortex",
    .entries = MENU_trans1_flow_vortex_entries,
};
// Eight entries. It has no installed-direction member and no zero-point items; instead it carries
// the vortex frequency with its limits and unit.
const MenuEntry MENU_trans1_flow_vortex_configuration_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VORTEX_FREQ, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VORTEX_FREQ_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VORTEX_FREQ_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VORTEX_FREQ_UNITS, .qualify = Qualify::WhenLocked},
};
// The record's name says configuration, but its label reads "Calibration", the same as the other
// principles' calibration menus.
const MenuRecord MENU_trans1_flow_vortex_configuration{
    .id = item::MENU_trans1_flow_vortex_configuration,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_vortex_configuration_entries,
};
// Same contents as the ultrasonic volume-flow list but held in a separate array. It has no status
// items, and the unit comes through the item::phy member.
const MenuEntry MENU_trans1_flow_vortex_volume_flow_entries[] = {
    {.item = item::trans1_VOLUME_FLOW, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITVOLFLOW", .qualify = Qualify::WhenLocked},
};
// Vortex volume-flow leaf menu.
const MenuRecord MENU_trans1_flow_vortex_volume_flow{
    .id = item::MENU_trans1_flow_vortex_volume_flow,
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_vortex_volume_flow_entries,
};
// Calibration first, then mass flow.
const MenuEntry MENU_trans1_flow_thermal_mass_entries[] = {
    {.item = item::MENU_trans1_flow_thermal_mass_calibration},
    {.item = item::MENU_trans1_flow_thermal_mass_flow},
};
// Groups the thermal-mass menus.
const MenuRecord MENU_trans1_flow_thermal_mass{
    .id = item::MENU_trans1_flow_thermal_mass,
    .label = "Thermal Mass  |de|Thermische Masse",
    .entries = MENU_trans1_flow_thermal_mass_entries,
};
// Seven entries with no installed-direction member. MENU_trans1_flow_variable_area_calibration
// also uses this array as its entry list, so any change here shows up in both menus.
const MenuEntry MENU_trans1_flow_thermal_mass_calibration_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_ADJUST, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_UNIT, .qualify = Qualify::WhenLocked},
};
// Thermal-mass calibration leaf under kLockRule.
const MenuRecord MENU_trans1_flow_thermal_mass_calibration{
    .id = item::MENU_trans1_flow_thermal_mass_calibration,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_thermal_mass_calibration_entries,
};
// Lists mass-flow items rather than volume flow.
const MenuEntry MENU_trans1_flow_thermal_mass_flow_entries[] = {
    {.item = item::trans1_MASS_FLOW, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MASS_FLOW_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MASS_FLOW_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_MASS_FLOW_UNITS, .qualify = Qualify::WhenLocked},
};
// Thermal-mass flow leaf menu.
const MenuRecord MENU_trans1_flow_thermal_mass_flow{
    .id = item::MENU_trans1_flow_thermal_mass_flow,
    .label = "Mass flow|de|Massefluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_thermal_mass_flow_entries,
};
// Points at the online calibration menu.
const MenuEntry MENU_trans1_flow_ultrasonic_entries[] = {
    {.item = item::MENU_trans1_flow_ultrasonic_calibration},
    {.item = item::MENU_trans1_flow_ultrasonic_volume_flow},
};
// Online ultrasonic group; MENU_trans1_measure_principle lists this one.
const MenuRecord MENU_trans1_flow_ultrasonic{
    .id = item::MENU_trans1_flow_ultrasonic,
    .label = "Ultrasonic  |de|Ultraschall",
    .entries = MENU_trans1_flow_ultrasonic_entries,
};
// Differs from the online group only in its first entry, which points at the _OFFLINE calibration.
// Both groups share one volume-flow submenu.
const MenuEntry MENU_trans1_flow_ultrasonic_OFFLINE_entries[] = {
    {.item = item::MENU_trans1_flow_ultrasonic_calibration_OFFLINE},
    {.item = item::MENU_trans1_flow_ultrasonic_volume_flow},
};
// Same label as the online group, and also without a lock rule.
const MenuRecord MENU_trans1_flow_ultrasonic_OFFLINE{
    .id = item::MENU_trans1_flow_ultrasonic_OFFLINE,
    .label = "Ultrasonic  |de|Ultraschall",
    .entries = MENU_trans1_flow_ultrasonic_OFFLINE_entries,
};
// Twelve entries. The sound velocity with its limits and the copyTRD8_SYSUNITFLOWSPEED member
// stand where the electromagnetic list has the sampling-frequency items.
const MenuEntry MENU_trans1_flow_ultrasonic_calibration_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SOUND_VELOCITY, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SOUND_VELOCITY_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SOUND_VELOCITY_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITFLOWSPEED", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_ADJUST, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT_UNIT, .qualify = Qualify::WhenLocked},
};
// Online ultrasonic calibration under the lock rule.
const MenuRecord MENU_trans1_flow_ultrasonic_calibration{
    .id = item::MENU_trans1_flow_ultrasonic_calibration,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_calibration_entries,
};
// Four entries switch to Always: CALIBR_FACTOR, NOMINAL_SIZE, ZERO_POINT and ZERO_POINT_ADJUST.
// ZERO_POINT_UNIT stays WhenLocked, while the electromagnetic offline list sets it to Always.
const MenuEntry MENU_trans1_flow_ultrasonic_calibration_OFFLINE_entries[] = {
    {.item = item::trans1_CALIBR_FACTOR, .qualify = Qualify::Always},
    {.collection = item::phy, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_NOMINAL_SIZE, .qualify = Qualify::Always},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SOUND_VELOCITY, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SOUND_VELOCITY_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_SOUND_VELOCITY_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITFLOWSPEED", .qualify = Qualify::WhenLocked},
    {.item = item::trans1_ZERO_POINT, .qualify = Qualify::Always},
    {.item = item::trans1_ZERO_POINT_ADJUST, .qualify = Qualify::Always},
    {.item = item::trans1_ZERO_POINT_UNIT, .qualify = Qualify::WhenLocked},
};
// Listed by MENU_trans1_flow_ultrasonic_OFFLINE.
const MenuRecord MENU_trans1_flow_ultrasonic_calibration_OFFLINE{
    .id = item::MENU_trans1_flow_ultrasonic_calibration_OFFLINE,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_calibration_OFFLINE_entries,
};
// MENU_trans1_flow_variable_area_volume_flow also uses this array as its entry list, so editing it
// changes both menus.
const MenuEntry MENU_trans1_flow_ultrasonic_volume_flow_entries[] = {
    {.item = item::trans1_VOLUME_FLOW, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_HI_LIMIT, .qualify = Qualify::WhenLocked},
    {.item = item::trans1_VOLUME_FLOW_LO_LIMIT, .qualify = Qualify::WhenLocked},
    {.collection = item::phy, .member = "copyTRD8_SYSUNITVOLFLOW", .qualify = Qualify::WhenLocked},
};
// Ultrasonic volume-flow leaf menu, shared by the online and offline ultrasonic groups.
const MenuRecord MENU_trans1_flow_ultrasonic_volume_flow{
    .id = item::MENU_trans1_flow_ultrasonic_volume_flow,
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_volume_flow_entries,
};
// The variable-area submenus reuse the entry arrays of other principles.
const MenuEntry MENU_trans1_flow_variable_area_entries[] = {
    {.item = item::MENU_trans1_flow_variable_area_calibration},
    {.item = item::MENU_trans1_flow_variable_area_volume_flow},
};
// Groups the variable-area menus.
const MenuRecord MENU_trans1_flow_variable_area{
    .id = item::MENU_trans1_flow_variable_area,
    .label = "Variable Area  |de|Variabler Bereich",
    .entries = MENU_trans1_flow_variable_area_entries,
};
// Has no entry array of its own. It reuses the thermal-mass calibration entries, so both menus
// show the same seven items.
const MenuRecord MENU_trans1_flow_variable_area_calibration{
    .id = item::MENU_trans1_flow_variable_area_calibration,
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_thermal_mass_calibration_entries,
};
// Reuses the ultrasonic volume-flow entries, so it shows the same four items as that menu.
const MenuRecord MENU_trans1_flow_variable_area_volume_flow{
    .id = item::MENU_trans1_flow_variable_area_volume_flow,
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_volume_flow_entries,
};
// Six principles in display order. Each entry names a grouping menu, and the ultrasonic entry is
// the online group, not _OFFLINE.
const MenuEntry MENU_trans1_measure_principle_entries[] = {
    {.item = item::MENU_trans1_flow_electromagnetic},
    {.item = item::MENU_trans1_flow_coriolis},
    {.item = item::MENU_trans1_flow_vortex},
    {.item = item::MENU_trans1_flow_thermal_mass},
    {.item = item::MENU_trans1_flow_ultrasonic},
    {.item = item::MENU_trans1_flow_variable_area},
};
// Labelled "Configuration" and reached as the second entry of MENU_trans1.
const MenuRecord MENU_trans1_measure_principle{
    .id = item::MENU_trans1_measure_principle,
    .label = "Configuration  |de|Konfigurieren",
    .entries = MENU_trans1_measure_principle_entries,
};

}  // namespace

// The records are in the anonymous namespace, so this function is their only way out. All 25 menus
// are added exactly once, in the order they are defined above. A menu added to this file needs its
// own add here.
void registerTransducerProfileMenus(AttributeTableWriter& w)
{
    w.add(MENU_trans1);
    w.add(MENU_trans1_flow_electromagnetic);
    w.add(MENU_trans1_flow_electromagnetic_volumeflow);
    w.add(MENU_trans1_flow_electromagnetic_calibration);
    // The electromagnetic offline calibration is added right after its online counterpart.
    w.add(MENU_trans1_flow_electromagnetic_calibration_OFFLINE);
    w.add(MENU_trans1_flow_coriolis);
    w.add(MENU_trans1_flow_coriolis_calibration);
    w.add(MENU_trans1_flow_coriolis_density);
    w.add(MENU_trans1_flow_coriolis_mass_flow);
    w.add(MENU_trans1_flow_coriolis_temperature);
    w.add(MENU_trans1_flow_vortex);
    w.add(MENU_trans1_flow_vortex_configuration);
    w.add(MENU_trans1_flow_vortex_volume_flow);
    w.add(MENU_trans1_flow_thermal_mass);
    w.add(MENU_trans1_flow_thermal_mass_calibration);
    w.add(MENU_trans1_flow_thermal_mass_flow);
    w.add(MENU_trans1_flow_ultrasonic);
    // The offline ultrasonic group is added next to the online one; each lists its own calibration
    // menu.
    w.add(MENU_trans1_flow_ultrasonic_OFFLINE);
    w.add(MENU_trans1_flow_ultrasonic_calibration);
    w.add(MENU_trans1_flow_ultrasonic_calibration_OFFLINE);
    w.add(MENU_trans1_flow_ultrasonic_volume_flow);
    w.add(MENU_trans1_flow_variable_area);
    // The variable-area leaves are added as records of their own, even though their entries come
    // from other menus' arrays.
    w.add(MENU_trans1_flow_variable_area_calibration);
    w.add(MENU_trans1_flow_variable_area_volume_flow);
    // The principle selection is added last, after every menu it lists.
    w.add(MENU_trans1_measure_principle);
}
