// The manufacturer transducer parameters of group 1 (the transducer block in
// the manufacturer's form), 7 (measured variables), 8 (system units), 9
// (display and access control, the operating-state lock), 10 (data-module
// quick setup) and 11 (process parameters).
#include "transducer_mfr/grp01_to_11_section.h"

void registerTransducerMfrGroups1To11Section(AttributeTableWriter& w)
{
    registerGrp01Header(w);
    registerGrp01Measurement(w);
    registerGrp01ProcessValues(w);
    registerGrp07MeasuredVariables(w);
    registerGrp08SystemUnits(w);
    registerGrp09LockState(w);
    registerGrp09DisplayAccess(w);
    registerGrp09DisplayLines(w);
    registerGrp10QuickSetup(w);
    registerGrp11ProcessParameters(w);
}
