// The device-description methods: one body per method item.
#pragma once

#include "attribute_calculation.h"

// A method's body: runs the method through the host's method services and
// answers the run's return code (-2 after an abort, -1 when the run cannot
// start).
using MethodBody = int (*)(AttributeCalculation& ac, int ctx, CDDObject* method, int arg, bool continueOnAbort,
                           CalculationHost* host);

// The body of a method item id, or null when the id is no method's.
MethodBody findMethodBody(DDLong id);
