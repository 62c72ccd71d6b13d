// The two build-all steps that follow the definitions.
#pragma once

class AttributeCalculation;

// Hands the request and reply variable sets of every command to the store,
// each set the store has not received in the run in progress. False when the
// host offered no store at a fetch (the walk stops there); an exception from
// the store passes through.
bool defineCommandTransactions(AttributeCalculation& ac);
// Hands one (empty) relation set per variable to the store, each set the store
// has not received in the run in progress. False when the host offered no
// store (the walk stops there); an exception from the store passes through.
bool defineVariableRelationSets(AttributeCalculation& ac);
