// The new-value grammar: by its prefix, the row's width and format, with their ranges and the
// limits of 32 bits.
#include "quarel/monitor/core/StatusNewValueParser.h"

#include "quarel/monitor/core/StatusValueFormat.h"

#include <gtest/gtest.h>

using namespace quarel::monitor;

namespace {

constexpr int Refused = 0x7EADBEEF;

} // namespace

TEST(StatusNewValueParser, ValuesByWidthAndFormat)
{
    const struct {
        int Width;
        std::string_view Label;
        const char* Text;
        int Value; // Refused: the text is invalid
    } cases[] = {
        { 1, FormatBit, "1", 1 },
        { 1, FormatBit, "0", 0 },
        { 1, FormatBit, "2", Refused },
        { 1, FormatBit, "16#1", 1 },
        { 1, FormatBit, "2#10", Refused },
        { 1, "", "1", 1 },
        { 2, FormatSigned, "-128", -128 },
        { 2, FormatSigned, "-129", Refused },
        // A prefix reads the same under every format, as a pattern of the row's bits.
        { 2, FormatSigned, "16#FF", 255 },
        { 2, FormatSigned, "16#100", Refused },
        { 2, FormatSigned, "2#1010", 10 },
        { 2, FormatSigned, "2#", 0 },
        { 4, FormatSigned, "16#AA", 0xAA },
        { 4, FormatSigned, "'A", 65 },
        { 4, FormatUnsigned, "2#1010", 10 },
        { 8, FormatSigned, "16#80000000", Refused },
        { 8, FormatReal, "16#3FC00000", 0x3FC00000 },
        { 2, FormatUnsigned, "255", 255 },
        { 2, FormatUnsigned, "256", Refused },
        { 2, FormatUnsigned, "-1", Refused },
        { 2, FormatHex, "16#FF", 255 },
        { 2, FormatHex, "16#ff", 255 },
        { 2, FormatHex, "16#100", Refused },
        { 2, FormatHex, "255", 255 },
        { 2, FormatHex, "16#", 0 },
        { 2, FormatHex, "16#0000000000FF", 255 },
        { 2, FormatHex, "16#FG", Refused },
        { 2, FormatBinary, "2#11111111", 255 },
        { 2, FormatBinary, "2#12", Refused },
        { 2, FormatBinary, "16#1", 1 },
        { 2, FormatAscii, "'A", 65 },
        // The table shows a character between apostrophes, and reads it back so.
        { 2, FormatAscii, "'A'", 65 },
        { 2, FormatSigned, "'A'", 65 },
        { 2, FormatAscii, "'''", 39 },
        { 2, FormatAscii, "''", 39 },
        { 2, FormatAscii, "'", 0 },
        { 4, FormatAscii, "'AB", 65 * 256 + 66 },
        { 4, FormatAscii, "'A'", 65 },
        { 4, FormatAscii, "'AB'", 65 * 256 + 66 },
        { 4, FormatAscii, "'A''", 65 * 256 + 39 },
        // Latin-1 characters count as unsigned bytes; others cannot be held in a byte.
        { 4, FormatAscii, "'A\xC3\xA9", 65 * 256 + 233 },
        { 4, FormatAscii, "'\xE2\x82\xAC", Refused },
        { 8, FormatAscii, "'ABCD", 0x41424344 },
        { 8, FormatAscii, "'ABCDE", Refused },
        { 8, FormatAscii, "'ABCD'", 0x41424344 },
        { 4, FormatSigned, "-32768", -32768 },
        { 4, FormatSigned, "32768", Refused },
        { 4, FormatUnsigned, "65535", 65535 },
        { 8, FormatHex, "16#7FFFFFFF", 0x7FFFFFFF },
        { 8, FormatHex, "16#80000000", Refused },
        { 8, FormatHex, "16#100000000", Refused },
        { 8, FormatBinary, "2#111111111111111111111111111111111", Refused },
        { 8, FormatSigned, "-5", -5 },
        { 8, FormatUnsigned, "-5", Refused },
        { 8, FormatSigned, "2147483647", 2147483647 },
        { 8, FormatSigned, "2147483648", Refused },
        { 8, FormatSigned, "-2147483648", static_cast<int>(0x80000000) },
        { 8, FormatSigned, "99999999999999999999", Refused },
        // A text with characters after its number, or without a number, does not read.
        { 2, FormatSigned, "  12ab", Refused },
        { 2, FormatSigned, "1.5", Refused },
        { 2, FormatSigned, "abc", Refused },
        { 4, FormatSigned, "0x1F", Refused },
        { 4, FormatUnsigned, "12a", Refused },
        { 4, FormatSigned, "1 2", Refused },
        { 4, FormatSigned, "-", Refused },
        { 4, FormatSigned, "+7", 7 },
        { 0, "", "12a", Refused },
        // Reals: the pattern of the number read, no check.
        { 8, FormatReal, "1.5", 0x3FC00000 },
        { 8, FormatReal, "-2", static_cast<int>(0xC0000000) },
        { 8, FormatReal, " 1e2", 0x42C80000 },
        { 8, FormatReal, ".5", 0x3F000000 },
        { 8, FormatReal, "12.", 0x41400000 },
        { 8, FormatReal, "+12.5E-0", 0x41480000 },
        { 8, FormatReal, " 1e2xyz", Refused },
        { 8, FormatReal, "12,5", Refused },
        { 8, FormatReal, "0x1F", Refused },
        { 8, FormatReal, "inf", Refused },
        { 8, FormatReal, "1e", Refused },
        { 8, FormatReal, ".", Refused },
        { 8, FormatReal, "abc", Refused },
        // Timers, counters and rows without an address take every text unchecked; a row with
        // nothing chosen checks no range of a decimal.
        { 3, FormatHex, "70000", 70000 },
        { 3, FormatHex, "16#10", 16 },
        { 3, FormatSigned, "16#1G", Refused },
        { 0, "", "-9", -9 },
        { 0, "", "'A", 65 },
        { 2, "", "999", 999 },
        { 2, "", "16#1", 1 },
    };
    for (const auto& c : cases) {
        const StatusNewValue v = ParseStatusNewValue(c.Text, c.Label, c.Width);
        if (c.Value == Refused) {
            EXPECT_FALSE(v.Valid) << c.Width << " " << c.Label << " " << c.Text;
            EXPECT_EQ(v.Value, 0) << c.Text;
        } else {
            EXPECT_TRUE(v.Valid) << c.Width << " " << c.Label << " " << c.Text;
            EXPECT_EQ(v.Value, c.Value) << c.Width << " " << c.Label << " " << c.Text;
        }
    }
}

