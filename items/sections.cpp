// The sections of item records. Each section registers its records with one
// line here.
#include <iterator>

#include "item_sections.h"

void registerTransducerProfile(AttributeTableWriter& w);
void registerTotalizer1(AttributeTableWriter& w);
void registerAiBlock1(AttributeTableWriter& w);
void registerAiBlocks2To4(AttributeTableWriter& w);
void registerViewCommands(AttributeTableWriter& w);
void registerViewMenus(AttributeTableWriter& w);
void registerViewDiagnosisAndHealth(AttributeTableWriter& w);
void registerPhysicalBlock(AttributeTableWriter& w);
void registerTransducerMfrCommands(AttributeTableWriter& w);
void registerTransducerMfrGroups1To11(AttributeTableWriter& w);

const SectionRegistrar kItemSections[] = {
    registerPhysicalBlock,
    registerTransducerProfile,
    registerTotalizer1,
    registerAiBlock1,
    registerTransducerMfrCommands,
    registerTransducerMfrGroups1To11,
    registerAiBlocks2To4,
    registerViewCommands,
    registerViewMenus,
    registerViewDiagnosisAndHealth,
};
const std::size_t kItemSectionCount = std::size(kItemSections);
