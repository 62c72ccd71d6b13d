// The read and write commands of the manufacturer transducer parameters
// (groups 1, 7 to 16 and 20 to 24): one pair per parameter, made from the
// parameter's row (command_rows.h), registered in eight parts, one per table
// of parameters. Group 1 addresses the transducer block with a relative index;
// every other group its own slot with an absolute index.
#pragma once

#include "attribute_table.h"

// The section's registration (listed in items/sections.cpp).
void registerTransducerMfrCommandsSection(AttributeTableWriter& w);

void registerTransducerMfrCommandsGroup1Settings(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroup1ProcessValues(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroups7To9(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroups10To14(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroup15Header(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroup15VolumeFlow(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroup15Signal(AttributeTableWriter& w);
void registerTransducerMfrCommandsGroups16To24(AttributeTableWriter& w);
