/*
 * Checks the engine's conversions between numbers and ASCII text (ITA, DTA and RTA fields, HTA and
 * ATH hexadecimal text) and how they treat SMB1. The fixture writes a case's input bytes from VB0,
 * fills sixteen bytes from VB20 with '#', enables the box through the top of the logic stack and
 * runs one line on CPU 224. The text then read from VB20 must be the expected text followed by
 * '#', so a character written past the field fails the case. Real inputs come from their bit
 * pattern, most significant byte first. Other tests cover the 255-character cap, a pointed output,
 * output overlapping input, and the CPU gate on disabled boxes.
 */
#include "EngineFixture.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

// A line run with VB0.. holding the input and VB20.. prefilled with '#'; what VB20.. holds
// afterwards, as text.
struct AsciiCase {
    const char* Line;
    std::vector<int> In;
    // Expected text from VB20. It must be at most 16 characters, since the check pads it with '#'
    // up to 16.
    std::string Want;
};

class AsciiConversionsTest : public EngineTest {
protected:
    // Byte address of the output field; the input bytes lie below it.
    static constexpr int Out = 20;

    // Reads count V bytes as characters, so a zero byte shows as '\0' and is compared like any
    // other.
    std::string Text(int from, int count) const
    {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += static_cast<char>(s.Memory.Cell(Area::V, from + i));
        return text;
    }

    void RunCases(const std::vector<AsciiCase>& cases)
    {
        SetCpu(224);
        for (const AsciiCase& c : cases) {
            // Each case starts with no boxes, a cleared input area and a fresh '#' fill, so
            // neither bytes nor messages from the previous case carry over; an error box from the
            // line fails the last check.
            host.Boxes.clear();
            s.Memory.Clear(Area::V, 0, Out);
            for (std::size_t i = 0; i < c.In.size(); ++i)
                s.Memory.SetCell(Area::V, static_cast<int>(i), c.In[i]);
            // Sixteen '#' bytes mark what the line leaves untouched, and the check below compares
            // all sixteen.
            for (int i = 0; i < 16; ++i)
                s.Memory.SetCell(Area::V, Out + i, '#');
            // 1 on top of the logic stack enables the box.
            s.LogicStack[0] = 1;
            Exec({ c.Line });
            EXPECT_EQ(Text(Out, 16), c.Want + std::string(16 - c.Want.size(), '#')) << c.Line;
            EXPECT_TRUE(host.Boxes.empty()) << c.Line;
        }
    }

    static std::vector<int> Real(double value)
    {
        // Example: Real(2.0) gives the pattern 16#40000000 and the bytes 16#40, 0, 0, 0, which VD0
        // reads back as 2.0.
        const std::uint32_t bits = RealToBits(value);
        return { static_cast<int>(bits >> 24), static_cast<int>((bits >> 16) & 0xFF),
            static_cast<int>((bits >> 8) & 0xFF), static_cast<int>(bits & 0xFF) };
    }
};

// Format 2 puts two digits after the point, and adding 8 gives a comma instead, so 12345 with
// format 10 is "  123,45". A word fills eight characters and a double word twelve; formats 6, 14
// and 16 leave the field blank.
TEST_F(AsciiConversionsTest, IntegerFields)
{
    RunCases({
        { "ITA VW0, VB20, 0", { 0x30, 0x39 }, "   12345" },
        { "ITA VW0, VB20, 2", { 0x30, 0x39 }, "  123.45" },
        { "ITA VW0, VB20, 10", { 0x30, 0x39 }, "  123,45" },
        { "ITA VW0, VB20, 3", { 0xFF, 0xFF }, "  -0.001" },
        { "ITA VW0, VB20, 5", { 0x80, 0x00 }, "-0.32768" },
        { "ITA VW0, VB20, 0", { 0x80, 0x00 }, "  -32768" },
        { "ITA VW0, VB20, 6", { 0x30, 0x39 }, "        " },
        { "ITA VW0, VB20, 16", { 0x30, 0x39 }, "        " },
        { "DTA VD0, VB20, 11", { 0x00, 0x12, 0xD6, 0x87 }, "    1234,567" },
        { "DTA VD0, VB20, 1", { 0xFF, 0xFF, 0xFF, 0xFB }, "        -0.5" },
        { "DTA VD0, VB20, 13", { 0x80, 0, 0, 0 }, "-21474,83648" },
        { "DTA VD0, VB20, 0", { 0x7F, 0xFF, 0xFF, 0xFF }, "  2147483647" },
        { "DTA VD0, VB20, 14", { 0, 0, 0, 1 }, "            " },
    });
}

