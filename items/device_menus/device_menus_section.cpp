// The device menus and what stands beside them, part by part.
#include "device_menus/device_menus_section.h"

void registerDeviceMenusSection(AttributeTableWriter& w)
{
    registerRootMenus(w);
    registerTransferStateAndMethods(w);
    registerGroupSelectMenus(w);
    registerSetupGroupMenus(w);
    registerSensorGroupMenus(w);
    registerAdvDiagnosticMenus(w);
    registerAiTotalizerGroupMenus(w);
    registerObserveMenus(w);
    registerProfileMenus(w);
    registerTabMenus(w);
    registerLateRelations(w);
    registerBusSlaveParameters(w);
    registerChannelModuleSetup(w);
}
