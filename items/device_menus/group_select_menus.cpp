// The group selection, online and offline: the door to the manufacturer
// parameter groups. The service-analysis group is offered only with service
// or administrator access, or while an upload or download runs.
#include "device_menus/device_menus_section.h"
#include "shared/lock_rules.h"

namespace {

// One label for both records; only the id, the access value and the entry targets differ between
// online and offline.
constexpr const char* kGroupSelectLabel = "|en|> GROUP SELECT.<|de|> GRUPPENWAHL <|fr|>  FONCTIONS   <|it|> SELEZ. GRUPPO<";

// Fourteen entries in display order; only the service-analysis entry carries a guard, and the same
// kServiceAccess condition guards its offline twin.
const MenuEntry kGroupSelectEntries[] = {
    {.item = item::Menu_measVarGroup1},
    {.item = item::Menu_sysUnitGroup1},
    {.item = item::Menu_operationGroup1},
    {.item = item::Menu_displayGroup1},
    {.item = item::Menu_totPB},
    {.item = item::Menu_processVarGroup1},
    {.item = item::Menu_sysVarGroup1},
    {.item = item::Menu_sensorData1},
    {.item = item::Menu_supervisionGroup1},
    {.item = item::Menu_simSysGroup1},
    {.item = item::Menu_sensVersionGroup1},
    {.item = item::Menu_ServiceAnalysis1, .when = &kServiceAccess},
    {.item = item::Menu_AdvDiagnostic1},
    {.item = item::Menu_ampVersionGroup1},
};
const MenuRecord Menu_GroupSelect1{
    .id = item::Menu_GroupSelect1,
    .access = 0,
    .accessAfterLabel = true,
    .label = kGroupSelectLabel,
    .entries = kGroupSelectEntries};

// Mirrors kGroupSelectEntries position by position with the _OFFLINE menus; an entry added to one
// list belongs in the other at the same place.
const MenuEntry kGroupSelectOfflineEntries[] = {
    {.item = item::Menu_measVarGroup1_OFFLINE},
    {.item = item::Menu_sysUnitGroup1_OFFLINE},
    {.item = item::Menu_operationGroup1_OFFLINE},
    {.item = item::Menu_displayGroup1_OFFLINE},
    {.item = item::Menu_totPB_OFFLINE},
    {.item = item::Menu_processVarGroup1_OFFLINE},
    {.item = item::Menu_sysVarGroup1_OFFLINE},
    {.item = item::Menu_sensorData1_OFFLINE},
    {.item = item::Menu_supervisionGroup1_OFFLINE},
    {.item = item::Menu_simSysGroup1_OFFLINE},
    {.item = item::Menu_sensVersionGroup1_OFFLINE},
    {.item = item::Menu_ServiceAnalysis1_OFFLINE, .when = &kServiceAccess},
    {.item = item::Menu_AdvDiagnostic1_OFFLINE},
    {.item = item::Menu_ampVersionGroup1_OFFLINE},
};
// Same as Menu_GroupSelect1 except for the id, access 1 instead of 0 and the offline entries.
const MenuRecord Menu_GroupSelect1_OFFLINE{
    .id = item::Menu_GroupSelect1_OFFLINE,
    .access = 1,
    .accessAfterLabel = true,
    .label = kGroupSelectLabel,
    .entries = kGroupSelectOfflineEntries};

}  // namespace

// Adds only these two selection menus; the groups they list, such as Menu_totPB, are added by the
// other parts' register functions.
void registerGroupSelectMenus(AttributeTableWriter& w)
{
    w.add(Menu_GroupSelect1);
    w.add(Menu_GroupSelect1_OFFLINE);
}