// The format's high nibble is the field width and its low nibble the digits after the point: 16#A3
// writes 123.456 in ten characters, and 16#52 writes 0.125 as " 0.13" in five. A value too wide
// for the field blanks it, as 1234.5 does under 16#30.
TEST_F(AsciiConversionsTest, RealFields)
{
    RunCases({
        { "RTA VD0, VB20, 16#A3", Real(123.456), "   123.456" },
        { "RTA VD0, VB20, 16#40", Real(12.7), "  13" },
        { "RTA VD0, VB20, 16#30", Real(1234.5), "   " },
        { "RTA VD0, VB20, 16#30", Real(-99.4), "-99" },
        { "RTA VD0, VB20, 16#30", Real(-100.0), "   " },
        { "RTA VD0, VB20, 16#69", Real(3.14), "   3.1" }, // the comma bit still writes a point
        { "RTA VD0, VB20, 16#20", Real(5.0), "   " }, // a width below 3 blanks three characters
        { "RTA VD0, VB20, 16#46", Real(5.0), "    " }, // so does a format that is not accepted
        { "RTA VD0, VB20, 16#41", Real(12345.6), "1234" }, // too long: the first four characters
        { "RTA VD0, VB20, 16#33", Real(0.5), "0.5" },
        { "RTA VD0, VB20, 16#32", Real(9.96), "10." },
        { "RTA VD0, VB20, 16#32", Real(10.0), "   " },
        { "RTA VD0, VB20, 16#35", Real(0.00625), "0.0" },
        { "RTA VD0, VB20, 16#F5", Real(-0x1p100), "-12676506002282" },
        // Halves round away from zero.
        { "RTA VD0, VB20, 16#30", Real(2.5), "  3" },
        { "RTA VD0, VB20, 16#30", Real(-2.5), " -3" },
        { "RTA VD0, VB20, 16#52", Real(0.125), " 0.13" },
        { "RTA VD0, VB20, 16#52", Real(-0.125), "-0.13" },
        { "RTA VD0, VB20, 16#51", Real(0.25), "  0.3" },
        { "RTA VD0, VB20, 16#51", Real(-0.04), " -0.0" },
    });
}

// HTA's count is the number of characters written; a count of 0 or below writes none, so the field
// stays '#'.
TEST_F(AsciiConversionsTest, HexadecimalText)
{
    RunCases({
        { "HTA VB0, VB20, 2", { 0x3A }, "3A" },
        { "HTA VB0, VB20, 1", { 0x3A }, "3" },
        { "HTA VB0, VB20, 5", { 0xF0, 0x9B, 0xCD }, "F09BC" },
        { "HTA VB0, VB20, 0", { 0x12 }, "" },
        { "HTA VB0, VB20, -3", { 0x12 }, "" },
        // ATH packs two characters into a byte; an odd count leaves the low nibble of the last
        // byte as it was ('#' is 16#23), and the first character that is not hexadecimal ends
        // the conversion.
        { "ATH VB0, VB20, 4", { '1', 'a', '3', 'F' }, "\x1A\x3F" },
        { "ATH VB0, VB20, 3", { '1', '2', '3' }, "\x12\x33" },
        { "ATH VB0, VB20, 4", { '1', '2', 'G', '4' }, "\x12" },
        { "ATH VB0, VB20, 2", { '7', ' ' }, "\x70" },
        { "ATH VB0, VB20, 2", { ':', '0' }, "" },
    });
}

