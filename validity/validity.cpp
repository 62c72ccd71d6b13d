// The validity of an item: true unless its rule says otherwise. A rule is a
// condition over current values, evaluated as every condition is: its tests
// run in their order and stop as soon as the answer is decided; each test
// builds its constant, fetches the store anew, reads the value into the
// call's OwnedObjectList and compares with the value on the left.
#include "validity.h"

#include "current_value.h"
#include "validity_rules.h"

bool calculateValidity(AttributeCalculation& ac, int ctx, CDDObject* /*item: the answer depends on values only*/,
                       DDLong id)
{
    OwnedObjectList owned;
    bool valid = true;
    if (const Cond* rule = validity::ruleOf(id)) valid = evaluate(ac, ctx, owned, *rule);
    // The values read go with `owned`, newest first, once the answer is final.
    return valid;
}
