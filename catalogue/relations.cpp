#include "build_all.h"

#include "attribute_calculation.h"

void defineCommandTransactions(AttributeCalculation&) {}
void defineVariableRelationSets(AttributeCalculation&) {}
