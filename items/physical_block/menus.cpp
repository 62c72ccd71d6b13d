// Physical block and identification: the menus (pages, tabs and dialogs) with
// their fixed entries.
#include "fillers.h"
#include "physical_block/physical_block_section.h"

namespace {

// Nine physical block header entries, from phys_blk_object through phys_actual_mode. None sets
// qualify, unlike several entries on the identification tabs.
const MenuEntry kPageDiagnosisPhysBlockEntries[] = {
    {.item = item::phys_blk_object},
    {.item = item::phys_blk_parent_class},
    {.item = item::phys_blk_class},
    {.item = item::phys_blk_dd_reference},
    {.item = item::phys_blk_dd_rev},
    {.item = item::phys_blk_profile},
    {.item = item::phys_blk_profile_rev},
    {.item = item::phys_st_rev},
    {.item = item::phys_actual_mode},
};
// Each label and help here holds five languages, each marked by a |xx| tag inside one concatenated
// literal. Every menu in this file sets access to 1.
const MenuRecord Page_diagnosis_phys_block{
    .id = item::Page_diagnosis_phys_block,
    .access = 1,
    .label = "Physical Block"
             "  |de|Physical Block"
             "  |fr|Bloc physique"
             "  |it|Blocco fisico"
             "  |es|Bloque físico",
    .entries = kPageDiagnosisPhysBlockEntries};

// The dialog holds a single entry: the Page_reset menu, referred to by id.
const MenuEntry kOnlineDialogResetEntries[] = {
    {.item = item::Page_reset},
};
// It carries the same label and help text as Page_reset. The text is written out again rather than
// shared through a constant, so an edit to one leaves the other unchanged.
const MenuRecord OnlineDialog_reset{
    .id = item::OnlineDialog_reset,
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

// Device diagnosis comes first, then three reset method items whose records are added by
// registerPhysicalBlockMethodsAndBlock.
const MenuEntry kPageResetEntries[] = {
    {.item = item::phys_diagnosis},
    {.item = item::method_phys_factory_reset_params},
    {.item = item::method_phys_factory_reset_warm},
    {.item = item::method_phys_factory_reset_address},
};
const MenuRecord Page_reset{
    .id = item::Page_reset,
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

// Tab_s_ident and Tab_m_ident each nest a pair of child tabs by id, and each points at its own s_
// or m_ variant.
const MenuEntry kTabSIdentEntries[] = {
    {.item = item::Tab_s_ident_opunit},
    {.item = item::Tab_s_ident_device},
};
// Its entries are ids of child menus, and both of those children are defined further down this
// file.
const MenuRecord Tab_s_ident{
    .id = item::Tab_s_ident,
    .access = 1,
    .label = "Identification"
             "  |de|Identifikation"
             "  |fr|Identification"
             "  |it|Identificazione"
             "  |es|Identificación",
    .entries = kTabSIdentEntries};

// Tag, descriptor and message, with no qualify flag. The m_ counterpart marks phys_tag_desc as
// Qualify::Always.
const MenuEntry kTabSIdentOpunitEntries[] = {
    {.item = item::phys_tag_desc},
    {.item = item::phys_descriptor},
    {.item = item::phys_message},
};
const MenuRecord Tab_s_ident_opunit{
    .id = item::Tab_s_ident_opunit,
    .access = 1,
    .label = "Operation Unit"
             "  |de|Betriebseinheit"
             "  |fr|Unité de commande"
             "  |it|Unità operativa"
             "  |es|Unidad operativa",
    .entries = kTabSIdentOpunitEntries};

const MenuEntry kTabMIdentEntries[] = {
    {.item = item::Tab_m_ident_opunit},
    {.item = item::Tab_m_ident_device},
};
// It has the same label and shape as Tab_s_ident. The two differ only in which child tabs they
// name.
const MenuRecord Tab_m_ident{
    .id = item::Tab_m_ident,
    .access = 1,
    .label = "Identification"
             "  |de|Identifikation"
             "  |fr|Identification"
             "  |it|Identificazione"
             "  |es|Identificación",
    .entries = kTabMIdentEntries};

// The same three items as the s_ list, but here phys_tag_desc is set to Qualify::Always.
const MenuEntry kTabMIdentOpunitEntries[] = {
    {.item = item::phys_tag_desc, .qualify = Qualify::Always},
    {.item = item::phys_descriptor},
    {.item = item::phys_message},
};
const MenuRecord Tab_m_ident_opunit{
    .id = item::Tab_m_ident_opunit,
    .access = 1,
    .label = "Operation Unit"
             "  |de|Betriebseinheit"
             "  |fr|Unité de commande"
             "  |it|Unità operativa"
             "  |es|Unidad operativa",
    .entries = kTabMIdentOpunitEntries};

const MenuEntry kTabSCertificatesEntries[] = {
    {.item = item::phys_device_certification, .qualify = Qualify::Always},
};
const MenuRecord Tab_s_certificates{
    .id = item::Tab_s_certificates,
    .access = 1,
    .label = "Certificates and Approvals"
             "  |de|Zertifikate und Zulassungen"
             "  |fr|Certificats et homologations"
             "  |it|Certificati e omologazioni"
             "  |es|Certificados y homologaciones",
    .entries = kTabSCertificatesEntries};

// Three of the nine entries use Qualify::Always: the tag, the install date and the write locking.
// The device identity items between them are unqualified.
const MenuEntry kPageDiagnosisGeneralEntries[] = {
    {.item = item::phys_tag_desc, .qualify = Qualify::Always},
    {.item = item::phys_device_man_id},
    {.item = item::phys_device_id},
    {.item = item::phys_device_ser_num},
    {.item = item::phys_software_rev},
    {.item = item::phys_hardware_rev},
    {.item = item::phys_install_date, .qualify = Qualify::Always},
    {.item = item::phys_write_locking, .qualify = Qualify::Always},
    {.item = item::phys_diagnosis},
};
const MenuRecord Page_diagnosis_general{
    .id = item::Page_diagnosis_general,
    .access = 1,
    .label = "General"
             "  |de|Allgemein"
             "  |fr|Général"
             "  |it|Generale"
             "  |es|General",
    .entries = kPageDiagnosisGeneralEntries};

// Nine device identity entries with no qualify flag. The m_ list holds the same nine items in the
// same order.
const MenuEntry kTabSIdentDeviceEntries[] = {
    {.item = item::phys_device_man_id},
    {.item = item::phys_device_id},
    {.item = item::phys_device_ser_num},
    {.item = item::phys_software_rev},
    {.item = item::phys_hardware_rev},
    {.item = item::phys_blk_profile_rev},
    {.item = item::phys_st_rev},
    {.item = item::phys_ident_number},
    {.item = item::phys_install_date},
};
const MenuRecord Tab_s_ident_device{
    .id = item::Tab_s_ident_device,
    .access = 1,
    .label = "Device"
             "  |de|Gerät"
             "  |fr|Appareil"
             "  |it|Dispositivo"
             "  |es|Aparato",
    .entries = kTabSIdentDeviceEntries};

// This list matches the s_ list item for item, except that phys_ident_number and phys_install_date
// are Qualify::Always here.
const MenuEntry kTabMIdentDeviceEntries[] = {
    {.item = item::phys_device_man_id},
    {.item = item::phys_device_id},
    {.item = item::phys_device_ser_num},
    {.item = item::phys_software_rev},
    {.item = item::phys_hardware_rev},
    {.item = item::phys_blk_profile_rev},
    {.item = item::phys_st_rev},
    {.item = item::phys_ident_number, .qualify = Qualify::Always},
    {.item = item::phys_install_date, .qualify = Qualify::Always},
};
const MenuRecord Tab_m_ident_device{
    .id = item::Tab_m_ident_device,
    .access = 1,
    .label = "Device"
             "  |de|Gerät"
             "  |fr|Appareil"
             "  |it|Dispositivo"
             "  |es|Aparato",
    .entries = kTabMIdentDeviceEntries};

const MenuEntry kOnlineDialogWriteLockingEntries[] = {
    {.item = item::phys_write_locking},
    {.item = item::phys_hw_write_protection},
};
// Puts phys_write_locking and phys_hw_write_protection together in one dialog under a single label
// and help.
const MenuRecord OnlineDialog_write_locking{
    .id = item::OnlineDialog_write_locking,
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

// Adds all twelve menus, once each. The entry arrays sit in an anonymous namespace, so they are
// reachable only through these records.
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
