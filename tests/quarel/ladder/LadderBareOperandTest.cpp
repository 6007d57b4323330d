// A line that holds an operand but no mnemonic (its "=" deleted) stops the PLC there: the
// ladder refuses its network rather than draw the operand as a contact, and draws the others.
#include "LadderTestSupport.h"

namespace laddertest {
namespace {

class LadderBareOperandTest : public LadderTest { };

TEST_F(LadderBareOperandTest, ANetworkHoldingAnOperandWithoutItsMnemonicIsRefused)
{
    // As a paste keeps it, with its blanks, and as a file leaves it, without them.
    for (std::string_view bare : { "      Q0.3", "Q0.3", "       VW10, VW12", "  T37" }) {
        SCOPED_TRACE(bare);
        LoadRaw({ "NETWORK 1", "LD     I0.3", bare, "NETWORK 2", "LD     I0.1", "=      Q0.1" });
        Paint();
        ASSERT_EQ(rungs.size(), 2u);
        EXPECT_FALSE(rungs[0].Drawn);
        EXPECT_TRUE(rungs[1].Drawn);
        EXPECT_TRUE(canvas.Has("text L 10,30 #0000ff No valido"));
    }
}

} // namespace
} // namespace laddertest
