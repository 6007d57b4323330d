// Line codes by the first characters, the multi-line patterns and the move merge.
#include "LadderTestSupport.h"

#include "quarel/ladder/text/LadderClassifier.h"

#include <array>
#include <utility>

namespace laddertest {
namespace {

using quarel::engine::LineView;

// A program row as stored: 256 characters, zero after the text.
int Classify(const char* text)
{
    std::array<char, LineView::StoredWidth> row {};
    std::string_view(text).copy(row.data(), row.size() - 1);
    return LadderClassifier::PrefixCode(LineView(row.data()));
}

struct CodeCase {
    const char* line;
    int code;
};

TEST(LadderClassifier, PrefixTestsGiveEachLineItsCode)
{
    // clang-format off
    const CodeCase cases[] = {
        { "LD     I0.0", 100 }, { "LD I0.0", 0 }, { "LDN    I0.0", 101 }, { "LDI    I0.0", 102 },
        { "LDNI   I0.0", 103 }, { "LDB=   VB0, 10", 104 }, { "LDW<>  VW0, 1", 111 }, { "LDR<   VD0, 1.0", 127 },
        { "AW>=   VW0, 5", 142 }, { "OD<=   VD0, VD4", 179 }, { "LPP", 128 }, { "LRD", 128 },
        { "A      I0.1", 130 }, { "ANI    I0.1", 133 }, { "AL     I0.1", 0 }, { "O      I0.2", 160 },
        { "ONI    I0.2", 163 }, { "=      Q0.0", 200 }, { "=I     Q0.0", 201 }, { "S      Q0.0, 1", 202 },
        { "SI     Q0.0, 2", 203 }, { "SIN    VD0, VD4", 315 }, { "RI     Q0.0, 1", 205 },
        { "TON    T37, +100", 206 }, { "TONR   T1, +10", 207 }, { "TOF    T40, +5", 208 },
        { "MOVW   VW0, VW2", 231 }, { "MOVR   VD0, VD4", 233 }, { "+I     VW0, VW2", 290 },
        { "-I     VW0, VW2", 292 }, { "+R     VD0, VD4", 310 }, { "END", 358 },
        { "END_ORGANIZATION_BLOCK", 0 }, { "NETW   VB100, 0", 267 }, { "NETWORK 1", 0 }, { "Network 1", 0 },
        { "ld     I0.0", 0 }, { "FND<>  VW200, VW100, AC0", 257 }, { "FND=   VW2, VW4, AC0", 256 },
        { "CALL   SBR0", 380 }, { "CTU    C0, +5", 400 }, { "CTUD   C0, +5", 402 }, { "BITIM  VD0", 282 },
        { "SSCPY  VB0, 2, 3, VB10", 329 }, { "SHRB   I0.0, V100.0, +4", 306 }, { "NOT", 10 }, { "EU", 11 },
        { "ED", 12 }, { "AENO", 1 }, { "CEVNT  10", 375 }, { "ATCH   INT_0, 10", 373 }, { "ENI", 371 },
        { "ENCO   AC0, VB0", 343 }, { "STOP", 359 }, { "ATT    VW0, VW100", 254 }, { "SWAP   VW10", 237 },
        { "INCW   VW2", 301 }, { "SLB    VB20, 3", 270 }, { "RRD    VD0, 1", 281 }, { "FOR    VW0, +1, +10", 350 },
        { "NEXT", 351 }, { "JMP    1", 352 }, { "LBL    1", 353 }, { "CRET", 357 }, { "", 0 }, { "  LD   I0.0", 0 },
    };
    // clang-format on
    for (const CodeCase& c : cases)
        EXPECT_EQ(Classify(c.line), c.code) << c.line;
}

class LadderPatternTest : public LadderTest { };

TEST_F(LadderPatternTest, MergeNeedsTheMoveOfTheSizeIntoTheOperationsOwnOperand)
{
    struct Case {
        const char* move;
        const char* operation;
        bool merged;
    };
    const Case cases[] = {
        { "MOVW VW0, VW2", "+I VW4, VW2", true },
        { "MOVW VW0, VW4", "+I VW2, VW4", true },
        { "MOVW VW0, VW2", "+I VW4, VW6", false }, // the move's result would vanish from the drawing
        { "MOVD VD0, VD4", "+I VW2, VW4", false },
        { "MOVW VW0, VW2", "SLW VW2, 3", true },
        { "MOVW VW0, VW2", "SLW VW4, 3", false },
        { "MOVB VB0, VB2", "SLW VW2, 3", false },
        { "MOVW VW0, VW2", "INCW VW2", true },
        { "MOVW VW0, VW2", "INCB VB2", false },
        { "MOVB VB0, VB1", "INVB VB1", true },
        { "MOVR VD0, VD4", "+R VD8, VD4", true },
        { "MOVW VW0, VW2   // keep", "-I VW8, VW2", true },
        { "MOVD 16#1234, VD0", "DECD VD0", true },
        { "A I0.0", "+I VW4, VW2", false },
        // The ends of the shift range and of the operations that work in place.
        { "MOVB VB0, VB2", "SLB VB2, 3", true },
        { "MOVD VD0, VD4", "RRD VD4, 1", true },
        { "MOVB VB0, VB2", "INCB VB2", true },
        { "MOVD VD0, VD4", "INVD VD4", true },
        { "MOVW VW0, VW2", "BCDI VW2", true },
        { "MOVW VW0, VW2", "IBCD VW2", true },
    };
    for (const Case& c : cases) {
        Load({ c.move, c.operation });
        EXPECT_EQ(LadderClassifier::IsMergedWithMove(s.Program, 1), c.merged)
            << c.move << " / " << c.operation;
    }
    Load({ "+I VW4, VW2" });
    EXPECT_FALSE(LadderClassifier::IsMergedWithMove(s.Program, 0));

    // The lists of operations each move size merges with: both ends of every run of codes, and
    // the code one past each end, which merges with no move.
    const std::pair<int, int> lists[] = {
        { 239, 0 }, { 240, 230 }, { 251, 232 }, { 252, 0 }, // INVB .. XORD
        { 269, 0 }, { 270, 230 }, { 281, 232 }, { 282, 0 }, // SLB .. RRD
        { 289, 0 }, { 290, 231 }, { 305, 232 }, { 306, 0 }, // +I .. DECD
        { 309, 0 }, { 310, 233 }, { 313, 233 }, { 314, 0 }, // +R .. /R
        { 336, 0 }, { 337, 231 }, { 338, 231 }, { 339, 0 }, // BCDI, IBCD
    };
    for (const auto& [code, move] : lists)
        EXPECT_EQ(LadderClassifier::MergingMove(code), move) << code;
}

TEST_F(LadderPatternTest, MultiLinePatterns)
{
    Load({ "INVW VW0", "INCW VW0", "+I VW2, VW0" });
    EXPECT_TRUE(LadderClassifier::IsNegatedSubtraction(s.Program, 2));
    EXPECT_FALSE(LadderClassifier::IsNegatedSubtraction(s.Program, 1));
    EXPECT_FALSE(LadderClassifier::IsNegatedSubtraction(s.Program, 0)); // lines before row 0 are empty
    Load({ "INVW VW0", "INCW VW0", "+D VD2, VD0" });
    EXPECT_FALSE(LadderClassifier::IsNegatedSubtraction(s.Program, 2));

    Load({ "NOT", "A Q0.0", "OLD", "= Q0.0" });
    EXPECT_TRUE(LadderClassifier::IsSrPattern(s.Program, 0));
    Load({ "NOT", "AL Q0.0", "OLD", "= Q0.0" });
    EXPECT_FALSE(LadderClassifier::IsSrPattern(s.Program, 0));
    Load({ "NOT", "LPS", "A Q0.0", "= Q0.0", "LPP", "ALD", "O Q0.0", "= Q0.0" });
    EXPECT_TRUE(LadderClassifier::IsRsPattern(s.Program, 0));
    EXPECT_FALSE(LadderClassifier::IsSrPattern(s.Program, 0));
    // At the end of the program text the pattern runs into rows that do not exist.
    s.Program.Clear();
    s.Program.SetLine(8191, "NOT");
    EXPECT_FALSE(LadderClassifier::IsRsPattern(s.Program, 8191));
}

} // namespace
} // namespace laddertest
