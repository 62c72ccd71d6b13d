// The profile transducer block: each file registers its own group of records
// with one of these functions; registerTransducerProfileSection calls them all.
#pragma once

#include "fillers.h"

void registerTransducerProfileHeader(AttributeTableWriter& w);
void registerTransducerProfileMeasurement(AttributeTableWriter& w);
void registerTransducerProfileProcessValues(AttributeTableWriter& w);
void registerTransducerProfileMenus(AttributeTableWriter& w);
void registerTransducerProfileRelations(AttributeTableWriter& w);
