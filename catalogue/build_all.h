// The two build-all steps that follow the definitions.
//
// Build-all (AttributeCalculation::buildAllItems, build_all.cpp) defines and
// hands over every item, then calls these two. It keeps no record of what a
// call handed over: every call hands every item and every set over again, in
// the order of a whole run, on the definitions already in the table (those an
// earlier call made are used again; a command or variable without one is
// passed over here). A store call that throws ends the call and the exception
// passes on, the objects of that call deleted first (where the platform can
// unwind through the package: the 32-bit Windows build cannot, and the program
// ends; see the README); a fetch of the store that answers null ends it too.
#pragma once

class AttributeCalculation;

// Hands the request set, then the reply set, of transaction 0 of every command
// that has a record, in increasing id; the store is fetched anew for each set.
// True when every set was handed over; false without a host (nothing handed
// over) or at a fetch that answered null (the walk stops there).
bool defineCommandTransactions(AttributeCalculation& ac);
// Hands one empty relation set per variable, in relation order, in two runs;
// the store is fetched once at the start of each run. True and false as above.
bool defineVariableRelationSets(AttributeCalculation& ac);
