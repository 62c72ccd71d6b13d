// The sections of item records. Each section registers its records with one
// line here.
#include "item_sections.h"

const SectionRegistrar kItemSections[] = {
    nullptr,
};
const std::size_t kItemSectionCount = 0;
