// The item catalogue: every item's id, name and object kind, and for
// variables the type code and class mask they are defined with. Kept as data,
// one row per item, kind by kind and within each kind in increasing id order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ddsupport_api.h"
#include "item_ids.h"

struct CatalogueItem {
    DDLong id;
    const char* name;
    int kind;               // enumDDObjectKind
    int typeCode;           // variables: enumDDVariableType; -1 otherwise
    std::uint32_t classMask;  // variables: class bits 0..18; 0 otherwise
};

namespace catalogue {

constexpr DDLong kHighestId = item::kHighestId;
constexpr int kTableSize = item::kIdSpaceSize;

// The lists in the order build-all defines them.
std::span<const CatalogueItem> blocks();
std::span<const CatalogueItem> arrays();
std::span<const CatalogueItem> variables();
std::span<const CatalogueItem> commands();
std::span<const CatalogueItem> menus();
std::span<const CatalogueItem> methods();
std::span<const CatalogueItem> collections();
std::span<const CatalogueItem> relations();  // refresh (5) and unit (6) relations, in id order

// The row of an item id, or null when no item carries it.
const CatalogueItem* find(DDLong id);
// The row of an item name, or null.
const CatalogueItem* findByName(std::string_view name);
// The kind of an item id, or -1.
int kindOf(DDLong id);
// Number of items: one per row of the item list.
int itemCount();

}  // namespace catalogue
