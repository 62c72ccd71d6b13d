// The identification and physical-block section: every item with an id from 1
// to 119.
#include "physical_block/physical_block_section.h"

void registerPhysicalBlockSection(AttributeTableWriter& w)
{
    registerPhysicalBlockIdentification(w);
    registerPhysicalBlockMenus(w);
    registerPhysicalBlockMethodsAndBlock(w);
    registerPhysicalBlockHeader(w);
    registerPhysicalBlockModesAndDiagnosis(w);
    registerPhysicalBlockDeviceData(w);
    registerPhysicalBlockCommands(w);
}
