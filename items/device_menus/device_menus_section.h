// The device-level menus and what stands beside them: the root menus, the
// group and parameter menus with their offline twins, the observe, profile
// and tab menus, the late refresh and unit relations, the upload and online
// flags, the method items of the transfers and of the offline channel change,
// the bus-slave parameters and the channel module setup. Each file registers
// its own group of records with one of these functions;
// registerDeviceMenusSection calls them all.
#pragma once

#include "fillers.h"

void registerDeviceMenusSection(AttributeTableWriter& w);

void registerRootMenus(AttributeTableWriter& w);
void registerTransferStateAndMethods(AttributeTableWriter& w);
void registerGroupSelectMenus(AttributeTableWriter& w);
void registerSetupGroupMenus(AttributeTableWriter& w);
void registerSensorGroupMenus(AttributeTableWriter& w);
void registerAdvDiagnosticMenus(AttributeTableWriter& w);
void registerAiTotalizerGroupMenus(AttributeTableWriter& w);
void registerObserveMenus(AttributeTableWriter& w);
void registerProfileMenus(AttributeTableWriter& w);
void registerTabMenus(AttributeTableWriter& w);
void registerLateRelations(AttributeTableWriter& w);
void registerBusSlaveParameters(AttributeTableWriter& w);
void registerChannelModuleSetup(AttributeTableWriter& w);
