// The manufacturer parameter groups of the sensor data, the supervision, the
// system simulation, the amplifier and sensor versions and the service values
// of the four measuring channels, each with its offline twin. A twin carries
// its online menu's label; where it shares the entries too, it names the
// same table.
#include "device_menus/device_menus_section.h"

namespace {

// ---- sensor data ------------------------------------------------------------

constexpr const char* kSensorDataLabel = "|en|SENSOR DATA|de|AUFNEHMER-DATEN|fr|PARAM. CAPTEUR|it|DATI SENSORE / I";
// The online sensor data table. None of its entries set qualify.
const MenuEntry kSensorDataEntries[] = {
    {.item = item::TRD16_SENSSONICPARACALIBRATIONFACTOR},
    {.item = item::TRD16_SENSSONICPARAZEROPOINT},
    {.item = item::TRD16_SENSSONICZEROPOINTSTAT},
    {.item = item::TRD16_SENSSONICPARACORRFACTOR},
    {.item = item::TRD16_SENSSONICPARASENSORCABLE},
    {.item = item::TRD16_SENSSONICCABLELENGTH},
    {.item = item::TRD16_SENSSONICPARASENSORTYPE},
    {.item = item::TRD16_SENSSONICNOMINALDIAMETER},
    {.item = item::TRD16_SENSSONICPIPESTANDARD},
};
// The online and offline sensor data menus share kSensorDataLabel, so both show the same
// multilingual label.
const MenuRecord Menu_sensorData1{
    .id = item::Menu_sensorData1,
    .label = kSensorDataLabel,
    .entries = kSensorDataEntries};
// The same nine items in the same order as kSensorDataEntries. Only the last three, from sensor
// type to pipe standard, are qualified.
const MenuEntry kSensorDataOfflineEntries[] = {
    {.item = item::TRD16_SENSSONICPARACALIBRATIONFACTOR},
    {.item = item::TRD16_SENSSONICPARAZEROPOINT},
    {.item = item::TRD16_SENSSONICZEROPOINTSTAT},
    {.item = item::TRD16_SENSSONICPARACORRFACTOR},
    {.item = item::TRD16_SENSSONICPARASENSORCABLE},
    {.item = item::TRD16_SENSSONICCABLELENGTH},
    {.item = item::TRD16_SENSSONICPARASENSORTYPE, .qualify = Qualify::Always},
    {.item = item::TRD16_SENSSONICNOMINALDIAMETER, .qualify = Qualify::Always},
    {.item = item::TRD16_SENSSONICPIPESTANDARD, .qualify = Qualify::Always},
};
// Names its own table rather than kSensorDataEntries, because the qualify flags differ.
const MenuRecord Menu_sensorData1_OFFLINE{
    .id = item::Menu_sensorData1_OFFLINE, .label = kSensorDataLabel, .entries = kSensorDataOfflineEntries};

// ---- supervision ------------------------------------------------------------

constexpr const char* kSupervisionLabel = "|en|SUPERVISION|de|ÜBERWACHUNG|fr|SUPERVISION|it|SUPERVISIONE";
// The only table in these groups that sets qualification: on the two operation-hours items, both
// with 3. The two _local items that follow set neither qualify nor qualification.
const MenuEntry kSupervisionEntries[] = {
    {.item = item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX},
    {.item = item::TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX},
    {.item = item::TRD13_SUPERVISIONASSIGNDIAGCODE},
    {.item = item::TRD13_SUPERVISIONERRORCLASS},
    {.item = item::TRD13_SUPERVISIONALARMDELAY},
    {.item = item::TRD13_SUPERVISIONRSTFCTBLOCKFAILURE},
    {.item = item::TRD13_SUPERVISIONRST},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURS, .qualify = Qualify::Always, .qualification = 3},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET, .qualify = Qualify::Always, .qualification = 3},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURS_local},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local},
};
// Online supervision group. The two resets are unqualified here.
const MenuRecord Menu_supervisionGroup1{
    .id = item::Menu_supervisionGroup1, .label = kSupervisionLabel, .entries = kSupervisionEntries};
