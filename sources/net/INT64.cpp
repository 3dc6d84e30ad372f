/*
 * Implements 64-bit arithmetic on a uint64_t, whose overflow wraps by definition in C++. The int32
 * overloads go through widen() and then the INT64 form, so a rule such as the one for a zero
 * divisor is written once. Values can enter from script numbers through fromScriptNumber() and
 * leave as signed decimal text through str().
 */
#include "sources/net/INT64.h"

#include <cinttypes>
#include <cstdio>

namespace NetDataLogic {

// Going through int64_t first copies the sign into the upper half: -1 becomes 2^64 - 1, and adding
// that subtracts 1.
INT64 INT64::widen(int32_t value) { return INT64(static_cast<uint64_t>(static_cast<int64_t>(value))); }

INT64 INT64::fromScriptNumber(double number)
{
    const double twoTo64 = 18446744073709551616.0;
    // Only NaN is unequal to itself; it has to leave before the cast below, which is undefined for
    // it.
    if (!(number == number)) return INT64();
    const double magnitude = number < 0 ? -number : number;
    // The magnitude is truncated first and negated afterwards in unsigned arithmetic: -1.5 gives
    // whole = 1, then 0 - 1 = 2^64 - 1.
    const uint64_t whole = magnitude >= twoTo64 ? UINT64_MAX : static_cast<uint64_t>(magnitude);
    return INT64(number < 0 ? 0 - whole : whole);
}

INT64& INT64::operator=(int32_t value)
{
    m_value = widen(value).m_value;
    return *this;
}

INT64 INT64::operator+(const INT64& other) const { return INT64(m_value + other.m_value); }
INT64 INT64::operator+(int32_t other) const { return *this + widen(other); }
INT64 INT64::operator-(const INT64& other) const { return INT64(m_value - other.m_value); }
INT64 INT64::operator-(int32_t other) const { return *this - widen(other); }
INT64 INT64::operator*(const INT64& other) const { return INT64(m_value * other.m_value); }
INT64 INT64::operator*(int32_t other) const { return *this * widen(other); }

INT64 INT64::operator/(const INT64& other) const
{
    return other.m_value == 0 ? INT64() : INT64(m_value / other.m_value);
}

// A negative divisor is a huge unsigned one after widening: 10 / -1 is 0, and 10 % -1 is 10.
INT64 INT64::operator/(int32_t other) const { return *this / widen(other); }

INT64 INT64::operator%(const INT64& other) const
{
    return other.m_value == 0 ? *this : INT64(m_value % other.m_value);
}

INT64 INT64::operator%(int32_t other) const { return *this % widen(other); }
INT64 INT64::mod(const INT64& other) const { return *this % other; }
INT64 INT64::mod(int32_t other) const { return *this % other; }

bool INT64::operator==(const INT64& other) const { return m_value == other.m_value; }
bool INT64::operator<(const INT64& other) const { return m_value < other.m_value; }
bool INT64::operator<=(const INT64& other) const { return m_value <= other.m_value; }
bool INT64::operator>(const INT64& other) const { return m_value > other.m_value; }
bool INT64::operator>=(const INT64& other) const { return m_value >= other.m_value; }
bool INT64::equal(const INT64& other) const { return *this == other; }

std::string INT64::str() const
{
    // The longest result, -9223372036854775808, needs 20 characters and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "%" PRId64, static_cast<int64_t>(m_value));
    return text;
}

} // namespace NetDataLogic
