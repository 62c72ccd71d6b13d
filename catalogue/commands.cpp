#include "catalogue_lists.h"

const CatalogueItem kCatalogueCommands[] = {
    {0, "", -1, -1, 0},  // (rows to come)
};
const std::size_t kCatalogueCommandCount = 0;
