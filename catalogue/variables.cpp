#include "catalogue_lists.h"

const CatalogueItem kCatalogueVariables[] = {
    {0, "", -1, -1, 0},  // (rows to come)
};
const std::size_t kCatalogueVariableCount = 0;
