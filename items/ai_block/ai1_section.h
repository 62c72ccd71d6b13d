// Analog-input block 1 (items 120-255): the parts of its section.
#pragma once

#include "attribute_table.h"

void registerAi1Header(AttributeTableWriter& w);
void registerAi1Scaling(AttributeTableWriter& w);
void registerAi1Limits(AttributeTableWriter& w);
void registerAi1AlarmsAndSimulation(AttributeTableWriter& w);
void registerAi1Commands(AttributeTableWriter& w);
void registerAi1Menus(AttributeTableWriter& w);

// The whole section, as items/sections.cpp lists it.
void registerAiBlock1(AttributeTableWriter& w);
