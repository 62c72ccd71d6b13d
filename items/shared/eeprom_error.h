// The EEPROM-error status byte that opens most manufacturer transducer groups:
// not 0 while the group reports an EEPROM error.
#pragma once

#include "records.h"

// Unsigned, one byte, scaling 1.0, "%u" then the own format "5u", no range,
// default 0.
inline constexpr TypeSpec kEepromErrorType{.code = TypeCode::Unsigned, .size = 1, .format = "5u", .def = intValue(0)};
// The same without the own format: display and edit format stay "%u".
inline constexpr TypeSpec kEepromErrorTypeWithoutOwnFormat{.code = TypeCode::Unsigned, .size = 1, .def = intValue(0)};

// The status byte of a group: class bit 14, the label "|en|" (an empty English
// text), read only. A member that differs writes its record out in full, with
// the types above.
constexpr VariableRecord eepromErrorVariable(ItemId id)
{
    return {.id = id,
            .order = VarOrder::Manufacturer,
            .label = "|en|",
            .classMask = bit(14),
            .type = kEepromErrorType,
            .handling = readOnly()};
}
