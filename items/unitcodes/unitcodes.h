// The unit-code selection variables (items of transducer groups 1, 7, 9, 11,
// 13, 15, 16 and 20 to 23).
#pragma once

#include "attribute_table.h"

// The section's registration (listed in items/sections.cpp).
void registerUnitCodesSection(AttributeTableWriter& w);
