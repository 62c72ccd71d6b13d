#include "catalogue_lists.h"

const CatalogueItem kCatalogueMenus[] = {
    {0, "", -1, -1, 0},  // (rows to come)
};
const std::size_t kCatalogueMenuCount = 0;
