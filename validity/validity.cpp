#include "validity.h"

bool calculateValidity(AttributeCalculation&, int, CDDObject*, DDLong) { return true; }
