// The catalogue tables, one per item kind, made from the item list.
#include "catalogue_lists.h"

#include "item_codes.h"

// Each table below defines only the macro for its own kind and then includes items.def, so the one
// item list yields, table by table, the rows of that kind in items.def order. #name turns the bare
// item name into the row's string, the same token that item_ids.h turns into a constant.
#define DD_ROW(id, name, kind, typeCode, classMask) {id, #name, kind, typeCode, classMask},

const CatalogueItem kCatalogueBlocks[] = {
#define DD_BLOCK(id, name) DD_ROW(id, name, DD_OBJ_BLOCK, -1, 0)
#include "items.def"
};
const CatalogueItem kCatalogueArrays[] = {
#define DD_ARRAY(id, name) DD_ROW(id, name, DD_OBJ_ARRAY, -1, 0)
#include "items.def"
};
// The type token is looked up as a TypeCode enumerator and stored as its int, so a type code that
// TypeCode lacks fails to compile; the class mask passes through as written.
const CatalogueItem kCatalogueVariables[] = {
#define DD_VARIABLE(id, name, typeCode, classMask) \
    DD_ROW(id, name, DD_OBJ_VARIABLE, static_cast<int>(TypeCode::typeCode), classMask)
#include "items.def"
};
const CatalogueItem kCatalogueCommands[] = {
#define DD_COMMAND(id, name) DD_ROW(id, name, DD_OBJ_COMMAND, -1, 0)
#include "items.def"
};
const CatalogueItem kCatalogueMenus[] = {
#define DD_MENU(id, name) DD_ROW(id, name, DD_OBJ_MENU, -1, 0)
#include "items.def"
};
const CatalogueItem kCatalogueMethods[] = {
#define DD_METHOD(id, name) DD_ROW(id, name, DD_OBJ_METHOD, -1, 0)
#include "items.def"
};
const CatalogueItem kCatalogueCollections[] = {
#define DD_COLLECTION(id, name) DD_ROW(id, name, DD_OBJ_COLLECTION, -1, 0)
#include "items.def"
};
const CatalogueItem kCatalogueRelations[] = {
#define DD_REFRESH(id, name) DD_ROW(id, name, DD_OBJ_REFRESH, -1, 0)
#define DD_UNIT_RELATION(id, name) DD_ROW(id, name, DD_OBJ_UNIT, -1, 0)
#include "items.def"
};

#undef DD_ROW

const std::size_t kCatalogueBlockCount = std::size(kCatalogueBlocks);
const std::size_t kCatalogueArrayCount = std::size(kCatalogueArrays);
const std::size_t kCatalogueVariableCount = std::size(kCatalogueVariables);
const std::size_t kCatalogueCommandCount = std::size(kCatalogueCommands);
const std::size_t kCatalogueMenuCount = std::size(kCatalogueMenus);
const std::size_t kCatalogueMethodCount = std::size(kCatalogueMethods);
const std::size_t kCatalogueCollectionCount = std::size(kCatalogueCollections);
const std::size_t kCatalogueRelationCount = std::size(kCatalogueRelations);

// These checks pin the row count of each table at compile time, so adding an item to items.def or
// removing one stops the build until the matching count here is changed.
static_assert(std::size(kCatalogueBlocks) == 16);
static_assert(std::size(kCatalogueArrays) == 1);
static_assert(std::size(kCatalogueVariables) == 1401);
static_assert(std::size(kCatalogueCommands) == 1194);
static_assert(std::size(kCatalogueMenus) == 314);
static_assert(std::size(kCatalogueMethods) == 28);
static_assert(std::size(kCatalogueCollections) == 10);
static_assert(std::size(kCatalogueRelations) == 37);