TEST_F(AsciiConversionsTest, HexadecimalTextKeepsAnUnfilledNibbleAndFlagsAnIllegalCharacter)
{
    // The text at VB0.., the output at VB10.., SMB1 before and after.
    const struct {
        const char* Line;
        // Copied through unsigned char, so a byte above 127 keeps its value instead of turning
        // negative.
        std::string In;
        std::vector<int> OutBefore;
        // Compared only over its own length; entries past the converted bytes show the output left
        // as it was.
        std::vector<int> WantOut;
        int Smb1Before;
        int WantSmb1;
    } cases[] = {
        { "ATH VB0, VB10, 3", "123", { 0xAA, 0xBC, 0xDD }, { 0x12, 0x3C, 0xDD }, 0x07, 0x07 },
        { "ATH VB0, VB10, 1", "F", { 0x07, 0xEE }, { 0xF7, 0xEE }, 0, 0 },
        { "ATH VB0, VB10, 4", "12ab", { 0xAA, 0xBC, 0xDD }, { 0x12, 0xAB, 0xDD }, 0, 0 },
        // An illegal character sets SM1.7 and ends the conversion there.
        { "ATH VB0, VB10, 4", "12G4", { 0xAA, 0xBB }, { 0x12, 0xBB }, 0x05, 0x85 },
        { "ATH VB0, VB10, 2", ":0", { 0xAA }, { 0xAA }, 0, 0x80 },
        { "ATH VB0, VB10, 5", "1234 ", { 0xAA, 0xBB, 0xCC }, { 0x12, 0x34, 0xCC }, 0, 0x80 },
    };
    SetCpu(224);
    for (const auto& c : cases) {
        // Clearing the sixteen bytes from VB0 covers the text and the start of the output, so an
        // earlier case's bytes cannot show through before OutBefore is written.
        s.Memory.Clear(Area::V, 0, 16);
        for (std::size_t i = 0; i < c.In.size(); ++i)
            s.Memory.SetCell(Area::V, static_cast<int>(i), static_cast<unsigned char>(c.In[i]));
        for (std::size_t i = 0; i < c.OutBefore.size(); ++i)
            s.Memory.SetCell(Area::V, 10 + static_cast<int>(i), c.OutBefore[i]);
        // Some cases set bits of SMB1 other than SM1.7 to show they are kept: 16#05 becomes 16#85
        // when 'G' is met.
        s.Memory.SetCell(Area::SM, 1, c.Smb1Before);
        s.LogicStack[0] = 1;
        Exec({ c.Line });
        std::vector<int> out;
        for (std::size_t i = 0; i < c.WantOut.size(); ++i)
            out.push_back(s.Memory.Cell(Area::V, 10 + static_cast<int>(i)));
        EXPECT_EQ(out, c.WantOut) << c.Line << " " << c.In;
        EXPECT_EQ(Sm(1), c.WantSmb1) << c.Line << " " << c.In;
    }
    EXPECT_TRUE(host.Boxes.empty());
}

