// The items the methods name: every item's constant (item_ids.h), and the
// lock states (shared/lock_rules.h). The services get each item by the name of
// its definition, looked up anew for every call.
#pragma once

#include "ddsupport_api.h"
#include "item_ids.h"
#include "shared/lock_rules.h"

namespace method_items {
using namespace item;
}  // namespace method_items
