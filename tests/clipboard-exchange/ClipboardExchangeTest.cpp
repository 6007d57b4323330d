// Two processes exchange their I/O texts on the clipboard under an X server of their own, each
// reading the other's text and then writing its own on every tick.

#include <gtest/gtest.h>

#include "tools/clipboard-exchange/RunPair.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

using clipboardexchange::Figures;

using clipboardexchange::RunPair;

long Number(const Figures& figures, const std::string& key)
{
    const auto found = figures.find(key);
    return found == figures.end() ? -1 : std::stol(found->second);
}

void ExpectNoOperationBlockedOneSecond(const Figures& f)
{
    for (const char* key : { "a.read_max_us", "a.write_max_us", "b.read_max_us", "b.write_max_us" }) {
        EXPECT_GE(Number(f, key), 0) << key;
        EXPECT_LT(Number(f, key), 1000000) << key;
    }
    EXPECT_EQ(Number(f, "a.write_failures"), 0);
    EXPECT_EQ(Number(f, "b.write_failures"), 0);
}

// Both peers tick on the 15.625 ms grid of the one monotonic clock. At equal rates they tick
// half a period apart, as two programs started by hand do. At unequal rates they start on the
// same grid points, the hardest case for the exchange lock that keeps overlapping exchanges
// apart.
constexpr const char* HalfPeriodApart = " --phase-b 7812";
constexpr const char* SameGridPoints = " --phase-b 0";

TEST(ClipboardExchange, EqualRatesEachSideSeesNineTenthsOfTheOthersTexts)
{
    const Figures f
        = RunPair("--seconds 20 --period-a 15625 --period-b 15625" + std::string(HalfPeriodApart));
    ASSERT_EQ(Number(f, "exit"), 0);
    ExpectNoOperationBlockedOneSecond(f);
    for (const std::string side : { "a", "b" }) {
        const long texts = Number(f, side + ".peer_texts");
        EXPECT_GT(texts, 1000) << side; // about 1280 in 20 s
        EXPECT_GE(Number(f, side + ".peer_texts_seen") * 10, texts * 9)
            << side << " missed " << f.at(side + ".missed");
    }
}

TEST(ClipboardExchange, UnequalRatesLoseNothingOfTheSlowSide)
{
    const Figures f
        = RunPair("--seconds 20 --period-a 15625 --period-b 109375" + std::string(SameGridPoints));
    ASSERT_EQ(Number(f, "exit"), 0);
    ExpectNoOperationBlockedOneSecond(f);
    // The fast side sees every text of the slow side...
    EXPECT_GT(Number(f, "a.peer_texts"), 150); // about 182 in 20 s
    EXPECT_EQ(Number(f, "a.peer_texts_seen"), Number(f, "a.peer_texts")) << "missed " << f.at("a.missed");
    // ...and the slow side finds a text of the fast side on every tick.
    EXPECT_GT(Number(f, "b.ticks_considered"), 150);
    EXPECT_EQ(Number(f, "b.ticks_with_peer_text"), Number(f, "b.ticks_considered"));
}

// Morvane's side of the exchange clicks I0.0 between two of its 109 ms ticks, each click
// 0 to 150 ms long; the reading side answers only every 437.5 ms, as a Quarel held up by a
// loaded machine, so most clicks begin and end between two of its reads. Each click reaches
// it once: one press and one release. The run ends when every click has been taken, however
// long that takes.
TEST(ClipboardExchange, EveryQuickClickReachesASlowReaderOnce)
{
    const Figures f = clipboardexchange::RunTool(
        "clicks", "--clicks 10 --lengths 0,40,80,120,150 --period-quarel 437500 --period-morvane 109375");
    ASSERT_EQ(Number(f, "exit"), 0);
    ASSERT_EQ(Number(f, "morvane.clicks"), 10);
    EXPECT_EQ(Number(f, "quarel.presses_seen"), 10);
    EXPECT_EQ(Number(f, "quarel.releases_seen"), 10);
    EXPECT_EQ(Number(f, "morvane.drained"), 1);
}

} // namespace
