// Response codes of the block-relative commands.
#pragma once

#include "records.h"

// Read failure: a DP-V1 error response (0x80, Error_Code_1, 0x00). Write
// commands carry the same codes and the same read-failure text.
inline constexpr const char* kReadFailureText =
    "Unable to read! Possibly not supported by device.  |de|Lesen nicht möglich! Wird möglicherweise nicht vom Gerät unterstützt.";
inline constexpr ResponseCodeRow kReadFailureResponseCodes[] = {
    {0x80C300, kReadFailureText},
    {0x80B000, kReadFailureText},
    {0x80B100, kReadFailureText},
    {0x80BA00, kReadFailureText},
    {0x80A000, kReadFailureText},
};
