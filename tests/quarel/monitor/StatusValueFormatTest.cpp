// Current-value texts of the status table by width and format, and the format lists.
#include "quarel/monitor/core/StatusValueFormat.h"

#include <gtest/gtest.h>

using namespace quarel::monitor;

TEST(StatusValueFormat, TextsByWidthAndFormat)
{
    const struct {
        int Value;
        std::string_view Label;
        int Width;
        const char* Text; // without the six leading blanks; nullptr for the empty text
    } cases[] = {
        { 200, FormatSigned, 2, "-56" },
        { 127, FormatSigned, 2, "127" },
        { 128, FormatSigned, 2, "-128" },
        { 200, FormatUnsigned, 2, "200" },
        { 200, FormatHex, 2, "16#C8" },
        { 200, FormatBinary, 2, "2#11001000" },
        { 65, FormatAscii, 2, "'A'" },
        { 0x8000, FormatSigned, 4, "-32768" },
        { 0x7FFF, FormatSigned, 4, "32767" },
        { 0x8000, FormatUnsigned, 4, "32768" },
        { 0x8000, FormatBinary, 4, "2#1000000000000000" },
        { 0x12, FormatHex, 4, "16#0012" },
        { 0x4142, FormatAscii, 4, "'AB'" },
        { -1, FormatSigned, 8, "-1" },
        { -1, FormatUnsigned, 8, "4294967295" },
        { -1, FormatHex, 8, "16#FFFFFFFF" },
        { 5, FormatBinary, 8, "2#00000000000000000000000000000101" },
        { 0x3F800000, FormatReal, 8, "1.000000E+00" },
        { static_cast<int>(0xC0000000), FormatReal, 8, "-2.000000E+00" },
        { 0x42C80000, FormatReal, 8, "1.000000E+02" },
        { 0, FormatReal, 8, "0.000000" },
        { static_cast<int>(0x80000000), FormatReal, 8, "0.000000" },
        // A pattern below the normal range is the number BitsToReal makes of it, as the ladder
        // shows it; the exponent field 255 is no number.
        { 1, FormatReal, 8, "5.877472E-39" },
        { 0x7F7FFFFF, FormatReal, 8, "3.402823E+38" },
        { 0x7F800000, FormatReal, 8, "NAN" },
        { static_cast<int>(0xFFC00001), FormatReal, 8, "NAN" },
        { 0x41424344, FormatAscii, 8, "'ABCD'" },
        // Bytes the edit cannot show as themselves: control codes blank, the rest as Latin-1.
        { 0x00E9, FormatAscii, 4, "' \xC3\xA9'" },
        // A timer: current value x 256 + done bit.
        { 100 * 256 + 1, FormatBit, 3, "2#1" },
        { 100 * 256 + 1, FormatSigned, 3, "100" },
        { 40000 * 256, FormatSigned, 3, "-25536" },
        { 32767 * 256 + 1, FormatSigned, 3, "32767" },
        { 32768 * 256, FormatSigned, 3, "-32768" },
        { 100 * 256 + 1, FormatUnsigned, 3, "100" },
        { 100 * 256 + 1, FormatHex, 3, "16#0064" },
        { 100 * 256 + 1, FormatBinary, 3, "2#0000000001100100" },
        { 0x4142 * 256, FormatAscii, 3, "'AB'" },
        // A bit shows whatever the list holds; width 0 and no choice show nothing.
        { 1, FormatBit, 1, "2#1" },
        { 0, "", 1, "2#0" },
        { 1, FormatSigned, 1, "2#1" },
        { 5, FormatSigned, 0, nullptr },
        { 5, "", 2, nullptr },
        { 5, "", 3, nullptr },
        { 5, FormatReal, 4, nullptr },
    };
    for (const auto& c : cases) {
        const std::string expected = c.Text ? std::string("      ") + c.Text : std::string();
        EXPECT_EQ(FormatStatusValue(c.Value, c.Label, c.Width), expected)
            << c.Value << " " << c.Label << " " << c.Width;
    }
}

TEST(StatusValueFormat, FormatListsFollowTheWidth)
{
    using List = std::vector<std::string>;
    EXPECT_EQ(StatusFormatEntries(1), (List { "Bit" }));
    const List run { "With sign", "Without sign", "Hexadecimal", "Binary", "ASCII" };
    EXPECT_EQ(StatusFormatEntries(0), run);
    EXPECT_EQ(StatusFormatEntries(2), run);
    EXPECT_EQ(StatusFormatEntries(4), run);
    EXPECT_EQ(StatusFormatEntries(8),
        (List { "With sign", "Without sign", "Hexadecimal", "Binary", "Eat floating", "ASCII" }));
    EXPECT_EQ(StatusFormatEntries(3),
        (List { "With sign", "Without sign", "Hexadecimal", "Binary", "ASCII", "Bit" }));
}
