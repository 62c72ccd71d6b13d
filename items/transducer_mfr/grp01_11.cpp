// The manufacturer transducer parameters of group 1 (the transducer block in
// the manufacturer's form), 7 (measured variables), 8 (system units), 9
// (display and access control, the operating-state lock), 10 (data-module
// quick setup) and 11 (process parameters).
#include "grp01_11.h"

void registerTransducerMfrGroups1To11(AttributeTableWriter& w)
{
    registerTransducerMfrGroup1Header(w);
    registerTransducerMfrGroup1Measurement(w);
    registerTransducerMfrGroup1ProcessValues(w);
    registerTransducerMfrMeasuredVariables(w);
    registerTransducerMfrSystemUnits(w);
    registerTransducerMfrLockState(w);
    registerTransducerMfrDisplayAndAccess(w);
    registerTransducerMfrDisplayLines(w);
    registerTransducerMfrQuickSetup(w);
    registerTransducerMfrProcessParameters(w);
}
