// Manufacturer transducer group 15, advanced diagnostics.
#include "transducer_mfr/grp15_section.h"

// Registers the nine group 15 parts in this fixed order. The symmetry part also adds the group's
// EEPROM-error byte, and the volume-flow part adds its unit relation.
void registerTransducerMfrGroup15Section(AttributeTableWriter& w)
{
    registerGrp15Symmetry(w);
    registerGrp15ElectronicsTemperature(w);
    registerGrp15ReynoldsStatistics(w);
    registerGrp15MonitoringControls(w);
    registerGrp15VolumeFlow(w);
    registerGrp15FlowVelocity(w);
    registerGrp15SignalStrength(w);
    registerGrp15SoundVelocity(w);
    registerGrp15AcceptanceRate(w);
}
