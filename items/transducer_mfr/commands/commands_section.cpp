// The manufacturer transducer commands: the eight parts, group by group.
#include "transducer_mfr/commands/commands_section.h"

// Calls the eight table registrations in a fixed order, so the commands reach the table group by
// group: group 1, 7 to 9, 10 to 14, the three parts of 15 in rising index order, then 16 to 24.
void registerTransducerMfrCommandsSection(AttributeTableWriter& w)
{
    registerTransducerMfrCommandsGroup1Settings(w);
    registerTransducerMfrCommandsGroup1ProcessValues(w);
    registerTransducerMfrCommandsGroups7To9(w);
    registerTransducerMfrCommandsGroups10To14(w);
    registerTransducerMfrCommandsGroup15Header(w);
    registerTransducerMfrCommandsGroup15VolumeFlow(w);
    registerTransducerMfrCommandsGroup15Signal(w);
    registerTransducerMfrCommandsGroups16To24(w);
}
