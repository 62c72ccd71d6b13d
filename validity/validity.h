// Validity of variables, menus and methods.
#pragma once

#include "attribute_calculation.h"

// The validity of the item with this id, by its rule (constant true, without
// any call to the host, for an item without a rule). The caller has checked
// that the id is one it serves; the item object is not read. A value the
// store does not give (or no attached host) reads as empty and matches no
// constant.
bool calculateValidity(AttributeCalculation& ac, int ctx, CDDObject* item, DDLong id);
