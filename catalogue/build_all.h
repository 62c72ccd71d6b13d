// The two build-all steps that follow the definitions.
#pragma once

class AttributeCalculation;

// Hands the request and reply variable sets of every command to the store.
void defineCommandTransactions(AttributeCalculation& ac);
// Hands one (empty) relation set per variable to the store.
void defineVariableRelationSets(AttributeCalculation& ac);
