// The manufacturer transducer parameters of group 1 and groups 7 to 11: each
// file registers its own records with one of these functions;
// registerTransducerMfrGroups1To11Section calls them all.
#pragma once

#include "fillers.h"

void registerGrp01Header(AttributeTableWriter& w);
void registerGrp01Measurement(AttributeTableWriter& w);
void registerGrp01ProcessValues(AttributeTableWriter& w);
void registerGrp07MeasuredVariables(AttributeTableWriter& w);
void registerGrp08SystemUnits(AttributeTableWriter& w);
void registerGrp09LockState(AttributeTableWriter& w);
void registerGrp09DisplayAccess(AttributeTableWriter& w);
void registerGrp09DisplayLines(AttributeTableWriter& w);
void registerGrp10QuickSetup(AttributeTableWriter& w);
void registerGrp11ProcessParameters(AttributeTableWriter& w);
