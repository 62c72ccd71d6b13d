// The per-item data-category table handed to the host.
#pragma once

#include <array>
#include <cstdint>

#include "attribute_table.h"

using DataCategoryTable = std::array<std::uint16_t, kAttributeTableSize>;

// The table; fixed, never written.
const DataCategoryTable& dataCategoryTable();
