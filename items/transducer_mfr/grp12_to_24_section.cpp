// Manufacturer transducer groups 12-14, 16 and 20-24.
#include "transducer_mfr/grp12_to_24_section.h"

// Registers the parts of the section one after another on the same writer: group 12, the four
// group-13 parts, 14, 16 and 20-24.
void registerTransducerMfrGroups12To24Section(AttributeTableWriter& w)
{
    registerGrp12SystemParameters(w);
    registerGrp13OperatingHours(w);
    registerGrp13Simulation(w);
    registerGrp13Resets(w);
    registerGrp13SystemCondition(w);
    registerGrp14VersionInfo(w);
    registerGrp16SensorParameters(w);
    registerGrp20To24ChannelService(w);
}
