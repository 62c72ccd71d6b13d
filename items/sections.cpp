// The sections of item records. Each section registers its records with one
// line here.
#include <iterator>

#include "item_sections.h"

void registerTransducerProfile(AttributeTableWriter& w);
void registerTotalizer1(AttributeTableWriter& w);
void registerAiBlock1(AttributeTableWriter& w);
void registerPhysicalBlock(AttributeTableWriter& w);
void registerDeviceMenus(AttributeTableWriter& w);

const SectionRegistrar kItemSections[] = {
    registerPhysicalBlock,
    registerTransducerProfile,
    registerTotalizer1,
    registerAiBlock1,
    registerDeviceMenus,
};
const std::size_t kItemSectionCount = std::size(kItemSections);
