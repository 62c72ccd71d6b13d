// Physical block and identification: the menus (pages, tabs and dialogs) with
// their fixed entries.
#include "fillers.h"
#include "physical_block/physical_block.h"

namespace {

const MenuEntry kPageDiagnosisPhysBlockEntries[] = {
    {.item = 42},  // phys_blk_object
    {.item = 43},  // phys_blk_parent_class
    {.item = 44},  // phys_blk_class
    {.item = 45},  // phys_blk_dd_reference
    {.item = 46},  // phys_blk_dd_rev
    {.item = 47},  // phys_blk_profile
    {.item = 48},  // phys_blk_profile_rev
    {.item = 53},  // phys_st_rev
    {.item = 58},  // phys_actual_mode
};
const MenuRecord Page_diagnosis_phys_block{
    .id = 14,
    .name = "Page_diagnosis_phys_block",
    .access = 1,
    .label = "Physical Block"
             "  |de|Physical Block"
             "  |fr|Bloc physique"
             "  |it|Blocco fisico"
             "  |es|Bloque físico",
    .entries = kPageDiagnosisPhysBlockEntries};

const MenuEntry kOnlineDialogResetEntries[] = {
    {.item = 16},  // Page_reset
};
const MenuRecord OnlineDialog_reset{
    .id = 15,
    .name = "OnlineDialog_reset",
    .access = 1,
    .label = "Master Reset"
             "  |de|Rücksetzen"
             "  |fr|Remise à zéro"
             "  |it|Reset"
             "  |es|Reset maestro",
    .help = "Commands the field device electronics to reset."
            "  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik."
            "  |fr|Commande la remise à zéro du système électronique de l'appareil de terrain."
            "  |it|Genera un reset della parte elettronica degli apparecchi di campo."
            "  |es|Efectúa un reset de la electrónica del aparato de campo.",
    .entries = kOnlineDialogResetEntries};

const MenuEntry kPageResetEntries[] = {
    {.item = 70},  // phys_diagnosis
    {.item = 17},  // method_phys_factory_reset_params
    {.item = 18},  // method_phys_factory_reset_warm
    {.item = 19},  // method_phys_factory_reset_address
};
const MenuRecord Page_reset{
    .id = 16,
    .name = "Page_reset",
    .access = 1,
    .label = "Master Reset"
             "  |de|Rücksetzen"
             "  |fr|Remise à zéro"
             "  |it|Reset"
             "  |es|Reset maestro",
    .help = "Commands the field device electronics to reset."
            "  |de|Bewirkt ein Rücksetzen der Feldgeräte-Elektronik."
            "  |fr|Commande la remise à zéro du système électronique de l'appareil de terrain."
            "  |it|Genera un reset della parte elettronica degli apparecchi di campo."
            "  |es|Efectúa un reset de la electrónica del aparato de campo.",
    .entries = kPageResetEntries};

const MenuEntry kTabSIdentEntries[] = {
    {.item = 22},  // Tab_s_ident_opunit
    {.item = 37},  // Tab_s_ident_device
};
const MenuRecord Tab_s_ident{
    .id = 21,
    .name = "Tab_s_ident",
    .access = 1,
    .label = "Identification"
             "  |de|Identifikation"
             "  |fr|Identification"
             "  |it|Identificazione"
             "  |es|Identificación",
    .entries = kTabSIdentEntries};

const MenuEntry kTabSIdentOpunitEntries[] = {
    {.item = 54},  // phys_tag_desc
    {.item = 77},  // phys_descriptor
    {.item = 78},  // phys_message
};
const MenuRecord Tab_s_ident_opunit{
    .id = 22,
    .name = "Tab_s_ident_opunit",
    .access = 1,
    .label = "Operation Unit"
             "  |de|Betriebseinheit"
             "  |fr|Unité de commande"
             "  |it|Unità operativa"
             "  |es|Unidad operativa",
    .entries = kTabSIdentOpunitEntries};

const MenuEntry kTabMIdentEntries[] = {
    {.item = 24},  // Tab_m_ident_opunit
    {.item = 38},  // Tab_m_ident_device
};
const MenuRecord Tab_m_ident{
    .id = 23,
    .name = "Tab_m_ident",
    .access = 1,
    .label = "Identification"
             "  |de|Identifikation"
             "  |fr|Identification"
             "  |it|Identificazione"
             "  |es|Identificación",
    .entries = kTabMIdentEntries};

const MenuEntry kTabMIdentOpunitEntries[] = {
    {.item = 54, .qualify = Qualify::Always},  // phys_tag_desc
    {.item = 77},  // phys_descriptor
    {.item = 78},  // phys_message
};
const MenuRecord Tab_m_ident_opunit{
    .id = 24,
    .name = "Tab_m_ident_opunit",
    .access = 1,
    .label = "Operation Unit"
             "  |de|Betriebseinheit"
             "  |fr|Unité de commande"
             "  |it|Unità operativa"
             "  |es|Unidad operativa",
    .entries = kTabMIdentOpunitEntries};

const MenuEntry kTabSCertificatesEntries[] = {
    {.item = 74, .qualify = Qualify::Always},  // phys_device_certification
};
const MenuRecord Tab_s_certificates{
    .id = 25,
    .name = "Tab_s_certificates",
    .access = 1,
    .label = "Certificates and Approvals"
             "  |de|Zertifikate und Zulassungen"
             "  |fr|Certificats et homologations"
             "  |it|Certificati e omologazioni"
             "  |es|Certificados y homologaciones",
    .entries = kTabSCertificatesEntries};

const MenuEntry kPageDiagnosisGeneralEntries[] = {
    {.item = 54, .qualify = Qualify::Always},  // phys_tag_desc
    {.item = 67},  // phys_device_man_id
    {.item = 68},  // phys_device_id
    {.item = 69},  // phys_device_ser_num
    {.item = 65},  // phys_software_rev
    {.item = 66},  // phys_hardware_rev
    {.item = 79, .qualify = Qualify::Always},  // phys_install_date
    {.item = 75, .qualify = Qualify::Always},  // phys_write_locking
    {.item = 70},  // phys_diagnosis
};
const MenuRecord Page_diagnosis_general{
    .id = 36,
    .name = "Page_diagnosis_general",
    .access = 1,
    .label = "General"
             "  |de|Allgemein"
             "  |fr|Général"
             "  |it|Generale"
             "  |es|General",
    .entries = kPageDiagnosisGeneralEntries};

const MenuEntry kTabSIdentDeviceEntries[] = {
    {.item = 67},  // phys_device_man_id
    {.item = 68},  // phys_device_id
    {.item = 69},  // phys_device_ser_num
    {.item = 65},  // phys_software_rev
    {.item = 66},  // phys_hardware_rev
    {.item = 48},  // phys_blk_profile_rev
    {.item = 53},  // phys_st_rev
    {.item = 81},  // phys_ident_number
    {.item = 79},  // phys_install_date
};
const MenuRecord Tab_s_ident_device{
    .id = 37,
    .name = "Tab_s_ident_device",
    .access = 1,
    .label = "Device"
             "  |de|Gerät"
             "  |fr|Appareil"
             "  |it|Dispositivo"
             "  |es|Aparato",
    .entries = kTabSIdentDeviceEntries};

const MenuEntry kTabMIdentDeviceEntries[] = {
    {.item = 67},  // phys_device_man_id
    {.item = 68},  // phys_device_id
    {.item = 69},  // phys_device_ser_num
    {.item = 65},  // phys_software_rev
    {.item = 66},  // phys_hardware_rev
    {.item = 48},  // phys_blk_profile_rev
    {.item = 53},  // phys_st_rev
    {.item = 81, .qualify = Qualify::Always},  // phys_ident_number
    {.item = 79, .qualify = Qualify::Always},  // phys_install_date
};
const MenuRecord Tab_m_ident_device{
    .id = 38,
    .name = "Tab_m_ident_device",
    .access = 1,
    .label = "Device"
             "  |de|Gerät"
             "  |fr|Appareil"
             "  |it|Dispositivo"
             "  |es|Aparato",
    .entries = kTabMIdentDeviceEntries};

const MenuEntry kOnlineDialogWriteLockingEntries[] = {
    {.item = 75},  // phys_write_locking
    {.item = 82},  // phys_hw_write_protection
};
const MenuRecord OnlineDialog_write_locking{
    .id = 39,
    .name = "OnlineDialog_write_locking",
    .access = 1,
    .label = "Write Locking"
             "  |de|Schreibverriegelung"
             "  |fr|Verrouillage de sécurité"
             "  |it|Chiusura di sicurezza"
             "  |es|Cierre de seguridad",
    .help = "Storage location for a password used by the host software to check   if the device parameters are accessible."
            "  |de|Speicherstelle für ein Paßwort zur Verwendung für den Host, dient   zur Überprüfung der Zugriffsrechte."
            "  |fr|Emplacement de mémoire pour le mot de passe utilisé par le logiciel   hôte pour vérifier les droits d'accès."
            "  |it|Luogo di memoria per una parola d'ordine per l'uso in un host, serve   per il controllo dei diritti di accesso."
            "  |es|Posición de memoria para una contraseña destinada al host; sirve   para verificar los derechos de acceso. ",
    .entries = kOnlineDialogWriteLockingEntries};

}  // namespace

void registerPhysicalBlockMenus(AttributeTableWriter& w)
{
    w.add(Page_diagnosis_phys_block);
    w.add(OnlineDialog_reset);
    w.add(Page_reset);
    w.add(Tab_s_ident);
    w.add(Tab_s_ident_opunit);
    w.add(Tab_m_ident);
    w.add(Tab_m_ident_opunit);
    w.add(Tab_s_certificates);
    w.add(Page_diagnosis_general);
    w.add(Tab_s_ident_device);
    w.add(Tab_m_ident_device);
    w.add(OnlineDialog_write_locking);
}
