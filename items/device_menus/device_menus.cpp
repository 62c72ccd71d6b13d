/*
 * Registers the device-menu records by calling each part's register function in turn, with the
 * same list and order as registerDeviceMenusSection.
 */
#include "device_menus/device_menus.h"

void registerDeviceMenus(AttributeTableWriter& w)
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
