#include "methods.h"

MethodBody findMethodBody(DDLong) { return nullptr; }
