// The sections of item records, listed in items/sections.cpp.
#pragma once

#include <cstddef>

#include "attribute_table.h"

extern const SectionRegistrar kItemSections[];
extern const std::size_t kItemSectionCount;
