// The manufacturer views of the blocks: the physical-block view, the four
// analog-input views and the two totalizer views. Each registers its records
// with one line in items/sections.cpp.
#pragma once

#include "attribute_table.h"

void registerViewsPhysicalBlock(AttributeTableWriter& w);
void registerViewsAnalogInput(AttributeTableWriter& w);
void registerViewsTotalizer(AttributeTableWriter& w);