// Offline the two resets are qualified as well.
const MenuEntry kSupervisionOfflineEntries[] = {
    {.item = item::TRD13_SUPERVISIONPRESENTSYSCONDINDEX},
    {.item = item::TRD13_SUPERVISIONPREVIOUSSYSCONDINDEX},
    {.item = item::TRD13_SUPERVISIONASSIGNDIAGCODE},
    {.item = item::TRD13_SUPERVISIONERRORCLASS},
    {.item = item::TRD13_SUPERVISIONALARMDELAY},
    {.item = item::TRD13_SUPERVISIONRSTFCTBLOCKFAILURE, .qualify = Qualify::Always},
    {.item = item::TRD13_SUPERVISIONRST, .qualify = Qualify::Always},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURS, .qualify = Qualify::Always, .qualification = 3},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET, .qualify = Qualify::Always, .qualification = 3},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURS_local},
    {.item = item::TRD13_SUPERVISIONOPERATIONHOURSSINCERESET_local},
};
// Same item order as the online table, with qualify added on the two resets and qualification 3
// kept on the operation-hours entries.
const MenuRecord Menu_supervisionGroup1_OFFLINE{
    .id = item::Menu_supervisionGroup1_OFFLINE, .label = kSupervisionLabel, .entries = kSupervisionOfflineEntries};

// ---- system simulation ------------------------------------------------------

constexpr const char* kSimSysLabel = "|en|SIMULAT. SYSTEM|de|SIMULAT. SYSTEM|fr|SIMULAT. SYSTEME|it|SIMULAT. SISTEMA";
// The online system simulation table, unqualified.
const MenuEntry kSimSysEntries[] = {
    {.item = item::TRD13_SUPERVISIONSIMFAILSAFEMODE},
    {.item = item::TRD13_SUPERVISIONSIMMEASVAR},
    {.item = item::TRD13_SUPERVISIONSIMVAL},
};
// kSimSysLabel gives the same text in en and de and differs only in fr and it.
const MenuRecord Menu_simSysGroup1{.id = item::Menu_simSysGroup1, .label = kSimSysLabel, .entries = kSimSysEntries};
// Every one of the three entries is qualified, unlike the online table.
const MenuEntry kSimSysOfflineEntries[] = {
    {.item = item::TRD13_SUPERVISIONSIMFAILSAFEMODE, .qualify = Qualify::Always},
    {.item = item::TRD13_SUPERVISIONSIMMEASVAR, .qualify = Qualify::Always},
    {.item = item::TRD13_SUPERVISIONSIMVAL, .qualify = Qualify::Always},
};
// A separate table is needed because the twins differ only in the qualify flags.
const MenuRecord Menu_simSysGroup1_OFFLINE{
    .id = item::Menu_simSysGroup1_OFFLINE, .label = kSimSysLabel, .entries = kSimSysOfflineEntries};

// ---- versions ---------------------------------------------------------------

constexpr const char* kAmpVersionLabel = "|en|AMP. VERSION|de|VERSTÄRKER VER.|fr|AMP. VERSION|it|VERSIONE AMP.";
// Nine version items, none qualified, used by both the online and offline amplifier version menus.
const MenuEntry kAmpVersionEntries[] = {
    {.item = item::TRD14_VERSIONINFOAMPSWREV},
    {.item = item::TRD14_VERSIONINFOAMPHWREV},
    {.item = item::TRD14_VERSIONINFOAMPHWID},
    {.item = item::TRD14_VERSIONINFOINPOUTPTYPE},
    {.item = item::TRD14_VERSIONINFOAMPSWID},
    {.item = item::TRD14_VERSIONINFOAMPPRODID},
    {.item = item::TRD14_VERSIONINFOINPOUTPHWREV},
    {.item = item::TRD14_VERSIONINFOINPOUTPHWID},
    {.item = item::TRD14_VERSIONINFOINPOUTPPRODID},
};
// Online amplifier version group.
const MenuRecord Menu_ampVersionGroup1{
    .id = item::Menu_ampVersionGroup1, .label = kAmpVersionLabel, .entries = kAmpVersionEntries};
// Names the same kAmpVersionEntries as its online twin, so an entry added to that table shows up
// in both menus.
const MenuRecord Menu_ampVersionGroup1_OFFLINE{
    .id = item::Menu_ampVersionGroup1_OFFLINE, .label = kAmpVersionLabel, .entries = kAmpVersionEntries};

// The same text in en and de, as with kSimSysLabel.
constexpr const char* kSensVersionLabel = "|en|SENSOR VERSION|de|SENSOR VERSION|fr|VERSION CAPTEUR|it|VERSIONE SENSORE";
// Two product ids, shared by both sensor version menus.
const MenuEntry kSensVersionEntries[] = {
    {.item = item::TRD14_VERSIONINFOSENSPRODID},
    {.item = item::TRD14_VERSIONINFODEVICEPRODID},
};
// Online sensor version group.
const MenuRecord Menu_sensVersionGroup1{
    .id = item::Menu_sensVersionGroup1, .label = kSensVersionLabel, .entries = kSensVersionEntries};
