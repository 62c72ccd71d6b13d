#include "service_access_code.h"

#include <cstdlib>

DDLong serviceAccessCodeFromText(const char* text)
{
    if (text == nullptr) return kDeliveredServiceAccessCode;
    DDLong code = 0;
    int digits = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9' || ++digits > 4) return kDeliveredServiceAccessCode;
        code = code * 10 + (*p - '0');
    }
    return digits == 0 ? kDeliveredServiceAccessCode : code;
}

DDLong serviceAccessCode() { return serviceAccessCodeFromText(std::getenv(kServiceAccessCodeVariable)); }
