// The service access code: a setting of the package, 8290 as delivered.
//
// A user changes it with the environment variable
// DDPACKAGE_SERVICE_ACCESS_CODE (one to four decimal digits, not 0). A setting
// that is not such a number gives no code at all: no entered code grants
// service access through it, and each method run that reads the setting
// reports it.
#pragma once

#include <optional>

#include "ddsupport_api.h"

class MethodRun;

inline constexpr const char* kServiceAccessCodeVariable = "DDPACKAGE_SERVICE_ACCESS_CODE";
inline constexpr DDLong kDeliveredServiceAccessCode = 8290;
// What the methods write to the device in place of the service code when
// there is none: no access code.
inline constexpr DDLong kNoAccessCode = 0;

// The code a setting's text gives: the delivered code when the setting is not
// there (null), its value for one to four decimal digits other than 0 (which
// is what the methods send as no code), no code for anything else (0, empty,
// signs, blanks, letters, more digits).
std::optional<DDLong> serviceAccessCodeFromText(const char* text);

// The code in force for a method run, read anew at every call; no code for an
// invalid setting, which is then reported through the host's error reporter.
std::optional<DDLong> serviceAccessCode(MethodRun& run);
