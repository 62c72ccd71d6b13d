// Marks the package's exported functions. On Windows the names and ordinals
// come from the module definition file; on Linux everything else is hidden.
#pragma once

#include "module_interfaces.h"

#if defined(_WIN32)
#  define DDPACKAGE_EXPORT
#else
#  define DDPACKAGE_EXPORT __attribute__((visibility("default")))
#endif
