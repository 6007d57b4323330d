// A line that holds an operand but no mnemonic (its "=" deleted, or its operand run into
// letters), or a mnemonic whose operand stands after a TAB, stops the PLC there: the ladder
// refuses its network rather than draw the operand as a contact or draw the network without the
// line, and draws the others.
#include "LadderTestSupport.h"

namespace laddertest {
namespace {

class LadderBareOperandTest : public LadderTest { };

TEST_F(LadderBareOperandTest, ANetworkHoldingALineThePlcStopsOnIsRefused)
{
    // As a paste keeps each line, with its blanks and TABs, and as a file leaves it: without
    // the blanks, and without the TAB and the character after it.
    for (std::string_view line : { "      Q0.3", "Q0.3", "       VW10, VW12", "  T37", "      I0.0x",
             "AN\tI0.1", "AN \tI0.1", "AN0.1", "=0.3", "TON37, +30", "ld     i0.1" }) {
        SCOPED_TRACE(line);
        LoadRaw({ "NETWORK 1", "LD     I0.3", "O      Q0.3", line, "=      Q0.3", "NETWORK 2", "LD     I0.1",
            "=      Q0.1" });
        Paint();
        ASSERT_EQ(rungs.size(), 2u);
        EXPECT_FALSE(rungs[0].Drawn);
        EXPECT_TRUE(rungs[1].Drawn);
        EXPECT_TRUE(canvas.Has("text L 10,30 #0000ff No valido"));
    }
}

// A TAB after an operand, before a comment, stands in no operand's place: the network is drawn.
TEST_F(LadderBareOperandTest, ATabAfterTheOperandLeavesTheNetworkDrawn)
{
    LoadRaw({ "NETWORK 1", "LD     I0.3\t// start", "=      Q0.3" });
    Paint();
    ASSERT_EQ(rungs.size(), 1u);
    EXPECT_TRUE(rungs[0].Drawn);
}

// A line the PLC stops on first in its network (after its title lines) is refused as it is
// elsewhere: a program typed in lower case, an operand without its mnemonic.
TEST_F(LadderBareOperandTest, ANetworkOpeningWithALineThePlcDoesNotRecogniseIsRefused)
{
    for (std::string_view first : { "ld     i0.0", "Q0.3", "      Q0.3" }) {
        SCOPED_TRACE(first);
        LoadRaw({ "NETWORK 1", "// title", first, "LD     I0.3", "=      Q0.3", "NETWORK 2", "LD     I0.1",
            "=      Q0.1" });
        Paint();
        ASSERT_EQ(rungs.size(), 2u);
        EXPECT_FALSE(rungs[0].Drawn);
        EXPECT_TRUE(rungs[1].Drawn);
    }
}

// An instruction whose operand does not stand where the PLC reads it stops the PLC there: its
// network is refused rather than drawn with an element that names nothing.
TEST_F(LadderBareOperandTest, ANetworkWithAnInstructionMissingItsOperandIsRefused)
{
    for (std::string_view line : { "=  Q0.0", "=      ", "AN I0.1" }) {
        SCOPED_TRACE(line);
        LoadRaw({ "NETWORK 1", "LD     I0.0", "O      Q0.0", line, "=      Q0.2", "NETWORK 2", "LD     I0.1",
            "=      Q0.1" });
        Paint();
        ASSERT_EQ(rungs.size(), 2u);
        EXPECT_FALSE(rungs[0].Drawn);
        EXPECT_TRUE(rungs[1].Drawn);
    }
}

// A title under its header is passed over by the PLC: the network is drawn.
TEST_F(LadderBareOperandTest, ANetworkWithATitleIsDrawn)
{
    for (std::string_view title : { "Motor interlock", "Pumps 1, 2 and 3 at 24 V", "Stop button S2" }) {
        SCOPED_TRACE(title);
        LoadRaw(
            { "NETWORK 1", "LD     I0.0", "=      Q0.0", "Network 2", title, "LD     I0.2", "=      Q0.2" });
        Paint();
        ASSERT_EQ(rungs.size(), 2u);
        EXPECT_TRUE(rungs[0].Drawn);
        EXPECT_TRUE(rungs[1].Drawn);
    }
}

// Operands the PLC would read other than as written stop it on their line: the network is
// refused, not drawn as a coil or box that works. Written as the PLC writes them, it is drawn.
TEST_F(LadderBareOperandTest, ANetworkWithAMistypedOperandIsRefused)
{
    const struct {
        std::vector<std::string> Network;
        bool Drawn;
    } cases[] = {
        { { "LD     I0.0", "AN     i0.1", "=      Q0.2" }, false },
        { { "LD     I0.0", "=      q0.0" }, false },
        { { "LD     I0.0", "MOVW   +5, vw10" }, false },
        { { "LD     I0.0", "S      Q0.0" }, false },
        { { "LD     I0.0", "MOVW   +5,VW10" }, false },
        { { "LD     I0.0", "MOVW   +5 VW10" }, false },
        { { "LD     I0.0", "+I     +5 VW10" }, false },
        { { "LD     I0.0", "MOVW   +5" }, false },
        { { "LD      I0.0", "=      Q0.2" }, false },
        { { "LD     I0.0", "AN     I0.1", "=      Q0.2" }, true },
        { { "LD     I0.0", "S      Q0.0, 1" }, true },
        { { "LD     I0.0", "MOVW   +5, VW10" }, true },
        { { "LD     I0.0", "+I     +5, VW10 // count" }, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Network[1]);
        std::vector<std::string> lines { "NETWORK 1" };
        lines.insert(lines.end(), c.Network.begin(), c.Network.end());
        lines.insert(lines.end(), { "NETWORK 2", "LD     I0.1", "=      Q0.1" });
        s.Program.Clear();
        for (std::size_t row = 0; row < lines.size(); ++row)
            s.Program.SetLine(static_cast<int>(row), lines[row]);
        s.Program.SetLine(static_cast<int>(lines.size()), "***");
        Paint();
        ASSERT_EQ(rungs.size(), 2u);
        EXPECT_EQ(rungs[0].Drawn, c.Drawn);
        EXPECT_TRUE(rungs[1].Drawn);
        EXPECT_EQ(canvas.Has("text L 10,30 #0000ff No valido"), !c.Drawn);
    }
}

} // namespace
} // namespace laddertest