TEST(StatusNewValueParser, OnlyATextWithSomethingInItIsPresent)
{
    EXPECT_FALSE(ParseStatusNewValue("", FormatSigned, 2).Present);
    EXPECT_FALSE(ParseStatusNewValue(" ", FormatSigned, 2).Present);
    EXPECT_TRUE(ParseStatusNewValue(" ", FormatSigned, 2).Valid);
    EXPECT_TRUE(ParseStatusNewValue("0", FormatSigned, 2).Present);
    EXPECT_FALSE(ParseStatusNewValue("   ", FormatReal, 8).Present);
    EXPECT_FALSE(ParseStatusNewValue("256", FormatUnsigned, 2).Present);
}

TEST(StatusNewValueParser, TheBlanksAroundAValueAreNoPartOfIt)
{
    // After a command the table leaves a blank in every new value, and the user types after it.
    const struct {
        int Width;
        std::string_view Label;
        const char* Text;
        int Value;
    } cases[] = {
        { 2, FormatHex, " 16#AA", 0xAA },
        { 2, FormatBinary, " 2#11110000", 0xF0 },
        { 2, FormatAscii, " 'A", 65 },
        { 2, FormatAscii, "'A  ", 65 },
        { 4, FormatHex, "  16#1234 ", 0x1234 },
        { 1, FormatBit, " 1 ", 1 },
        { 2, FormatSigned, " -12", -12 },
    };
    for (const auto& c : cases) {
        const StatusNewValue v = ParseStatusNewValue(c.Text, c.Label, c.Width);
        EXPECT_TRUE(v.Valid && v.Present) << c.Label << " '" << c.Text << "'";
        EXPECT_EQ(v.Value, c.Value) << c.Label << " '" << c.Text << "'";
    }
}
