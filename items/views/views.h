// The manufacturer views of the blocks: the physical-block view, the four
// analog-input views and the two totalizer views. Each registers its records
// with one line in items/sections.cpp.
#pragma once

#include "attribute_table.h"

void registerPhysicalBlockViewSection(AttributeTableWriter& w);
void registerAiViewsSection(AttributeTableWriter& w);
void registerTotalizerViewsSection(AttributeTableWriter& w);