// ATH writes SM1.7 each time it acts: set by an illegal character, cleared by a
// conversion that meets none. The other bits of SMB1 stay; HTA and the number fields write none.
TEST_F(AsciiConversionsTest, AthWritesSm17EachTimeItActs)
{
    const struct {
        const char* Line;
        std::string In;
        int Smb1Before;
        int WantSmb1;
    } cases[] = {
        { "ATH VB0, VB10, 4", "12ab", 0x80, 0x00 },
        { "ATH VB0, VB10, 4", "12ab", 0xFF, 0x7F },
        { "ATH VB0, VB10, 3", "123", 0x87, 0x07 },
        { "ATH VB0, VB10, 0", "", 0x80, 0x00 }, // nothing to convert: nothing illegal
        { "ATH VB0, VB10, 2", "1G", 0x7F, 0xFF },
        { "ATH VB0, VB10, 2", "G1", 0x80, 0x80 },
        { "HTA VB0, VB10, 2", "\x12", 0x80, 0x80 },
        { "ITA VW0, VB10, 0", "\x12\x34", 0x80, 0x80 },
    };
    SetCpu(224);
    for (const auto& c : cases) {
        s.Memory.Clear(Area::V, 0, 16);
        for (std::size_t i = 0; i < c.In.size(); ++i)
            s.Memory.SetCell(Area::V, static_cast<int>(i), static_cast<unsigned char>(c.In[i]));
        s.Memory.SetCell(Area::SM, 1, c.Smb1Before);
        s.LogicStack[0] = 1;
        // LogicStack[0] stays 1 after the loop, which the ATH runs that follow rely on.
        Exec({ c.Line });
        EXPECT_EQ(Sm(1), c.WantSmb1) << c.Line << " " << c.In;
    }

    // An illegal character, then a text without one: SM1.7 set, then cleared.
    s.Memory.Clear(Area::V, 0, 16);
    // "G123" puts an illegal 'G' at VB0 and the legal "23" at VB2, so the same bytes serve both
    // lines below.
    for (int i = 0; i < 4; ++i)
        s.Memory.SetCell(Area::V, i, "G123"[i]);
    s.Memory.SetCell(Area::SM, 1, 0);
    Exec({ "ATH VB0, VB10, 2" });
    EXPECT_EQ(Sm(1), 0x80);
    Exec({ "ATH VB2, VB10, 2" });
    EXPECT_EQ(Sm(1), 0x00);
    // "23" packs to 16#23 at VB10.
    EXPECT_EQ(s.Memory.Cell(Area::V, 10), 0x23);
    // Disabled, it writes nothing.
    s.Memory.SetCell(Area::SM, 1, 0x80);
    // With the box disabled, SM1.7 stays 16#80 even though the text at VB2 is legal.
    s.LogicStack[0] = 0;
    Exec({ "ATH VB2, VB10, 2" });
    EXPECT_EQ(Sm(1), 0x80);
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(AsciiConversionsTest, RunsStopAt255CharactersAndFollowAPointedOutput)
{
    SetCpu(224);
    s.LogicStack[0] = 1;
    s.Memory.SetCell(Area::V, 0, 0xAB);
    // Only VB0 is set, so every byte after it converts to "00" until the count is cut at 255
    // characters.
    Exec({ "HTA VB0, VB1000, 300" });
    EXPECT_EQ(Text(1000, 2), "AB");
    EXPECT_EQ(Text(1253, 3), std::string("00") + '\0'); // 255 characters, the rest untouched

    s.Memory.SplitWord(Area::V, 0, 42);
    s.Memory.SplitDword(Area::V, 4, 0x08000064); // &VB100
    // With format 1, 42 is written as "     4.2" in the eight bytes the pointer in VD4 names.
    Exec({ "ITA VW0, *VD4, 1" });
    EXPECT_EQ(Text(100, 8), "     4.2");
    EXPECT_TRUE(host.Boxes.empty());
}

TEST_F(AsciiConversionsTest, OutputOverlappingItsInputIsBlankedFirst)
{
    SetCpu(224);
    s.LogicStack[0] = 1;
    s.Memory.SplitWord(Area::V, 6, 1234);
    // The eight-character field VB0..VB7 contains VW6, so the input is overwritten before it is
    // read.
    Exec({ "ITA VW6, VB0, 0" });
    // VB6 and VB7 were blanked before the word was read: 16#2020.
    EXPECT_EQ(Text(0, 8), "    8224");
}

TEST_F(AsciiConversionsTest, DisabledBoxesStoreNothingButKeepTheirCpuGate)
{
    const struct {
        int Cpu;
        const char* Line;
        bool NotExecutable;
    } cases[] = {
        { 214, "RTA VD0, VB20, 16#A3", true },
        { 214, "ITA VW0, VB20, 0", true },
        { 214, "DTA VD0, VB20, 0", true },
        { 215, "RTA VD0, VB20, 16#A3", false },
        { 212, "ATH VB0, VB20, 2", false },
        { 212, "HTA VB0, VB20, 2", false },
    };
    for (const auto& c : cases) {
        host.Boxes.clear();
        SetCpu(c.Cpu);
        // VB20 holds '#' so any store into the field shows, and VB0 holds '1' as a legal input for
        // ATH.
        s.Memory.SetCell(Area::V, 0, '1');
        s.Memory.SetCell(Area::V, 20, '#');
        // 0 on top of the stack disables every box in the list.
        s.LogicStack[0] = 0;
        Exec({ c.Line });
        // A line the CPU cannot run still yields one NotExecutable box formatted with its row; a
        // line the CPU accepts yields none.
        const std::vector<std::string> want = c.NotExecutable
            ? std::vector<std::string> { ErrorMessages::Format(LineError::NotExecutable, Row(c.Line)) }
            : std::vector<std::string> {};
        EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Line;
        EXPECT_EQ(s.Memory.Cell(Area::V, 20), '#') << c.Line;
    }
}

} // namespace
} // namespace enginetest
