// The lists of the catalogue, one per item kind, in definition order.
#pragma once

#include <cstddef>
#include <iterator>

#include "catalogue.h"
#include "ddobjects.h"

// Declared without a bound, so code that includes this header cannot take std::size of these
// arrays. Each array is paired with a count defined beside it, and the catalogue spans are built
// from the two together.
extern const CatalogueItem kCatalogueBlocks[];
extern const std::size_t kCatalogueBlockCount;
extern const CatalogueItem kCatalogueArrays[];
extern const std::size_t kCatalogueArrayCount;
extern const CatalogueItem kCatalogueVariables[];
extern const std::size_t kCatalogueVariableCount;
extern const CatalogueItem kCatalogueCommands[];
extern const std::size_t kCatalogueCommandCount;
extern const CatalogueItem kCatalogueMenus[];
extern const std::size_t kCatalogueMenuCount;
extern const CatalogueItem kCatalogueMethods[];
extern const std::size_t kCatalogueMethodCount;
extern const CatalogueItem kCatalogueCollections[];
extern const std::size_t kCatalogueCollectionCount;
extern const CatalogueItem kCatalogueRelations[];
extern const std::size_t kCatalogueRelationCount;
