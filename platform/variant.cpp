/*
 * Implements CDDCommonVariant, a value that keeps its kind together with separate integer, double
 * and text slots; each getter converts from the slot the kind selects. The constructors (except
 * the copy constructor), the assignment and the three comparison operators each write one line to
 * the support journal when it is enabled, and the journal tests compare those lines exactly. The
 * comparisons go through equalValues: numbers compare by value, texts compare byte-wise, and mixed
 * or empty operands are unequal.
 */
#include "variant.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {
// A double as an integer of type T: the fraction dropped (towards zero),
// values beyond the type's range held at its limits, NaN as 0.
template <typename T>
T saturatedInteger(double d)
{
    // NaN is handled first because every comparison with NaN is false, and casting it would be
    // undefined. The limits are tested with <= and >= so that a limit that rounds when converted
    // to double is returned directly instead of being cast. For int, 3e9 gives INT_MAX and -2.7
    // gives -2.
    if (std::isnan(d)) return 0;
    if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(d);
}

bool on() { return ddsupport::journalEnabled(); }
void rec(const std::string& s) { ddsupport::journalRecord(s); }
// Only this overload checks on() itself. Callers of the std::string overload test on() first, so
// the text is never built while the journal is off.
void rec(const char* s)
{
    if (on()) ddsupport::journalRecord(s);
}
}  // namespace

CDDCommonVariant::CDDCommonVariant() { rec("CDDCommonVariant()"); }
CDDCommonVariant::CDDCommonVariant(int v) : kind_(Kind::Int), i_(v)
{
    if (on()) rec("CDDCommonVariant(int " + std::to_string(v) + ")");
}
CDDCommonVariant::CDDCommonVariant(long v) : kind_(Kind::Long), i_(static_cast<DDLong>(v))
{
    if (on()) rec("CDDCommonVariant(long " + std::to_string(i_) + ")");
}
CDDCommonVariant::CDDCommonVariant(long long v) : kind_(Kind::Long), i_(static_cast<DDLong>(v))
{
    if (on()) rec("CDDCommonVariant(long " + std::to_string(i_) + ")");
}
CDDCommonVariant::CDDCommonVariant(double v) : kind_(Kind::Double), d_(v)
{
    // describe() gives "double " followed by the %.17g form; substr(7) drops that 7-character
    // prefix. So -3.40282e38 is recorded as "CDDCommonVariant(double -3.4028200000000001e+38)",
    // and 0 as "...(double 0)".
    if (on()) rec("CDDCommonVariant(double " + describe().substr(7) + ")");
}
CDDCommonVariant::CDDCommonVariant(bool v) : kind_(Kind::Bool), i_(v ? 1 : 0)
{
    if (on()) rec(std::string("CDDCommonVariant(bool ") + (v ? "true" : "false") + ")");
}
CDDCommonVariant::CDDCommonVariant(const char* text) : kind_(Kind::Text), s_(text ? text : "")
{
    if (on()) rec("CDDCommonVariant(text " + ddsupport::quoted(s_.c_str()) + ")");
}
// The copy constructor writes no journal line, but it passes other to the CDDPersistent copy
// constructor, so the copy is still counted as a created object.
CDDCommonVariant::CDDCommonVariant(const CDDCommonVariant& other)
    : CDDPersistent(other), kind_(other.kind_), i_(other.i_), d_(other.d_), s_(other.s_)
{
}
CDDCommonVariant& CDDCommonVariant::operator=(const CDDCommonVariant& other)
{
    if (on()) rec("CDDCommonVariant::operator=(" + other.describe() + ")");
    kind_ = other.kind_;
    i_ = other.i_;
    d_ = other.d_;
    s_ = other.s_;
    return *this;
}

bool CDDCommonVariant::isNumeric() const
{
    return kind_ == Kind::Int || kind_ == Kind::Long || kind_ == Kind::Double || kind_ == Kind::Bool;
}

int CDDCommonVariant::getInt() const
{
    return kind_ == Kind::Double ? saturatedInteger<int>(d_) : static_cast<int>(i_);
}
DDLong CDDCommonVariant::getLong() const
{
    return kind_ == Kind::Double ? saturatedInteger<DDLong>(d_) : static_cast<DDLong>(i_);
}
// Text and empty kinds leave i_ at 0, so they read as false, 0 and 0.0.
bool CDDCommonVariant::getBool() const { return kind_ == Kind::Double ? d_ != 0.0 : i_ != 0; }
double CDDCommonVariant::getDouble() const
{
    return kind_ == Kind::Double ? d_ : static_cast<double>(i_);
}
// Numbers are never formatted here: any kind other than Text gives an empty string.
CStrPP CDDCommonVariant::getText() const { return CStrPP(kind_ == Kind::Text ? s_.c_str() : ""); }

std::string CDDCommonVariant::describe() const
{
    switch (kind_) {
    case Kind::Empty: return "empty";
    case Kind::Int: return "int " + std::to_string(i_);
    case Kind::Long: return "long " + std::to_string(i_);
    case Kind::Bool: return i_ ? "bool true" : "bool false";
    case Kind::Text: return "text " + ddsupport::quoted(s_.c_str());
    case Kind::Double: {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", d_);
        return std::string("double ") + buf;
    }
    }
    return "empty";
}

namespace {
bool equalValues(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    if (a.isNumeric() && b.isNumeric()) {
        using K = CDDCommonVariant::Kind;
        // If either side is a double, both are compared as doubles, so int 1 equals double 1.0.
        // Otherwise both are compared as integers, which avoids rounding large longs. Bool counts
        // as numeric, so bool true equals int 1.
        if (a.kind() == K::Double || b.kind() == K::Double) return a.getDouble() == b.getDouble();
        return static_cast<long long>(a.getLong()) == static_cast<long long>(b.getLong());
    }
    if (a.kind() == CDDCommonVariant::Kind::Text && b.kind() == CDDCommonVariant::Kind::Text)
        return a.getText().str() == b.getText().str();
    return false;
}
}  // namespace

bool operator==(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    // The result is computed before the line is recorded, and recording does not change it.
    const bool r = equalValues(a, b);
    if (on()) rec("operator==(" + a.describe() + ", " + b.describe() + ")");
    return r;
}

bool operator!=(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    const bool r = !equalValues(a, b);
    if (on()) rec("operator!=(" + a.describe() + ", " + b.describe() + ")");
    return r;
}

bool operator>=(const CDDCommonVariant& a, const CDDCommonVariant& b)
{
    if (on()) rec("operator>=(" + a.describe() + ", " + b.describe() + ")");
    // The line is recorded before the numeric check, so a comparison with a text operand still
    // shows up in the journal.
    if (!a.isNumeric() || !b.isNumeric()) return false;
    return a.getDouble() >= b.getDouble();
}
