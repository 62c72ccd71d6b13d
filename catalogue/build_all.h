// The two build-all steps that follow the definitions.
//
// Neither keeps a record of what it handed over: every call hands every set
// over again, in the order of a whole run, built on the definitions already
// in the table (a command or variable without one there is passed over).
// Each answers false without a host, and stops there, answering false, when a
// fetch of the store answers null; a store call that throws ends the call and
// the exception passes on (the objects of that call are deleted first).
#pragma once

class AttributeCalculation;

// Hands the request set, then the reply set, of transaction 0 of every command
// that has a record, in increasing id; the store is fetched anew for each set.
bool defineCommandTransactions(AttributeCalculation& ac);
// Hands one empty relation set per variable, in relation order, in two runs;
// the store is fetched once at the start of each run.
bool defineVariableRelationSets(AttributeCalculation& ac);
