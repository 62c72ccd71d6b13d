// The profile menus: the device page with its tabs, online and offline, the
// output tab chosen by the identification-number selector; and the profile
// data menu over the view blocks.
#include "device_menus/device_menus_section.h"
#include "shared/ident_number_selector.h"

namespace {

constexpr const char* kProfileLabel = "|en|Ultrasonic Flowmeter|de|Ultraschall Durchflußmeßeinrichtung|fr|Dispositif de mesure du débit ultra-sons|it|Misuratore di portata ultrasuoni|es|Caudalímetro ultrasonidos";

// The manufacturer's output tab with the manufacturer's identification
// number, the profile's otherwise. The certificates tab has only its online
// member.
const MenuEntry kProfileEntries[] = {
    {.item = item::Tab_s_ident_Online},
    {.item = item::Tab_s_input_Online},
    {.item = item::Tab_s_output_manu_Online, .when = &kManufacturerIdentNumber,
     .elseItem = item::Tab_s_output_profile_Online},
    {.item = item::Tab_s_certificates_Online},
};
const MenuRecord Menu_Profile{
    .id = item::Menu_Profile,
    .access = 0,
    .accessAfterLabel = true,
    .label = kProfileLabel,
    .entries = kProfileEntries};

const MenuEntry kProfileOfflineEntries[] = {
    {.item = item::Tab_s_ident_Offline},
    {.item = item::Tab_s_input_OFFLINE},
    {.item = item::Tab_s_output_manu_OFFLINE, .when = &kManufacturerIdentNumber,
     .elseItem = item::Tab_s_output_profile_OFFLINE},
    {.item = item::Tab_s_certificates_Online},
};
const MenuRecord Menu_Profile_OFFLINE{
    .id = item::Menu_Profile_OFFLINE,
    .access = 1,
    .accessAfterLabel = true,
    .label = kProfileLabel,
    .entries = kProfileOfflineEntries};

// The view block menus.
const MenuEntry kProfileOrigEntries[] = {
    {.item = item::AI1},
    {.item = item::AI2},
    {.item = item::AI3},
    {.item = item::AI4},
    {.item = item::TOT1},
    {.item = item::TOT2},
    {.item = item::TRD1},
    {.item = item::PHY1},
};
const MenuRecord Menu_Profile_orig{
    .id = item::Menu_Profile_orig, .label = "PROFILE DATA", .entries = kProfileOrigEntries};

}  // namespace

void registerProfileMenus(AttributeTableWriter& w)
{
    w.add(Menu_Profile_orig);
    w.add(Menu_Profile);
    w.add(Menu_Profile_OFFLINE);
}
