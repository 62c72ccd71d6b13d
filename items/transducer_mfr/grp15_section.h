// Manufacturer transducer group 15, advanced diagnostics: the monitoring
// records of eight monitored quantities, the monitoring controls of channel 1,
// the group's EEPROM-error byte and its unit relation. The section registers
// in parts, one per file.
#pragma once

#include "attribute_table.h"

// The section's registration (listed in items/sections.cpp).
void registerTransducerMfrGroup15Section(AttributeTableWriter& w);

void registerGrp15Symmetry(AttributeTableWriter& w);
void registerGrp15ElectronicsTemperature(AttributeTableWriter& w);
void registerGrp15ReynoldsStatistics(AttributeTableWriter& w);
void registerGrp15MonitoringControls(AttributeTableWriter& w);
void registerGrp15VolumeFlow(AttributeTableWriter& w);
void registerGrp15FlowVelocity(AttributeTableWriter& w);
void registerGrp15SignalStrength(AttributeTableWriter& w);
void registerGrp15SoundVelocity(AttributeTableWriter& w);
void registerGrp15AcceptanceRate(AttributeTableWriter& w);
