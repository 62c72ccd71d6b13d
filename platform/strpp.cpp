/*
 * Out-of-line CStrPP members: a prefix clamped to the length, a last-occurrence search, and strcmp
 * with null pointers read as empty text.
 */
#include "strpp.h"

#include <cstring>

CStrPP CStrPP::Left(int n) const
{
    CStrPP out;
    if (n > 0) out.s_ = s_.substr(0, static_cast<std::size_t>(n));
    return out;
}

int CStrPP::FindLast(const char* text) const
{
    if (!text) return -1;
    const auto pos = s_.rfind(text);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CStrPP::strCompare(const char* a, const char* b)
{
    return std::strcmp(a ? a : "", b ? b : "");
}
