// The service access code: a setting of the package, 8290 as delivered.
//
// A user changes it with the environment variable
// DDPACKAGE_SERVICE_ACCESS_CODE (one to four decimal digits). A value that is
// not such a number leaves the delivered code in force.
#pragma once

#include "ddsupport_api.h"

inline constexpr const char* kServiceAccessCodeVariable = "DDPACKAGE_SERVICE_ACCESS_CODE";
inline constexpr DDLong kDeliveredServiceAccessCode = 8290;

// The code in force, read anew at every call.
DDLong serviceAccessCode();

// The code a setting's text gives: its value for one to four decimal digits,
// the delivered code for anything else (null, empty, signs, blanks, letters,
// more digits).
DDLong serviceAccessCodeFromText(const char* text);
