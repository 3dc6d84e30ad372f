/*
 * Checks the 64-bit integer type of the net code: arithmetic modulo 2^64, unsigned ordering and
 * signed text. The same bits therefore read differently by operation, as 0 - 1 compares as the
 * largest value yet prints as -1. Arithmetic results are compared as plain uint64_t through
 * getValue(), so those checks do not rest on the type's own operators.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "sources/net/INT64.h"

using NetDataLogic::INT64;

namespace {

const uint64_t kMax = UINT64_MAX;

struct ArithmeticCase {
    const char* expression;
    INT64 result;
    uint64_t expected;
};

TEST(Int64Test, ArithmeticWrapsAndWidensInt32Operands)
{
    // An int32 operand is widened with its sign, so -1 becomes 2^64 - 1. Hence 5 * -1 wraps to
    // 2^64 - 5, which is kMax - 4, kMax / -1 is 1, and 100 % -1 stays 100 because the divisor is
    // larger.
    const ArithmeticCase cases[] = {
        {"7 % 3", INT64(7) % 3, 1},
        {"7 / 3", INT64(7) / 3, 2},
        {"7 mod 3", INT64(7).mod(INT64(3)), 1},
        {"0 - 1 wraps", INT64(0) - 1, kMax},
        {"max + 1 wraps", INT64(kMax) + INT64(1), 0},
        {"2^32 * 2^32 wraps", INT64(1ull << 32) * INT64(1ull << 32), 0},
        {"int32 -3 is sign-extended", INT64(10) + (-3), 7},
        {"times -1", INT64(5) * -1, kMax - 4},
        {"high word carries", INT64(0xFFFFFFFFull) + 1, 1ull << 32},
        {"division is unsigned", INT64(kMax) / -1, 1},
        {"remainder is unsigned", INT64(100) % -1, 100},
        {"large unsigned quotient", INT64(kMax) / INT64(2), kMax / 2},
        {"divide by zero gives 0", INT64(42) / 0, 0},
        {"remainder by zero gives the dividend", INT64(42) % INT64(), 42},
        {"mod by zero gives the dividend", INT64(42).mod(0), 42},
    };
    for (const ArithmeticCase& c : cases) EXPECT_EQ(c.result.getValue(), c.expected) << c.expression;
}

TEST(Int64Test, AssignmentFromInt32SignExtends)
{
    INT64 value(7);
    value = -1;
    EXPECT_EQ(value.getValue(), kMax);
    value = 2147483647;
    EXPECT_EQ(value.getValue(), 2147483647u);
}

TEST(Int64Test, ComparisonsAreUnsigned)
{
    struct Case {
        INT64 a, b;
        bool eq, lt, le, gt, ge;
    };
    // The last row differs across the 32-bit boundary: 2^32 has a low word of 0, so comparing low
    // words alone would order it wrongly.
    const Case cases[] = {
        {INT64(0) - 1, INT64(1), false, false, false, true, true},
        {INT64(1), INT64(0) - 1, false, true, true, false, false},
        {INT64(5), INT64(5), true, false, true, false, true},
        {INT64(1ull << 32), INT64(0xFFFFFFFFull), false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.str() + " vs " + c.b.str());
        EXPECT_EQ(c.a == c.b, c.eq);
        EXPECT_EQ(c.a.equal(c.b), c.eq);
        EXPECT_EQ(c.a < c.b, c.lt);
        EXPECT_EQ(c.a <= c.b, c.le);
        EXPECT_EQ(c.a > c.b, c.gt);
        EXPECT_EQ(c.a >= c.b, c.ge);
    }
}

TEST(Int64Test, TextIsSigned)
{
    EXPECT_EQ(INT64().str(), "0");
    EXPECT_EQ(INT64(123456789012345ull).str(), "123456789012345");
    EXPECT_EQ(INT64(kMax).str(), "-1");
    // Only the top bit is set, which is the smallest signed value.
    EXPECT_EQ(INT64(1ull << 63).str(), "-9223372036854775808");
}

} // namespace
