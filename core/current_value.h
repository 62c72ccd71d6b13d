// Tests and selections over the current values of other variables, with the
// calls in the order every item function makes them: the constant is built
// first, the store is fetched anew and asked for the value, the value goes to
// the function's OwnedObjectList, and the comparison puts the value on the left.
#pragma once

#include "attribute_calculation.h"

enum class Compare {
    Equal,         // value == k
    NotEqual,      // value != k
    Excluded,      // !(value == k)
    AtLeast,       // value >= k
};

// One test of a variable's current value against an integer constant.
bool testCurrentValue(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, Compare op,
                      int constant);

// Where the selector of a selection is made: before the value is read, or after.
enum class SelectorOrder { BeforeRead, AfterRead };

// A selection: reads the variable once, copies it into a selector and compares
// the selector with each case constant in order. Returns the position of the
// first equal case, or -1 when none is equal.
int selectCase(AttributeCalculation& ac, int ctx, OwnedObjectList& list, DDLong variableId, const int* cases,
               std::size_t count, SelectorOrder order = SelectorOrder::BeforeRead);
