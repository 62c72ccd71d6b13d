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
void registerUploadDownloadLists(AttributeTableWriter& w);
void registerTransducerMfrCommands(AttributeTableWriter& w);
void registerTransducerMfrGroups1To11(AttributeTableWriter& w);
void registerTransducerMfrGroups12To24(AttributeTableWriter& w);
void registerTransducerMfrGroup15(AttributeTableWriter& w);
void registerTotalizer2(AttributeTableWriter& w);
void registerUnitCodes(AttributeTableWriter& w);
void registerDeviceMenus(AttributeTableWriter& w);
void registerViewsPhysicalBlock(AttributeTableWriter& w);
void registerViewsAnalogInput(AttributeTableWriter& w);
void registerViewsTotalizer(AttributeTableWriter& w);

const SectionRegistrar kItemSections[] = {
    registerPhysicalBlock,
    registerTransducerProfile,
    registerTotalizer1,
    registerAiBlock1,
    registerTransducerMfrCommands,
    registerTransducerMfrGroups1To11,
    registerAiBlocks2To4,
    registerUploadDownloadLists,
    registerTransducerMfrGroups12To24,
    registerTransducerMfrGroup15,
    registerTotalizer2,
    registerUnitCodes,
    registerDeviceMenus,
    registerViewCommands,
    registerViewMenus,
    registerViewDiagnosisAndHealth,
    registerViewsPhysicalBlock,
    registerViewsAnalogInput,
    registerViewsTotalizer,
};
const std::size_t kItemSectionCount = std::size(kItemSections);