// Shares kSensVersionEntries with the online menu, as the amplifier version twins do.
const MenuRecord Menu_sensVersionGroup1_OFFLINE{
    .id = item::Menu_sensVersionGroup1_OFFLINE, .label = kSensVersionLabel, .entries = kSensVersionEntries};

// ---- channel service values -------------------------------------------------

// A channel's delta T, sound velocity, signal gain and flow speed; offline all
// four qualified.
const MenuEntry kService1Entries[] = {
    {.item = item::TRD20_SERVICESONICDELTAT},
    {.item = item::TRD20_SERVICESONICSOUNDVELOCITY},
    {.item = item::TRD20_SERVICESONICSIGNALGAIN},
    {.item = item::TRD20_SERVICESONICFLOWSPEED},
};
// Channel 1 offline: the same four TRD20 items as kService1Entries, each qualified.
const MenuEntry kService1OfflineEntries[] = {
    {.item = item::TRD20_SERVICESONICDELTAT, .qualify = Qualify::Always},
    {.item = item::TRD20_SERVICESONICSOUNDVELOCITY, .qualify = Qualify::Always},
    {.item = item::TRD20_SERVICESONICSIGNALGAIN, .qualify = Qualify::Always},
    {.item = item::TRD20_SERVICESONICFLOWSPEED, .qualify = Qualify::Always},
};
// Channel 2 uses TRD21 items. Channels 1 to 4 map to TRD20 to TRD23 in turn.
const MenuEntry kService2Entries[] = {
    {.item = item::TRD21_SERVICESONICDELTAT},
    {.item = item::TRD21_SERVICESONICSOUNDVELOCITY},
    {.item = item::TRD21_SERVICESONICSIGNALGAIN},
    {.item = item::TRD21_SERVICESONICFLOWSPEED},
};
// Qualified twin of kService2Entries.
const MenuEntry kService2OfflineEntries[] = {
    {.item = item::TRD21_SERVICESONICDELTAT, .qualify = Qualify::Always},
    {.item = item::TRD21_SERVICESONICSOUNDVELOCITY, .qualify = Qualify::Always},
    {.item = item::TRD21_SERVICESONICSIGNALGAIN, .qualify = Qualify::Always},
    {.item = item::TRD21_SERVICESONICFLOWSPEED, .qualify = Qualify::Always},
};
// Channel 3, TRD22.
const MenuEntry kService3Entries[] = {
    {.item = item::TRD22_SERVICESONICDELTAT},
    {.item = item::TRD22_SERVICESONICSOUNDVELOCITY},
    {.item = item::TRD22_SERVICESONICSIGNALGAIN},
    {.item = item::TRD22_SERVICESONICFLOWSPEED},
};
// Qualified twin of kService3Entries.
const MenuEntry kService3OfflineEntries[] = {
    {.item = item::TRD22_SERVICESONICDELTAT, .qualify = Qualify::Always},
    {.item = item::TRD22_SERVICESONICSOUNDVELOCITY, .qualify = Qualify::Always},
    {.item = item::TRD22_SERVICESONICSIGNALGAIN, .qualify = Qualify::Always},
    {.item = item::TRD22_SERVICESONICFLOWSPEED, .qualify = Qualify::Always},
};
// Channel 4, TRD23.
const MenuEntry kService4Entries[] = {
    {.item = item::TRD23_SERVICESONICDELTAT},
    {.item = item::TRD23_SERVICESONICSOUNDVELOCITY},
    {.item = item::TRD23_SERVICESONICSIGNALGAIN},
    {.item = item::TRD23_SERVICESONICFLOWSPEED},
};
// Qualified twin of kService4Entries. Keep its order aligned with the online table, as for the
// other channels.
const MenuEntry kService4OfflineEntries[] = {
    {.item = item::TRD23_SERVICESONICDELTAT, .qualify = Qualify::Always},
    {.item = item::TRD23_SERVICESONICSOUNDVELOCITY, .qualify = Qualify::Always},
    {.item = item::TRD23_SERVICESONICSIGNALGAIN, .qualify = Qualify::Always},
    {.item = item::TRD23_SERVICESONICFLOWSPEED, .qualify = Qualify::Always},
};

// Each channel label is shared by that channel's online and offline records, for example
// kService1Label by Menu_serviceGroup1 and Menu_serviceGroup1_OFFLINE.
constexpr const char* kService1Label = "|en|CHANNEL 1|de|KANAL 1|fr|VOIE 1|it|CANALE 1";
constexpr const char* kService2Label = "|en|CHANNEL 2|de|KANAL 2|fr|VOIE 2|it|CANALE 2";
constexpr const char* kService3Label = "|en|CHANNEL 3|de|KANAL 3|fr|VOIE 3|it|CANALE 3";
constexpr const char* kService4Label = "|en|CHANNEL 4|de|KANAL 4|fr|VOIE 4|it|CANALE 4";

