// Manufacturer transducer groups 12-14, 16 and 20-24: system parameters,
// supervision, version information, sensor parameters, the service values of
// the four measuring channels and the amplifier. The section registers in
// parts, one per file.
#pragma once

#include "attribute_table.h"

// The section's registration (listed in items/sections.cpp).
void registerTransducerMfrGroups12To24Section(AttributeTableWriter& w);

void registerGrp12SystemParameters(AttributeTableWriter& w);
void registerGrp13OperatingHours(AttributeTableWriter& w);
void registerGrp13Simulation(AttributeTableWriter& w);
void registerGrp13Resets(AttributeTableWriter& w);
void registerGrp13SystemCondition(AttributeTableWriter& w);
void registerGrp14VersionInfo(AttributeTableWriter& w);
void registerGrp16SensorParameters(AttributeTableWriter& w);
void registerGrp20To24ChannelService(AttributeTableWriter& w);
