#include "service_access_code.h"

#include <cstdlib>
#include <string>

#include "method_run.h"

std::optional<DDLong> serviceAccessCodeFromText(const char* text)
{
    if (text == nullptr) return kDeliveredServiceAccessCode;
    DDLong code = 0;
    int digits = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9' || ++digits > 4) return std::nullopt;
        code = code * 10 + (*p - '0');
    }
    // 0 is what an emptied entry holds and what the methods send as "no
    // code": it is no service code.
    if (digits == 0 || code == kNoAccessCode) return std::nullopt;
    return code;
}

std::optional<DDLong> serviceAccessCode(MethodRun& run)
{
    const char* text = std::getenv(kServiceAccessCodeVariable);
    const std::optional<DDLong> code = serviceAccessCodeFromText(text);
    // The setting's text is not repeated: it may be a mistyped code.
    if (!code) {
        std::string message = "invalid setting ";
        message += kServiceAccessCodeVariable;
        message += " (not one to four digits, or 0): no code grants service access";
        run.report(message);
    }
    return code;
}
