// The sections of item records. Each section registers its records with one
// line here, through its registrar register<Name>Section. A section whose
// records stand in several files lists its parts in a file *_section.cpp, which
// calls the part registrars its *_section.h declares (a section made by one
// description from the data of several blocks calls the description's
// registration once per block); a section of one file registers at that
// file's end. The table refuses a second record for an id, so the order of the
// lines does not matter.
#include <iterator>

#include "item_sections.h"

void registerPhysicalBlockSection(AttributeTableWriter& w);
void registerTransducerProfileSection(AttributeTableWriter& w);
void registerAiBlocksSection(AttributeTableWriter& w);
void registerTotalizerBlocksSection(AttributeTableWriter& w);
void registerTransducerMfrCommandsSection(AttributeTableWriter& w);
void registerTransducerMfrGroups1To11Section(AttributeTableWriter& w);
void registerTransducerMfrGroups12To24Section(AttributeTableWriter& w);
void registerTransducerMfrGroup15Section(AttributeTableWriter& w);
void registerUnitCodesSection(AttributeTableWriter& w);
void registerDeviceMenusSection(AttributeTableWriter& w);
void registerUploadDownloadListsSection(AttributeTableWriter& w);
void registerPhysicalBlockViewSection(AttributeTableWriter& w);
void registerAiViewsSection(AttributeTableWriter& w);
void registerTotalizerViewsSection(AttributeTableWriter& w);
void registerViewCommandsSection(AttributeTableWriter& w);
void registerViewMenusSection(AttributeTableWriter& w);
void registerDiagnosisAndHealthSection(AttributeTableWriter& w);

const SectionRegistrar kItemSections[] = {
    registerPhysicalBlockSection,
    registerTransducerProfileSection,
    registerAiBlocksSection,
    registerTotalizerBlocksSection,
    registerTransducerMfrCommandsSection,
    registerTransducerMfrGroups1To11Section,
    registerTransducerMfrGroups12To24Section,
    registerTransducerMfrGroup15Section,
    registerUnitCodesSection,
    registerDeviceMenusSection,
    registerUploadDownloadListsSection,
    registerPhysicalBlockViewSection,
    registerAiViewsSection,
    registerTotalizerViewsSection,
    registerViewCommandsSection,
    registerViewMenusSection,
    registerDiagnosisAndHealthSection,
};
const std::size_t kItemSectionCount = std::size(kItemSections);
