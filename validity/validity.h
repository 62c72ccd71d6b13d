// Validity of variables, menus and methods.
#pragma once

#include "attribute_calculation.h"

// The validity of the item with this id, by its rule (constant true for an
// item without a rule). The caller has checked that the id is one it serves.
bool calculateValidity(AttributeCalculation& ac, int ctx, CDDObject* item, DDLong id);