// The online channel groups take the unqualified tables.
const MenuRecord Menu_serviceGroup1{
    .id = item::Menu_serviceGroup1,
    .label = kService1Label,
    .entries = kService1Entries};
const MenuRecord Menu_serviceGroup2{
    .id = item::Menu_serviceGroup2,
    .label = kService2Label,
    .entries = kService2Entries};
const MenuRecord Menu_serviceGroup3{
    .id = item::Menu_serviceGroup3,
    .label = kService3Label,
    .entries = kService3Entries};
const MenuRecord Menu_serviceGroup4{
    .id = item::Menu_serviceGroup4,
    .label = kService4Label,
    .entries = kService4Entries};
// The offline channel groups take the qualified tables and the same labels as their online twins.
const MenuRecord Menu_serviceGroup1_OFFLINE{
    .id = item::Menu_serviceGroup1_OFFLINE, .label = kService1Label, .entries = kService1OfflineEntries};
const MenuRecord Menu_serviceGroup2_OFFLINE{
    .id = item::Menu_serviceGroup2_OFFLINE, .label = kService2Label, .entries = kService2OfflineEntries};
const MenuRecord Menu_serviceGroup3_OFFLINE{
    .id = item::Menu_serviceGroup3_OFFLINE, .label = kService3Label, .entries = kService3OfflineEntries};
const MenuRecord Menu_serviceGroup4_OFFLINE{
    .id = item::Menu_serviceGroup4_OFFLINE, .label = kService4Label, .entries = kService4OfflineEntries};

// ---- service and analysis ---------------------------------------------------

constexpr const char* kServiceAnalysisLabel = "|en|SERVICE&ANALYSIS|de|SERVICE&ANALYSE|fr|MAINTENANCE|it|SERVICE/ANALISI";
// Lists the four online channel groups by id. These ids match the records that the second loop of
// registerSensorGroupMenus adds.
const MenuEntry kServiceAnalysisEntries[] = {
    {.item = item::Menu_serviceGroup1},
    {.item = item::Menu_serviceGroup2},
    {.item = item::Menu_serviceGroup3},
    {.item = item::Menu_serviceGroup4},
};
// The online service-and-analysis menu, the only menu here whose entries are submenus.
const MenuRecord Menu_ServiceAnalysis1{
    .id = item::Menu_ServiceAnalysis1, .label = kServiceAnalysisLabel, .entries = kServiceAnalysisEntries};
// Points at the offline channel records, so the offline tree never reaches the unqualified channel
// tables.
const MenuEntry kServiceAnalysisOfflineEntries[] = {
    {.item = item::Menu_serviceGroup1_OFFLINE},
    {.item = item::Menu_serviceGroup2_OFFLINE},
    {.item = item::Menu_serviceGroup3_OFFLINE},
    {.item = item::Menu_serviceGroup4_OFFLINE},
};
// Shares kServiceAnalysisLabel with its online twin.
const MenuRecord Menu_ServiceAnalysis1_OFFLINE{
    .id = item::Menu_ServiceAnalysis1_OFFLINE,
    .label = kServiceAnalysisLabel,
    .entries = kServiceAnalysisOfflineEntries};

}  // namespace

// Adds twenty records in two passes: first the twelve group and service-and-analysis records, then
// the eight channel records. Each record is added once.
void registerSensorGroupMenus(AttributeTableWriter& w)
{
    // Online and offline twins sit side by side in this list.
    for (const MenuRecord* r :
         {&Menu_sensorData1, &Menu_sensorData1_OFFLINE, &Menu_supervisionGroup1, &Menu_supervisionGroup1_OFFLINE,
          &Menu_simSysGroup1, &Menu_simSysGroup1_OFFLINE, &Menu_ampVersionGroup1, &Menu_ampVersionGroup1_OFFLINE,
          &Menu_sensVersionGroup1, &Menu_sensVersionGroup1_OFFLINE, &Menu_ServiceAnalysis1,
          &Menu_ServiceAnalysis1_OFFLINE})
        w.add(*r);
    // The four online channels come before the four offline ones.
    for (const MenuRecord* r : {&Menu_serviceGroup1, &Menu_serviceGroup2, &Menu_serviceGroup3, &Menu_serviceGroup4,
                                &Menu_serviceGroup1_OFFLINE, &Menu_serviceGroup2_OFFLINE, &Menu_serviceGroup3_OFFLINE,
                                &Menu_serviceGroup4_OFFLINE})
        w.add(*r);
}
