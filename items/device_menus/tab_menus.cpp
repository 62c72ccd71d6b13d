// The tabs of the device page: identification (with its operation-unit and
// device tabs), input, output (the manufacturer's with every block, the
// profile's with the first analog-input block and totalizer) and
// certificates, online and offline.
#include "device_menus/device_menus_section.h"
#include "shared/lock_rules.h"

namespace {

constexpr const char* kIdentLabel = "|en|Identification|de|Identifikation|fr|Identification|it|Identificazione|es|Identificación";
// The online identification tab lists no parameters of its own, only the two online sub-tabs,
// operation unit first and device second. Both sub-tab records are defined below and registered in
// the same loop as this one.
const MenuEntry kIdentEntries[] = {
    {.item = item::Tab_s_ident_opunit_Online},
    {.item = item::Tab_s_ident_device_Online},
};
// The online and offline identification records differ only in id and entry array. Both take the
// shared label above.
const MenuRecord Tab_s_ident_Online{.id = item::Tab_s_ident_Online, .label = kIdentLabel, .entries = kIdentEntries};
// The offline tab mirrors the online one entry for entry, but names the offline sub-tabs. An
// offline identification page therefore leads only to offline records.
const MenuEntry kIdentOfflineEntries[] = {
    {.item = item::Tab_s_ident_opunit_Offline},
    {.item = item::Tab_s_ident_device_Offline},
};
const MenuRecord Tab_s_ident_Offline{
    .id = item::Tab_s_ident_Offline, .label = kIdentLabel, .entries = kIdentOfflineEntries};

// The operation unit: all three entries qualified while the device is locked
// (one read of the lock decides them); online and offline the same.
constexpr const char* kOpunitLabel = "|en|Operation Unit|de|Betriebseinheit|fr|Unité de commande|it|Unità operativa|es|Unidad operativa";
// One array serves both operation-unit records, so an entry or qualifier changed here changes the
// online and the offline tab together.
const MenuEntry kOpunitEntries[] = {
    {.item = item::phys_tag_desc, .qualify = Qualify::WhenLocked},
    {.item = item::PHY1_DESCRIPTOR, .qualify = Qualify::WhenLocked},
    {.item = item::PHY1_DEVICE_MESSAGE, .qualify = Qualify::WhenLocked},
};
// The record holds the address of the shared lock rule, not a copy. The two operation-unit records
// are the only ones in this file that set unlockedWhen.
const MenuRecord Tab_s_ident_opunit_Online{
    .id = item::Tab_s_ident_opunit_Online,
    .label = kOpunitLabel,
    .unlockedWhen = &kLockRule,
    .entries = kOpunitEntries};
// This record is identical to the online one apart from its id: same label, same entries, same
// lock rule.
const MenuRecord Tab_s_ident_opunit_Offline{
    .id = item::Tab_s_ident_opunit_Offline,
    .label = kOpunitLabel,
    .unlockedWhen = &kLockRule,
    .entries = kOpunitEntries};

constexpr const char* kDeviceLabel = "|en|Device|de|Gerät|fr|Appareil|it|Dispositivo|es|Aparato";
// These are eleven device parameters in display order. In this online list no entry sets a qualify
// field, so each takes that field's default.
const MenuEntry kDeviceEntries[] = {
    {.item = item::PHY1_DEVICE_MAN_ID},
    {.item = item::PHY1_DEVICE_ID},
    {.item = item::PHY1_DEVICE_SER_NUM},
    {.item = item::PHY1_SOFTWARE_REVISION},
    {.item = item::PHY1_HARDWARE_REVISION},
    {.item = item::PHY1_PHY_PROFILE_REVISION},
    {.item = item::PHY1_ST_REV},
    {.item = item::PHY1_PHY_IDENTNUMBER},
    {.item = item::PHY1_DEVICE_INSTAL_DATE},
    {.item = item::PHY1_IDENT_NUMBER_SELECTOR},
    {.item = item::PHY1_PHY_SET_UNIT_TO_BUS_ONLINE},
};
// The online device tab takes the device label and the unqualified online list above.
const MenuRecord Tab_s_ident_device_Online{
    .id = item::Tab_s_ident_device_Online, .label = kDeviceLabel, .entries = kDeviceEntries};
// Offline: the selector qualified, and the offline set-unit-to-bus.
const MenuEntry kDeviceOfflineEntries[] = {
    {.item = item::PHY1_DEVICE_MAN_ID},
    {.item = item::PHY1_DEVICE_ID},
    {.item = item::PHY1_DEVICE_SER_NUM},
    {.item = item::PHY1_SOFTWARE_REVISION},
    {.item = item::PHY1_HARDWARE_REVISION},
    {.item = item::PHY1_PHY_PROFILE_REVISION},
    {.item = item::PHY1_ST_REV},
    {.item = item::PHY1_PHY_IDENTNUMBER},
    {.item = item::PHY1_DEVICE_INSTAL_DATE},
    {.item = item::PHY1_IDENT_NUMBER_SELECTOR, .qualify = Qualify::Always},
    {.item = item::PHY1_PHY_SET_UNIT_TO_BUS_OFFLINE},
};
// The offline device tab shares the label with its online twin; its entry list differs only in its
// last two entries.
const MenuRecord Tab_s_ident_device_Offline{
    .id = item::Tab_s_ident_device_Offline, .label = kDeviceLabel, .entries = kDeviceOfflineEntries};

constexpr const char* kInputLabel = "|en|Input|de|Eingang|fr|Entrée|it|Ingresso|es|Entrada";
// The input tab has a single entry, the ultrasonic flow menu; the offline record swaps in that
// menu's offline counterpart.
const MenuEntry kInputEntries[] = {{.item = item::MENU_trans1_flow_ultrasonic}};
const MenuRecord Tab_s_input_Online{.id = item::Tab_s_input_Online, .label = kInputLabel, .entries = kInputEntries};
const MenuEntry kInputOfflineEntries[] = {{.item = item::MENU_trans1_flow_ultrasonic_OFFLINE}};
const MenuRecord Tab_s_input_OFFLINE{
    .id = item::Tab_s_input_OFFLINE, .label = kInputLabel, .entries = kInputOfflineEntries};

// Both pairs of output tabs carry one label.
constexpr const char* kOutputLabel = "|en|Output|de|Ausgang|fr|Sortie|it|Uscita|es|Salida";
// The manufacturer's output tab lists all four analog-input menus followed by both totalizer
// menus.
const MenuEntry kOutputManuEntries[] = {
    {.item = item::MENU_func1_ai},
    {.item = item::MENU_func2_ai},
    {.item = item::MENU_func3_ai},
    {.item = item::MENU_func4_ai},
    {.item = item::MENU_func1_tot},
    {.item = item::MENU_func2_tot},
};
const MenuRecord Tab_s_output_manu_Online{
    .id = item::Tab_s_output_manu_Online, .label = kOutputLabel, .entries = kOutputManuEntries};
// These are the same six menus in the same order, each replaced by its offline menu.
const MenuEntry kOutputManuOfflineEntries[] = {
    {.item = item::MENU_func1_ai_OFFLINE},
    {.item = item::MENU_func2_ai_OFFLINE},
    {.item = item::MENU_func3_ai_OFFLINE},
    {.item = item::MENU_func4_ai_OFFLINE},
    {.item = item::MENU_func1_tot_OFFLINE},
    {.item = item::MENU_func2_tot_OFFLINE},
};
const MenuRecord Tab_s_output_manu_OFFLINE{
    .id = item::Tab_s_output_manu_OFFLINE, .label = kOutputLabel, .entries = kOutputManuOfflineEntries};
// The profile's output tab is a subset of the manufacturer's: only the first analog-input and the
// first totalizer menu.
const MenuEntry kOutputProfileEntries[] = {
    {.item = item::MENU_func1_ai},
    {.item = item::MENU_func1_tot},
};
const MenuRecord Tab_s_output_profile_Online{
    .id = item::Tab_s_output_profile_Online, .label = kOutputLabel, .entries = kOutputProfileEntries};
const MenuEntry kOutputProfileOfflineEntries[] = {
    {.item = item::MENU_func1_ai_OFFLINE},
    {.item = item::MENU_func1_tot_OFFLINE},
};
const MenuRecord Tab_s_output_profile_OFFLINE{
    .id = item::Tab_s_output_profile_OFFLINE, .label = kOutputLabel, .entries = kOutputProfileOfflineEntries};

// The certificates tab has a single entry and, unlike every other tab in this file, only an online
// record.
const MenuEntry kCertificatesEntries[] = {{.item = item::PHY1_DEVICE_CERTIFICATION}};
const MenuRecord Tab_s_certificates_Online{
    .id = item::Tab_s_certificates_Online,
    .label = "|en|Certificates and Approvals|de|Zertifikate und Zulassungen|fr|Certificats et homologations|it|Certificati e omologazioni|es|Certificados y homologaciones",
    .entries = kCertificatesEntries};

}  // namespace

// Adds each tab record to the writer. A record defined above but left out of the list below is
// never registered.
void registerTabMenus(AttributeTableWriter& w)
{
    // The braced list holds thirteen record pointers, visited in the order written: each online
    // record directly before its offline twin, with certificates last.
    for (const MenuRecord* r :
         {&Tab_s_ident_Online, &Tab_s_ident_Offline, &Tab_s_ident_opunit_Online, &Tab_s_ident_opunit_Offline,
          &Tab_s_ident_device_Online, &Tab_s_ident_device_Offline, &Tab_s_input_Online, &Tab_s_input_OFFLINE,
          &Tab_s_output_manu_Online, &Tab_s_output_manu_OFFLINE, &Tab_s_output_profile_Online,
          &Tab_s_output_profile_OFFLINE, &Tab_s_certificates_Online})
        w.add(*r);
}
