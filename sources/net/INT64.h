#ifndef QV_NET_INT64_H
#define QV_NET_INT64_H

#include <cstdint>
#include <string>

namespace NetDataLogic {

// An unsigned 64-bit value that scripts carry around opaquely (user ids, large counters): Lua 5.1 numbers are doubles
// and lose precision above 2^53, so these values never become script numbers.
//
// Arithmetic wraps modulo 2^64. An int32 operand is sign-extended to 64 bits first, so `x - 1` and `x + (-1)` agree.
// Division, remainder and comparisons are unsigned. Dividing by zero yields a quotient of 0 and a remainder equal to
// the dividend, so that quotient * divisor + remainder == dividend still holds.
class INT64 {
public:
    INT64() = default;
    // Explicit, so that a stray 64-bit integer never silently picks the int32 operator overloads below.
    explicit INT64(uint64_t value) : m_value(value) {}

    // A script number (a double): a negative number wraps (-1 is 2^64 - 1), a fraction is cut off, NaN is 0, and a
    // magnitude of 2^64 or more counts as 2^64 - 1. A plain conversion would be undefined for these.
    static INT64 fromScriptNumber(double number);

    INT64& operator=(int32_t value);

    INT64 operator+(const INT64& other) const;
    INT64 operator+(int32_t other) const;
    INT64 operator-(const INT64& other) const;
    INT64 operator-(int32_t other) const;
    INT64 operator*(const INT64& other) const;
    INT64 operator*(int32_t other) const;
    INT64 operator/(const INT64& other) const;
    INT64 operator/(int32_t other) const;
    INT64 operator%(const INT64& other) const;
    INT64 operator%(int32_t other) const;
    INT64 mod(const INT64& other) const;
    INT64 mod(int32_t other) const;

    bool operator==(const INT64& other) const;
    bool operator<(const INT64& other) const;
    bool operator<=(const INT64& other) const;
    bool operator>(const INT64& other) const;
    bool operator>=(const INT64& other) const;
    bool equal(const INT64& other) const;

    uint64_t getValue() const { return m_value; }
    // The value printed as a signed 64-bit decimal, the form the server expects ("%lld").
    std::string str() const;

private:
    static INT64 widen(int32_t value);

    uint64_t m_value = 0;
};

} // namespace NetDataLogic

#endif
