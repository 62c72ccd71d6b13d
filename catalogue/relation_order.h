// The order in which build-all hands every variable its relation set. It is
// not id order but a sequence of its own: block by block, with a few
// variables of other groups placed among a block's own.
#pragma once

#include <cstddef>
#include <span>

#include "ddsupport_api.h"

namespace catalogue {

// Every variable of the catalogue exactly once, in relation order.
std::span<const DDLong> variableRelationOrder();

// The relation sets go to the store in two runs, the store asked for once at
// the start of each: the first run ends with TOT2_ALARM_SUMUnreported, the
// second holds the rest. The number of variables of the first run.
std::size_t relationSetsFirstRun();

}  // namespace catalogue
