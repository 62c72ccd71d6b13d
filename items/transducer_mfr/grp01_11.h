// The manufacturer transducer parameters of group 1 and groups 7 to 11: each
// file registers its own records.
#pragma once

#include "fillers.h"

void registerTransducerMfrGroup1Header(AttributeTableWriter& w);
void registerTransducerMfrGroup1Measurement(AttributeTableWriter& w);
void registerTransducerMfrGroup1ProcessValues(AttributeTableWriter& w);
void registerTransducerMfrMeasuredVariables(AttributeTableWriter& w);
void registerTransducerMfrSystemUnits(AttributeTableWriter& w);
void registerTransducerMfrLockState(AttributeTableWriter& w);
void registerTransducerMfrDisplayAndAccess(AttributeTableWriter& w);
void registerTransducerMfrDisplayLines(AttributeTableWriter& w);
void registerTransducerMfrQuickSetup(AttributeTableWriter& w);
void registerTransducerMfrProcessParameters(AttributeTableWriter& w);
