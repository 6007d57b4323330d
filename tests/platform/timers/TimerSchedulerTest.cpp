#include "platform/timers/TimerScheduler.h"
#include "platform/testing/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using platform::TimerScheduler;
using platform::testing::ManualClock;

namespace {

constexpr std::int64_t Tick = TimerScheduler::SystemTickMicroseconds;

struct Recorder : platform::TimerClient {
    std::vector<std::pair<int, std::int64_t>> ticks; // id, time of delivery
    ManualClock* clock = nullptr;
    std::function<void(int)> onTick;
    void DeliverTimer(int id) override
    {
        ticks.emplace_back(id, clock->NowMicroseconds());
        if (onTick)
            onTick(id);
    }
};

struct TimerSchedulerTest : ::testing::Test {
    ManualClock clock;
    TimerScheduler timers { clock };
    Recorder client;
    TimerSchedulerTest() { client.clock = &clock; }

    // Moves the clock to each next due time until `until`, delivering as an idle loop would.
    void RunUntil(std::int64_t until)
    {
        while (auto next = timers.NextDue()) {
            if (*next > until)
                break;
            clock.AdvanceTo(*next);
            timers.DispatchDue();
        }
        clock.AdvanceTo(until);
    }
};

} // namespace

TEST(TimerPeriod, RoundsUpToWholeSystemTicks)
{
    const struct {
        unsigned ms;
        std::int64_t us;
    } cases[] = {
        { 0, 15625 },
        { 5, 15625 },
        { 10, 15625 },
        { 15, 15625 },
        { 16, 31250 },
        { 31, 31250 },
        { 32, 46875 },
        { 100, 109375 },
        { 200, 203125 },
        { 500, 500000 },
        { 5000, 5000000 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimerScheduler::PeriodMicroseconds(c.ms), c.us) << c.ms << " ms";
    // Requests past the original's limit are cut to it rather than overflowing.
    EXPECT_EQ(
        TimerScheduler::PeriodMicroseconds(0xFFFFFFFFu), TimerScheduler::PeriodMicroseconds(0x7FFFFFFFu));
    EXPECT_GT(TimerScheduler::PeriodMicroseconds(0x7FFFFFFFu), 0);
}

TEST_F(TimerSchedulerTest, TicksFallOnTheSystemGrid)
{
    // Started between grid points: the first tick waits for the first grid point a period on.
    clock.AdvanceTo(3 * Tick + 1000);
    timers.Set(client, 1, 100); // 7 ticks
    EXPECT_EQ(timers.DueTime(client, 1), 11 * Tick);
    RunUntil(20 * Tick);
    ASSERT_EQ(client.ticks.size(), 2u);
    EXPECT_EQ(client.ticks[0].second, 11 * Tick);
    EXPECT_EQ(client.ticks[1].second, 18 * Tick);
}

TEST_F(TimerSchedulerTest, ZeroMillisecondsTicksSixtyFourTimesASecond)
{
    timers.Set(client, 1, 0);
    RunUntil(1000000);
    EXPECT_EQ(client.ticks.size(), 64u);
}

TEST_F(TimerSchedulerTest, ALateTickIsDeliveredOnceAndTheSeriesGoesOn)
{
    timers.Set(client, 1, 16); // due at 2, 4, 6 ... ticks
    // Nothing is delivered until 9.5 ticks: four due points have passed.
    clock.AdvanceTo(9 * Tick + Tick / 2);
    EXPECT_EQ(timers.DispatchDue(), 1);
    EXPECT_EQ(timers.DispatchDue(), 0);
    ASSERT_EQ(client.ticks.size(), 1u);
    // The next tick keeps to the timer's own series, after the moment of delivery.
    EXPECT_EQ(timers.DueTime(client, 1), 10 * Tick);
}

TEST_F(TimerSchedulerTest, SettingARunningTimerRestartsItsPeriodFromNow)
{
    timers.Set(client, 1, 100);
    clock.AdvanceTo(5 * Tick + 10);
    timers.Set(client, 1, 100);
    EXPECT_EQ(timers.DueTime(client, 1), 13 * Tick);
    // And a changed period takes effect at once.
    timers.Set(client, 1, 10);
    EXPECT_EQ(timers.DueTime(client, 1), 7 * Tick);
}

TEST_F(TimerSchedulerTest, KilledTimersStopAndOwnersAreIndependent)
{
    Recorder other;
    other.clock = &clock;
    timers.Set(client, 1, 0);
    timers.Set(client, 2, 0);
    timers.Set(other, 1, 0);
    EXPECT_TRUE(timers.Kill(client, 2));
    EXPECT_FALSE(timers.Kill(client, 2));
    RunUntil(Tick);
    ASSERT_EQ(client.ticks.size(), 1u);
    EXPECT_EQ(client.ticks[0].first, 1);
    EXPECT_EQ(other.ticks.size(), 1u);
    timers.KillAll(client);
    EXPECT_FALSE(timers.IsRunning(client, 1));
    EXPECT_TRUE(timers.IsRunning(other, 1));
}

TEST_F(TimerSchedulerTest, HandlersMayRearmOrKillTimersWhileBeingDelivered)
{
    Recorder other;
    other.clock = &clock;
    timers.Set(client, 1, 0);
    timers.Set(other, 1, 0);
    // The first handler kills the other timer that is due at the same moment, and re-arms itself
    // as the plant simulator does on every tick.
    client.onTick = [&](int) {
        timers.Kill(other, 1);
        timers.Set(client, 1, 100);
    };
    RunUntil(Tick);
    EXPECT_EQ(client.ticks.size(), 1u);
    EXPECT_TRUE(other.ticks.empty());
    EXPECT_EQ(timers.DueTime(client, 1), 8 * Tick);
}

TEST_F(TimerSchedulerTest, AHandlerIsReenteredFromAModalLoopInsideIt)
{
    timers.Set(client, 1, 0);
    int depth = 0;
    int maxDepth = 0;
    client.onTick = [&](int) {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        if (depth == 1) {
            // A modal loop: two more ticks arrive before it closes.
            for (int i = 0; i < 2; ++i) {
                clock.AdvanceTo(*timers.NextDue());
                timers.DispatchDue();
            }
        }
        --depth;
    };
    RunUntil(Tick);
    EXPECT_EQ(client.ticks.size(), 3u);
    EXPECT_EQ(maxDepth, 2);
    // The outer delivery does not deliver again when it resumes.
    EXPECT_EQ(timers.DispatchDue(), 0);
    EXPECT_EQ(timers.DueTime(client, 1), 4 * Tick);
}
