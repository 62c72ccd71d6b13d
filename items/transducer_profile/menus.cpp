// The profile transducer block's menus, ordered by measuring principle. The
// menus of one principle list its settings and process values; those under the
// lock-state rule qualify their entries while the device is locked.
#include "shared/lock_rules.h"
#include "transducer_profile.h"

namespace {

const MenuEntry MENU_trans1_entries[] = {
    {.item = 959 /* MENU_trans1__Std_par */},
    {.item = 1099 /* MENU_trans1_measure_principle */},
};
const MenuRecord MENU_trans1{
    .id = 1075,
    .name = "MENU_trans1",
    .label = "Flow Transducer Block  |de|Durchfluss Transducer Block",
    .entries = MENU_trans1_entries,
};
const MenuEntry MENU_trans1_flow_electromagnetic_entries[] = {
    {.item = 1078 /* MENU_trans1_flow_electromagnetic_calibration */},
    {.item = 1077 /* MENU_trans1_flow_electromagnetic_volumeflow */},
};
const MenuRecord MENU_trans1_flow_electromagnetic{
    .id = 1076,
    .name = "MENU_trans1_flow_electromagnetic",
    .label = "Electromagnetic  |de|Elektromagnetisch",
    .entries = MENU_trans1_flow_electromagnetic_entries,
};
const MenuEntry MENU_trans1_flow_electromagnetic_volumeflow_entries[] = {
    {.item = 991 /* trans1_VOLUME_FLOW */, .qualify = Qualify::WhenLocked},
    {.item = 992 /* trans1_VOLUME_FLOW_STATUS_QUALITY */, .qualify = Qualify::WhenLocked},
    {.item = 993 /* trans1_VOLUME_FLOW_STATUS_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1002 /* trans1_VOLUME_FLOW_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 999 /* trans1_VOLUME_FLOW_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITVOLFLOW", .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_electromagnetic_volumeflow{
    .id = 1077,
    .name = "MENU_trans1_flow_electromagnetic_volumeflow",
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_electromagnetic_volumeflow_entries,
};
const MenuEntry MENU_trans1_flow_electromagnetic_calibration_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 971 /* trans1_MEASUREMENT_MODE */, .qualify = Qualify::WhenLocked},
    {.item = 1069 /* trans1_SAMPLING_FREQ */, .qualify = Qualify::WhenLocked},
    {.item = 1070 /* trans1_SAMPLING_FREQ_STATUS_QUALITY */, .qualify = Qualify::WhenLocked},
    {.item = 1071 /* trans1_SAMPLING_FREQ_STATUS_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1074 /* trans1_SAMPLING_FREQ_UNITS */, .qualify = Qualify::WhenLocked},
    {.item = 977 /* trans1_ZERO_POINT */, .qualify = Qualify::WhenLocked},
    {.item = 980 /* trans1_ZERO_POINT_ADJUST */, .qualify = Qualify::WhenLocked},
    {.item = 982 /* trans1_ZERO_POINT_UNIT */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_electromagnetic_calibration{
    .id = 1078,
    .name = "MENU_trans1_flow_electromagnetic_calibration",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_electromagnetic_calibration_entries,
};
const MenuEntry MENU_trans1_flow_electromagnetic_calibration_OFFLINE_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::Always},
    {.collection = 1107 /* phy */, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::Always},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 971 /* trans1_MEASUREMENT_MODE */, .qualify = Qualify::WhenLocked},
    {.item = 1069 /* trans1_SAMPLING_FREQ */, .qualify = Qualify::WhenLocked},
    {.item = 1070 /* trans1_SAMPLING_FREQ_STATUS_QUALITY */, .qualify = Qualify::WhenLocked},
    {.item = 1071 /* trans1_SAMPLING_FREQ_STATUS_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1074 /* trans1_SAMPLING_FREQ_UNITS */, .qualify = Qualify::WhenLocked},
    {.item = 977 /* trans1_ZERO_POINT */, .qualify = Qualify::Always},
    {.item = 980 /* trans1_ZERO_POINT_ADJUST */, .qualify = Qualify::Always},
    {.item = 982 /* trans1_ZERO_POINT_UNIT */, .qualify = Qualify::Always},
};
const MenuRecord MENU_trans1_flow_electromagnetic_calibration_OFFLINE{
    .id = 1079,
    .name = "MENU_trans1_flow_electromagnetic_calibration_OFFLINE",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_electromagnetic_calibration_OFFLINE_entries,
};
const MenuEntry MENU_trans1_flow_coriolis_entries[] = {
    {.item = 1081 /* MENU_trans1_flow_coriolis_calibration */},
    {.item = 1082 /* MENU_trans1_flow_coriolis_density */},
    {.item = 1083 /* MENU_trans1_flow_coriolis_mass_flow */},
    {.item = 1084 /* MENU_trans1_flow_coriolis_temperature */},
};
const MenuRecord MENU_trans1_flow_coriolis{
    .id = 1080,
    .name = "MENU_trans1_flow_coriolis",
    .label = "Coriolis  |de|Coriolis",
    .entries = MENU_trans1_flow_coriolis_entries,
};
const MenuEntry MENU_trans1_flow_coriolis_calibration_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 971 /* trans1_MEASUREMENT_MODE */, .qualify = Qualify::WhenLocked},
    {.item = 977 /* trans1_ZERO_POINT */, .qualify = Qualify::WhenLocked},
    {.item = 980 /* trans1_ZERO_POINT_ADJUST */, .qualify = Qualify::WhenLocked},
    {.item = 982 /* trans1_ZERO_POINT_UNIT */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_coriolis_calibration{
    .id = 1081,
    .name = "MENU_trans1_flow_coriolis_calibration",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_calibration_entries,
};
const MenuEntry MENU_trans1_flow_coriolis_density_entries[] = {
    {.item = 1017 /* trans1_DENSITY */, .qualify = Qualify::WhenLocked},
    {.item = 1028 /* trans1_DENSITY_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1025 /* trans1_DENSITY_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1022 /* trans1_DENSITY_UNITS */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_coriolis_density{
    .id = 1082,
    .name = "MENU_trans1_flow_coriolis_density",
    .label = "Density|de|Dichte",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_density_entries,
};
const MenuEntry MENU_trans1_flow_coriolis_mass_flow_entries[] = {
    {.item = 1004 /* trans1_MASS_FLOW */, .qualify = Qualify::WhenLocked},
    {.item = 1015 /* trans1_MASS_FLOW_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1012 /* trans1_MASS_FLOW_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1009 /* trans1_MASS_FLOW_UNITS */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_coriolis_mass_flow{
    .id = 1083,
    .name = "MENU_trans1_flow_coriolis_mass_flow",
    .label = "Mass flow|de|Massefluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_mass_flow_entries,
};
const MenuEntry MENU_trans1_flow_coriolis_temperature_entries[] = {
    {.item = 1030 /* trans1_TEMPERATURE */, .qualify = Qualify::WhenLocked},
    {.item = 1035 /* trans1_TEMPERATURE_UNITS */, .qualify = Qualify::WhenLocked},
    {.item = 1041 /* trans1_TEMPERATURE_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1038 /* trans1_TEMPERATURE_LO_LIMIT */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_coriolis_temperature{
    .id = 1084,
    .name = "MENU_trans1_flow_coriolis_temperature",
    .label = "Temperature  |de|Temperatur",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_coriolis_temperature_entries,
};
const MenuEntry MENU_trans1_flow_vortex_entries[] = {
    {.item = 1086 /* MENU_trans1_flow_vortex_configuration */},
    {.item = 1087 /* MENU_trans1_flow_vortex_volume_flow */},
};
const MenuRecord MENU_trans1_flow_vortex{
    .id = 1085,
    .name = "MENU_trans1_flow_vortex",
    .label = "Vortex  |de|Vortex",
    .entries = MENU_trans1_flow_vortex_entries,
};
const MenuEntry MENU_trans1_flow_vortex_configuration_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 1043 /* trans1_VORTEX_FREQ */, .qualify = Qualify::WhenLocked},
    {.item = 1054 /* trans1_VORTEX_FREQ_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1051 /* trans1_VORTEX_FREQ_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1048 /* trans1_VORTEX_FREQ_UNITS */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_vortex_configuration{
    .id = 1086,
    .name = "MENU_trans1_flow_vortex_configuration",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_vortex_configuration_entries,
};
const MenuEntry MENU_trans1_flow_vortex_volume_flow_entries[] = {
    {.item = 991 /* trans1_VOLUME_FLOW */, .qualify = Qualify::WhenLocked},
    {.item = 1002 /* trans1_VOLUME_FLOW_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 999 /* trans1_VOLUME_FLOW_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITVOLFLOW", .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_vortex_volume_flow{
    .id = 1087,
    .name = "MENU_trans1_flow_vortex_volume_flow",
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_vortex_volume_flow_entries,
};
const MenuEntry MENU_trans1_flow_thermal_mass_entries[] = {
    {.item = 1089 /* MENU_trans1_flow_thermal_mass_calibration */},
    {.item = 1090 /* MENU_trans1_flow_thermal_mass_flow */},
};
const MenuRecord MENU_trans1_flow_thermal_mass{
    .id = 1088,
    .name = "MENU_trans1_flow_thermal_mass",
    .label = "Thermal Mass  |de|Thermische Masse",
    .entries = MENU_trans1_flow_thermal_mass_entries,
};
const MenuEntry MENU_trans1_flow_thermal_mass_calibration_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 977 /* trans1_ZERO_POINT */, .qualify = Qualify::WhenLocked},
    {.item = 980 /* trans1_ZERO_POINT_ADJUST */, .qualify = Qualify::WhenLocked},
    {.item = 982 /* trans1_ZERO_POINT_UNIT */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_thermal_mass_calibration{
    .id = 1089,
    .name = "MENU_trans1_flow_thermal_mass_calibration",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_thermal_mass_calibration_entries,
};
const MenuEntry MENU_trans1_flow_thermal_mass_flow_entries[] = {
    {.item = 1004 /* trans1_MASS_FLOW */, .qualify = Qualify::WhenLocked},
    {.item = 1015 /* trans1_MASS_FLOW_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1012 /* trans1_MASS_FLOW_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1009 /* trans1_MASS_FLOW_UNITS */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_thermal_mass_flow{
    .id = 1090,
    .name = "MENU_trans1_flow_thermal_mass_flow",
    .label = "Mass flow|de|Massefluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_thermal_mass_flow_entries,
};
const MenuEntry MENU_trans1_flow_ultrasonic_entries[] = {
    {.item = 1093 /* MENU_trans1_flow_ultrasonic_calibration */},
    {.item = 1095 /* MENU_trans1_flow_ultrasonic_volume_flow */},
};
const MenuRecord MENU_trans1_flow_ultrasonic{
    .id = 1091,
    .name = "MENU_trans1_flow_ultrasonic",
    .label = "Ultrasonic  |de|Ultraschall",
    .entries = MENU_trans1_flow_ultrasonic_entries,
};
const MenuEntry MENU_trans1_flow_ultrasonic_OFFLINE_entries[] = {
    {.item = 1094 /* MENU_trans1_flow_ultrasonic_calibration_OFFLINE */},
    {.item = 1095 /* MENU_trans1_flow_ultrasonic_volume_flow */},
};
const MenuRecord MENU_trans1_flow_ultrasonic_OFFLINE{
    .id = 1092,
    .name = "MENU_trans1_flow_ultrasonic_OFFLINE",
    .label = "Ultrasonic  |de|Ultraschall",
    .entries = MENU_trans1_flow_ultrasonic_OFFLINE_entries,
};
const MenuEntry MENU_trans1_flow_ultrasonic_calibration_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 1056 /* trans1_SOUND_VELOCITY */, .qualify = Qualify::WhenLocked},
    {.item = 1067 /* trans1_SOUND_VELOCITY_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1064 /* trans1_SOUND_VELOCITY_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITFLOWSPEED", .qualify = Qualify::WhenLocked},
    {.item = 977 /* trans1_ZERO_POINT */, .qualify = Qualify::WhenLocked},
    {.item = 980 /* trans1_ZERO_POINT_ADJUST */, .qualify = Qualify::WhenLocked},
    {.item = 982 /* trans1_ZERO_POINT_UNIT */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_ultrasonic_calibration{
    .id = 1093,
    .name = "MENU_trans1_flow_ultrasonic_calibration",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_calibration_entries,
};
const MenuEntry MENU_trans1_flow_ultrasonic_calibration_OFFLINE_entries[] = {
    {.item = 964 /* trans1_CALIBR_FACTOR */, .qualify = Qualify::Always},
    {.collection = 1107 /* phy */, .member = "copyTRD12_SYSPARAINSTALLEDDIRECTION", .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD11_PROCPARALOWFLOWCUTONVAL", .qualify = Qualify::WhenLocked},
    {.item = 985 /* trans1_NOMINAL_SIZE */, .qualify = Qualify::Always},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITNOMINALDIAMETER", .qualify = Qualify::WhenLocked},
    {.item = 1056 /* trans1_SOUND_VELOCITY */, .qualify = Qualify::WhenLocked},
    {.item = 1067 /* trans1_SOUND_VELOCITY_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 1064 /* trans1_SOUND_VELOCITY_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITFLOWSPEED", .qualify = Qualify::WhenLocked},
    {.item = 977 /* trans1_ZERO_POINT */, .qualify = Qualify::Always},
    {.item = 980 /* trans1_ZERO_POINT_ADJUST */, .qualify = Qualify::Always},
    {.item = 982 /* trans1_ZERO_POINT_UNIT */, .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_ultrasonic_calibration_OFFLINE{
    .id = 1094,
    .name = "MENU_trans1_flow_ultrasonic_calibration_OFFLINE",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_calibration_OFFLINE_entries,
};
const MenuEntry MENU_trans1_flow_ultrasonic_volume_flow_entries[] = {
    {.item = 991 /* trans1_VOLUME_FLOW */, .qualify = Qualify::WhenLocked},
    {.item = 1002 /* trans1_VOLUME_FLOW_HI_LIMIT */, .qualify = Qualify::WhenLocked},
    {.item = 999 /* trans1_VOLUME_FLOW_LO_LIMIT */, .qualify = Qualify::WhenLocked},
    {.collection = 1107 /* phy */, .member = "copyTRD8_SYSUNITVOLFLOW", .qualify = Qualify::WhenLocked},
};
const MenuRecord MENU_trans1_flow_ultrasonic_volume_flow{
    .id = 1095,
    .name = "MENU_trans1_flow_ultrasonic_volume_flow",
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_volume_flow_entries,
};
const MenuEntry MENU_trans1_flow_variable_area_entries[] = {
    {.item = 1097 /* MENU_trans1_flow_variable_area_calibration */},
    {.item = 1098 /* MENU_trans1_flow_variable_area_volume_flow */},
};
const MenuRecord MENU_trans1_flow_variable_area{
    .id = 1096,
    .name = "MENU_trans1_flow_variable_area",
    .label = "Variable Area  |de|Variabler Bereich",
    .entries = MENU_trans1_flow_variable_area_entries,
};
const MenuRecord MENU_trans1_flow_variable_area_calibration{
    .id = 1097,
    .name = "MENU_trans1_flow_variable_area_calibration",
    .label = "Calibration  |de|Abgleich",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_thermal_mass_calibration_entries,
};
const MenuRecord MENU_trans1_flow_variable_area_volume_flow{
    .id = 1098,
    .name = "MENU_trans1_flow_variable_area_volume_flow",
    .label = "Volume flow|de|Volumenfluss",
    .unlockedWhen = &kLockRule,
    .entries = MENU_trans1_flow_ultrasonic_volume_flow_entries,
};
const MenuEntry MENU_trans1_measure_principle_entries[] = {
    {.item = 1076 /* MENU_trans1_flow_electromagnetic */},
    {.item = 1080 /* MENU_trans1_flow_coriolis */},
    {.item = 1085 /* MENU_trans1_flow_vortex */},
    {.item = 1088 /* MENU_trans1_flow_thermal_mass */},
    {.item = 1091 /* MENU_trans1_flow_ultrasonic */},
    {.item = 1096 /* MENU_trans1_flow_variable_area */},
};
const MenuRecord MENU_trans1_measure_principle{
    .id = 1099,
    .name = "MENU_trans1_measure_principle",
    .label = "Configuration  |de|Konfigurieren",
    .entries = MENU_trans1_measure_principle_entries,
};

}  // namespace

void registerTransducerProfileMenus(AttributeTableWriter& w)
{
    w.add(MENU_trans1);
    w.add(MENU_trans1_flow_electromagnetic);
    w.add(MENU_trans1_flow_electromagnetic_volumeflow);
    w.add(MENU_trans1_flow_electromagnetic_calibration);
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
    w.add(MENU_trans1_flow_ultrasonic_OFFLINE);
    w.add(MENU_trans1_flow_ultrasonic_calibration);
    w.add(MENU_trans1_flow_ultrasonic_calibration_OFFLINE);
    w.add(MENU_trans1_flow_ultrasonic_volume_flow);
    w.add(MENU_trans1_flow_variable_area);
    w.add(MENU_trans1_flow_variable_area_calibration);
    w.add(MENU_trans1_flow_variable_area_volume_flow);
    w.add(MENU_trans1_measure_principle);
}
