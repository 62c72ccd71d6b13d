// CDDCommonVariant: the support library's value (empty, int, long, double,
// bool or text).
#pragma once

#include <string>

#include "persistent.h"
#include "strpp.h"

class DDSUPPORT_API CDDCommonVariant : public CDDPersistent {
public:
    enum class Kind { Empty, Int, Long, Double, Bool, Text };

    CDDCommonVariant();
    explicit CDDCommonVariant(int v);
    explicit CDDCommonVariant(long v);
    explicit CDDCommonVariant(long long v);
    explicit CDDCommonVariant(double v);
    explicit CDDCommonVariant(bool v);
    explicit CDDCommonVariant(const char* text);
    CDDCommonVariant(const CDDCommonVariant& other);
    CDDCommonVariant& operator=(const CDDCommonVariant& other);
    ~CDDCommonVariant() override = default;

    // A double gives its integer part; beyond the 32-bit range the nearest
    // limit, NaN 0.
    int getInt() const;
    DDLong getLong() const;
    bool getBool() const;
    double getDouble() const;
    CStrPP getText() const;

    Kind kind() const { return kind_; }
    bool isNumeric() const;
    // Readable form for journals and the inspector: int 5, double 1.5, text "x", empty.
    std::string describe() const;

private:
    Kind kind_ = Kind::Empty;
    long long i_ = 0;
    double d_ = 0.0;
    std::string s_;
};

// Numbers compare by value whatever their kind; two texts compare byte-wise;
// an empty value or a text never equals a number. The current value stands on
// the left, the constant on the right.
DDSUPPORT_API bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b);
DDSUPPORT_API bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b);
// Numeric only; false when either side is not a number.
DDSUPPORT_API bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b);
