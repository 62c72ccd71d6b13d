// Tests, conditions and selections over the current values of other
// variables, with the calls in the order every item function makes them: the
// constant is built first, the store is fetched anew and asked for the value,
// the value goes to the function's OwnedObjectList, and the comparison puts
// the value on the left.
#pragma once

#include "attribute_calculation.h"
#include "records.h"

// One test of a variable's current value against an integer constant.
bool testCurrentValue(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, Op op,
                      int constant);

// Evaluates a condition over current values (the values go to list): its
// tests in order, stopped as soon as the outcome is known.
bool evaluate(AttributeCalculation& ac, int ctx, OwnedObjectList& list, const Cond& c);

// A selection: reads the variable once, copies it into a selector (made
// before or after the read) and compares the selector with each case constant
// in order. Returns the position of the first equal case, or -1 when none is
// equal.
int selectCase(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, const int* cases,
               std::size_t count, SelectorAt at = SelectorAt::BeforeRead);
