// The identification and physical-block section: each file registers its
// records with one of these functions; registerPhysicalBlockSection calls them all.
#pragma once

#include "attribute_table.h"

void registerPhysicalBlockIdentification(AttributeTableWriter& w);
void registerPhysicalBlockHeader(AttributeTableWriter& w);
void registerPhysicalBlockModesAndDiagnosis(AttributeTableWriter& w);
void registerPhysicalBlockDeviceData(AttributeTableWriter& w);
void registerPhysicalBlockCommands(AttributeTableWriter& w);
void registerPhysicalBlockMenus(AttributeTableWriter& w);
void registerPhysicalBlockMethodsAndBlock(AttributeTableWriter& w);

// Registers every item with an id from 1 to 119.
void registerPhysicalBlockSection(AttributeTableWriter& w);
