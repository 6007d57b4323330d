/*
 * Checks the conversions between doubles and 32-bit single-precision patterns, and between ints
 * and BCD, against tables of expected values. It also cross-checks the real conversions against
 * the hardware's float conversion on random patterns. That random test switches the floating-point
 * rounding mode and restores it when it ends.
 */
#include "quarel/engine/memory/RealBcd.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>
#include <random>

using namespace quarel::engine;

// Every finite double truncates toward zero. Magnitudes below the smallest normal give the
// smallest normal pattern with the input's sign, while -0.0 and NaN both give 0.
TEST(RealToBits, TruncatesTowardZeroAndHandlesTheEnds)
{
    const struct {
        double Value;
        std::uint32_t Pattern;
    } cases[] = {
        { 1.0, 0x3F800000u },
        { -2.5, 0xC0200000u },
        { 0.1, 0x3DCCCCCCu }, // nearest rounding would give ...CD
        { 16777219.0, 0x4B800001u }, // nearest rounding would give ...02
        { 123.456, 0x42F6E978u },
        { 3.4028234664e38, 0x7F7FFFFFu },
        { std::ldexp(1.0, -126), 0x00800000u },
        { 1.5 * std::ldexp(1.0, -126), 0x00C00000u },
        { 1e-40, 0x00800000u },
        { -1e-40, 0x80800000u },
        { -0.0, 0u },
        { std::numeric_limits<double>::quiet_NaN(), 0u },
        // 2^128 and beyond have no exponent step: they give the infinity pattern.
        { std::ldexp(1.0, 128), 0x7F800000u },
        { -std::ldexp(1.0, 200), 0xFF800000u },
        { std::numeric_limits<double>::infinity(), 0x7F800000u },
        { -std::numeric_limits<double>::infinity(), 0xFF800000u },
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealToBits(c.Value), c.Pattern) << c.Value;
}

// The exponent field has no special cases. Only the all-zero pattern reads as 0.0; field 0 scales
// by 2^-127 with the implied leading 1, and field 255 scales by 2^128.
TEST(BitsToReal, ReadsEveryPatternAsAFiniteNumber)
{
    const struct {
        std::uint32_t Pattern;
        double Value;
    } cases[] = {
        { 0u, 0.0 },
        { 0x3F800000u, 1.0 },
        { 0xC0200000u, -2.5 },
        { 0x80000000u, -std::ldexp(1.0, -127) },
        { 0x00000001u, (1.0 + std::ldexp(1.0, -23)) * std::ldexp(1.0, -127) },
        { 0x7FC00000u, 1.5 * std::ldexp(1.0, 128) },
        { 0x7F800000u, std::ldexp(1.0, 128) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(BitsToReal(c.Pattern), c.Value) << std::hex << c.Pattern;
}

TEST(RealPatterns, AgreeWithTheHardwareSinglePrecision)
{
    // The fixed seed makes a failing pattern repeat on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 100000; ++i) {
        std::uint32_t pattern = bits(random);
        const std::uint32_t exponent = (pattern >> 23) & 0xFFu;
        // Toggling bit 30 moves field 0 to 128 and field 255 to 127, so every pattern tested is a
        // normal float.
        if (exponent == 0 || exponent == 255)
            pattern ^= 0x40000000u; // keep the exponent field within 1..254
        const double value = BitsToReal(pattern);
        ASSERT_EQ(value, static_cast<double>(std::bit_cast<float>(pattern))) << std::hex << pattern;
        // Normal patterns must survive the round trip through a double unchanged.
        ASSERT_EQ(RealToBits(value), pattern) << std::hex << pattern;
    }

    // Doubles between the patterns: truncation agrees with a round-toward-zero conversion.
    const int saved = std::fegetround();
    // Under round-toward-zero, static_cast<float> truncates the same way RealToBits does.
    std::fesetround(FE_TOWARDZERO);
    std::uniform_real_distribution<double> exponent(-120.0, 120.0);
    for (int i = 0; i < 100000; ++i) {
        // Exponents within ±120 keep every value normal in single precision; the sign alternates
        // with i.
        const double value = std::pow(2.0, exponent(random)) * (i % 2 ? 1 : -1);
        // The volatile read makes the conversion happen at run time, under the rounding mode set
        // above.
        volatile double v = value;
        const float single = static_cast<float>(v);
        ASSERT_EQ(RealToBits(value), std::bit_cast<std::uint32_t>(single)) << value;
    }
    std::fesetround(saved);
}

// IntToBcd drops the sign and keeps the leading digits: 12345 gives 0x1234 and -1234 gives 0x123.
// BcdToInt reads digits from the top nibble and stops at the first one above 9, so 0x12A4 gives 12
// and 0xF1 gives 0.
TEST(Bcd, FollowsTheTextConversions)
{
    const struct {
        int Value;
        int Bcd;
    } toBcd[] = { { 0, 0 }, { 59, 0x59 }, { 9999, 0x9999 }, { 12345, 0x1234 }, { -5, 0x5 }, { -12, 0x12 },
        { -1234, 0x123 } };
    for (const auto& c : toBcd)
        EXPECT_EQ(IntToBcd(c.Value), c.Bcd) << c.Value;

    const struct {
        int Bcd;
        int Value;
    } fromBcd[] = { { 0x59, 59 }, { 0x9999, 9999 }, { 0x1F, 1 }, { 0xF1, 0 }, { 0x12A4, 12 }, { 0xA123, 0 },
        { 0x12345, 12345 } };
    for (const auto& c : fromBcd)
        EXPECT_EQ(BcdToInt(c.Bcd), c.Value) << std::hex << c.Bcd;
}
