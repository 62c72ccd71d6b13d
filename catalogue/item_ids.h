// One constant per item, named after the item: `item::func1_ai_OUT` is the id
// of func1_ai_OUT. Records, rules, methods and tests refer to items by these;
// a misspelt name does not compile.
#pragma once

#include <algorithm>

#include "ddsupport_api.h"

namespace item {

#define DD_ITEM_CONSTANT(id, name) inline constexpr DDLong name = id;
#define DD_BLOCK(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_ARRAY(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_VARIABLE(id, name, typeCode, classMask) DD_ITEM_CONSTANT(id, name)
#define DD_COMMAND(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_MENU(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_METHOD(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_COLLECTION(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_REFRESH(id, name) DD_ITEM_CONSTANT(id, name)
#define DD_UNIT_RELATION(id, name) DD_ITEM_CONSTANT(id, name)
#include "items.def"
#undef DD_ITEM_CONSTANT

// The highest id an item carries. The per-item tables (definitions, attribute
// records, validity rules, data categories) hold one entry per id from 0 to it.
#define DD_ITEM_ID(id, name) id,
#define DD_BLOCK(id, name) DD_ITEM_ID(id, name)
#define DD_ARRAY(id, name) DD_ITEM_ID(id, name)
#define DD_VARIABLE(id, name, typeCode, classMask) DD_ITEM_ID(id, name)
#define DD_COMMAND(id, name) DD_ITEM_ID(id, name)
#define DD_MENU(id, name) DD_ITEM_ID(id, name)
#define DD_METHOD(id, name) DD_ITEM_ID(id, name)
#define DD_COLLECTION(id, name) DD_ITEM_ID(id, name)
#define DD_REFRESH(id, name) DD_ITEM_ID(id, name)
#define DD_UNIT_RELATION(id, name) DD_ITEM_ID(id, name)
inline constexpr DDLong kHighestId = std::max({
#include "items.def"
});
#undef DD_ITEM_ID
inline constexpr int kIdSpaceSize = static_cast<int>(kHighestId) + 1;

}  // namespace item
