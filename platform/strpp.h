// CStrPP: the support library's 8-bit string. Holds bytes as given (Latin-1
// texts, one UTF-8 label); never converts.
#pragma once

#include <string>

#include "ddsupport_api.h"

class DDSUPPORT_API CStrPP {
public:
    CStrPP() = default;
    CStrPP(const char* text) : s_(text ? text : "") {}  // NOLINT: implicit like the original
    CStrPP(const CStrPP&) = default;
    CStrPP(CStrPP&&) noexcept = default;
    CStrPP& operator=(const CStrPP&) = default;
    CStrPP& operator=(CStrPP&&) noexcept = default;
    virtual ~CStrPP() = default;

    // Replaces the text.
    virtual void assign(const char* text) { s_ = text ? text : ""; }
    void AddStr(const char* text) { s_ += text ? text : ""; }
    void AddStr(const CStrPP& other) { s_ += other.s_; }

    const char* getText() const { return s_.c_str(); }
    const char* ptr() const { return s_.c_str(); }
    int Length() const { return static_cast<int>(s_.size()); }

    // The first n bytes (all of them when n exceeds the length; none when n < 0).
    CStrPP Left(int n) const;
    // Position of the last occurrence of text, or -1 when it does not occur.
    int FindLast(const char* text) const;
    // Byte-wise comparison: 0 when equal, negative / positive like strcmp.
    static int strCompare(const char* a, const char* b);

    const std::string& str() const { return s_; }

private:
    std::string s_;
};
