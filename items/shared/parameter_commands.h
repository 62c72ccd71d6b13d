// What the read and write commands of block parameters share: where a command
// addresses its parameter, the masks that divide a status byte between its two
// variables, and the command record made from these.
#pragma once

#include <span>

#include "records.h"

// Where a command addresses its parameter: on a block item with a relative
// index, or absolutely on a slot (block 0).
struct ParameterAddress {
    ItemId block = 0;
    DDLong slot = 0;
    DDLong index = 0;
};
constexpr ParameterAddress onBlock(ItemId block, DDLong index) { return {.block = block, .index = index}; }
constexpr ParameterAddress onSlot(DDLong slot, DDLong index) { return {.slot = slot, .index = index}; }

// The status byte of a value-and-status record: its quality part (bits 2-7)
// and its limit part (bits 0-1).
inline constexpr DDLong kStatusQualityMask = 0xFC;
inline constexpr DDLong kStatusLimitMask = 0x03;

// A read or write command of a parameter at its address, moving the given data
// items, with the given response codes (none by default).
constexpr CommandRecord parameterCommand(ItemId id, CommandOperation operation, ParameterAddress at,
                                         std::span<const DataItemRow> items,
                                         std::span<const ResponseCodeRow> responseCodes = {})
{
    return {.id = id,
            .block = at.block,
            .slot = at.slot,
            .index = at.index,
            .operation = operation,
            .items = items,
            .responseCodes = responseCodes};
}
