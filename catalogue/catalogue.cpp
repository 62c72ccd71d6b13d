/*
 * Hands out the eight catalogue lists as spans and answers lookups by id and by name through one
 * index, which is built from all the lists on the first lookup. The index is a function-local
 * static, so it is built only once, its construction is thread-safe, and every later lookup reads
 * it without changing it.
 */
#include "catalogue.h"

#include <array>
#include <string>
#include <unordered_map>

#include "catalogue_lists.h"

namespace catalogue {

std::span<const CatalogueItem> blocks() { return {kCatalogueBlocks, kCatalogueBlockCount}; }
std::span<const CatalogueItem> arrays() { return {kCatalogueArrays, kCatalogueArrayCount}; }
std::span<const CatalogueItem> variables() { return {kCatalogueVariables, kCatalogueVariableCount}; }
std::span<const CatalogueItem> commands() { return {kCatalogueCommands, kCatalogueCommandCount}; }
std::span<const CatalogueItem> menus() { return {kCatalogueMenus, kCatalogueMenuCount}; }
std::span<const CatalogueItem> methods() { return {kCatalogueMethods, kCatalogueMethodCount}; }
std::span<const CatalogueItem> collections() { return {kCatalogueCollections, kCatalogueCollectionCount}; }
std::span<const CatalogueItem> relations() { return {kCatalogueRelations, kCatalogueRelationCount}; }

namespace {

// A row whose id is at or below 0, or at or above kTableSize, gets no byId slot but is still named
// and counted. On a repeated id, the row read later takes the slot; on a repeated name, emplace
// keeps the first.
struct Index {
    std::array<const CatalogueItem*, kTableSize> byId{};
    std::unordered_map<std::string_view, const CatalogueItem*> byName;
    int count = 0;

    Index()
    {
        for (auto list : {blocks(), arrays(), variables(), commands(), menus(), methods(), collections(), relations()}) {
            for (const CatalogueItem& row : list) {
                if (row.id > 0 && row.id < kTableSize) byId[static_cast<std::size_t>(row.id)] = &row;
                byName.emplace(row.name, &row);
                ++count;
            }
        }
    }
};

const Index& index()
{
    static const Index idx;
    return idx;
}

}  // namespace

const CatalogueItem* find(DDLong id)
{
    if (id <= 0 || id >= kTableSize) return nullptr;
    return index().byId[static_cast<std::size_t>(id)];
}

const CatalogueItem* findByName(std::string_view name)
{
    const auto& m = index().byName;
    const auto it = m.find(name);
    return it == m.end() ? nullptr : it->second;
}

int kindOf(DDLong id)
{
    const CatalogueItem* row = find(id);
    return row ? row->kind : -1;
}

int itemCount() { return index().count; }

}  // namespace catalogue
