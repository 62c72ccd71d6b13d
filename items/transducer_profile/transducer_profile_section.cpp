// The profile transducer block (transducer_block_1), with the collection phy
// and the block items the manufacturer views address.
#include "transducer_profile/transducer_profile_section.h"

void registerTransducerProfileSection(AttributeTableWriter& w)
{
    registerTransducerProfileHeader(w);
    registerTransducerProfileMeasurement(w);
    registerTransducerProfileProcessValues(w);
    registerTransducerProfileMenus(w);
    registerTransducerProfileRelations(w);
}
