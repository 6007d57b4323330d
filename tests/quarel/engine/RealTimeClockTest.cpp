#include "EngineFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {
namespace {

class RealTimeClockTest : public EngineTest {
protected:
    void SetUp() override
    {
        host.Local = { 2026, 12, 10, 14, 5, 9, 4 }; // Thursday
        plc.OnInitialUpdate();
        SetCpu(224);
    }

    std::vector<int> Bytes(int from) const
    {
        std::vector<int> bytes;
        for (int i = 0; i < 8; ++i)
            bytes.push_back(s.Memory.Cell(Area::V, from + i));
        return bytes;
    }

    // Year, month, day and weekday of the CPU clock.
    std::vector<int> Date() const
    {
        return { s.CpuClock.Get(0), s.CpuClock.Get(1), s.CpuClock.Get(2), s.CpuClock.Get(7) };
    }

    void TickAt(int year, int month, int day, int hour, int minute, int second, int weekday)
    {
        host.Local = { year, month, day, hour, minute, second, weekday };
        plc.OnTimer();
    }
};

TEST_F(RealTimeClockTest, ReadWritesEveryFieldAsBcd)
{
    Run({ "LD SM0.0", "TODR VB0", "TODRX VB8" });
    // Byte 6 is reserved; Thursday is day 5 of the week.
    const std::vector<int> want { 0x26, 0x12, 0x10, 0x14, 0x05, 0x09, 0x00, 0x05 };
    EXPECT_EQ(Bytes(0), want);
    EXPECT_EQ(Bytes(8), want);
    EXPECT_EQ(host.Panes[3], "14:05:09");
    EXPECT_TRUE(host.Boxes.empty());
}

// The days of the week count from 1 (Sunday) to 7 (Saturday): a bell for the working days rings
// Monday to Friday.
TEST_F(RealTimeClockTest, TheWeekdayCountsFromSundayAsOne)
{
    for (int weekday = 0; weekday < 7; ++weekday) {
        SCOPED_TRACE(weekday);
        s.CpuClock.Set(7, weekday); // as the PC's "%w" gives it
        Run({ "LD SM0.0", "TODR VB200", "LDB>= VB207, 16#02", "AB<= VB207, 16#06", "= Q0.0" });
        EXPECT_EQ(s.Memory.Cell(Area::V, 207), weekday + 1);
        EXPECT_EQ(s.Memory.Cell(Area::V, 206), 0);
        EXPECT_EQ(Q(0, 0), weekday >= 1 && weekday <= 5 ? 1 : 0);
    }
    // TODW takes the day as the buffer gives it: the clock's weekday is the one the clock dialog
    // and the TD 200 show, from 0 (Sunday).
    s.Memory.SetCell(Area::V, 7, 0x03);
    Run({ "LD SM0.1", "TODW VB0" });
    EXPECT_EQ(s.CpuClock.Get(7), 2);
}

TEST_F(RealTimeClockTest, AWrittenTimeLastsOneTickAndTheDateStays)
{
    // Not checked: month 13, day 45 and weekday 9 are taken as they are.
    const int written[] = { 0x99, 0x13, 0x45, 0x23, 0x59, 0x58, 0x07, 0x09 };
    for (int k = 0; k < 8; ++k)
        s.Memory.SetCell(Area::V, k, written[k]);
    Run({ "LD SM0.1", "TODWX VB0", "LD SM0.0", "TODR VB10" });
    // The reserved byte reads 00; the day of the week is kept as given.
    EXPECT_EQ(Bytes(10), (std::vector<int> { 0x99, 0x13, 0x45, 0x23, 0x59, 0x58, 0x00, 0x09 }));
    Ticks(1);
    EXPECT_EQ(Bytes(10), (std::vector<int> { 0x99, 0x13, 0x45, 0x14, 0x05, 0x09, 0x00, 0x09 }));
    EXPECT_EQ(host.Panes[3], "14:05:09");
}

TEST_F(RealTimeClockTest, CpuGateAndTheDisabledBox)
{
    s.Memory.SetCell(Area::V, 0, 0x77);
    Run({ "LDN SM0.0", "TODR VB0" });
    EXPECT_EQ(s.Memory.Cell(Area::V, 0), 0x77);
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_EQ(s.PlcRunFlag, 1);

    for (const char* line : { "TODR VB0", "TODW VB0", "TODRX VB0", "TODWX VB0" }) {
        host.Boxes.clear();
        SetCpu(212);
        Run({ "LDN SM0.0", line });
        EXPECT_EQ(BoxTexts(),
            std::vector<std::string> { ErrorMessages::Format(LineError::NotExecutable, Row(line)) })
            << line;
        EXPECT_EQ(s.PlcRunFlag, 0) << line;
    }
}

TEST_F(RealTimeClockTest, PaneShowsThePcTimeLessTheOffsetsInRunAndStop)
{
    const struct {
        int Hour, Minute, Second;
        int Offsets[3];
        const char* Want;
    } cases[] = {
        { 14, 5, 9, { 0, 0, 0 }, "14:05:09" },
        { 12, 59, 45, { 0, 0, -30 }, "13:00:15" },
        { 0, 0, 5, { 1, 0, 10 }, "22:59:55" },
        { 23, 59, 59, { -1, -1, -1 }, "01:01:00" },
        { 10, 0, 0, { 30, 0, 0 }, "04:00:00" },
        { 10, 0, 0, { 0, 0, 86400 * 3 }, "10:00:00" },
    };
    for (const auto& c : cases) {
        for (int k = 0; k < 3; ++k)
            s.ClockOffsets.Set(3 + k, c.Offsets[k]);
        TickAt(2026, 12, 10, c.Hour, c.Minute, c.Second, 4);
        EXPECT_EQ(host.Panes[3], c.Want);
    }
}

TEST_F(RealTimeClockTest, TheDateFollowsTheCpuTimeAcrossMidnight)
{
    // An hour ahead of the PC, set on Thursday 31 December 2026.
    s.ClockOffsets.Set(3, -1);
    TickAt(2026, 12, 31, 22, 59, 58, 4);
    EXPECT_EQ(host.Panes[3], "23:59:58");
    EXPECT_EQ(Date(), (std::vector<int> { 26, 12, 10, 4 })); // the date the start gave it
    s.CpuClock.Set(2, 31);

    TickAt(2026, 12, 31, 23, 0, 1, 4);
    EXPECT_EQ(host.Panes[3], "00:00:01");
    EXPECT_EQ(Date(), (std::vector<int> { 27, 1, 1, 5 }));
    // The PC's own midnight an hour later moves nothing.
    TickAt(2027, 1, 1, 0, 0, 5, 5);
    EXPECT_EQ(host.Panes[3], "01:00:05");
    EXPECT_EQ(Date(), (std::vector<int> { 27, 1, 1, 5 }));
    // A PC clock put back before the CPU's midnight takes the date back with it.
    TickAt(2026, 12, 31, 22, 30, 0, 4);
    EXPECT_EQ(host.Panes[3], "23:30:00");
    EXPECT_EQ(Date(), (std::vector<int> { 26, 12, 31, 4 }));
}

TEST_F(RealTimeClockTest, NewOffsetsComeWithTheirOwnDate)
{
    s.ClockOffsets.Set(3, -1);
    TickAt(2026, 6, 1, 23, 30, 0, 1);
    EXPECT_EQ(host.Panes[3], "00:30:00");
    // The clock dialog sets the clock to 23:30 on 1 June: offsets and fields together.
    s.ClockOffsets.Set(3, 0);
    s.CpuClock.Set(0, 26);
    s.CpuClock.Set(1, 6);
    s.CpuClock.Set(2, 1);
    s.CpuClock.Set(7, 1);
    TickAt(2026, 6, 1, 23, 30, 1, 1);
    EXPECT_EQ(host.Panes[3], "23:30:01");
    EXPECT_EQ(Date(), (std::vector<int> { 26, 6, 1, 1 }));
}

TEST(RealTimeClockDate, DaysCarryThroughMonthsYearsAndLeapDays)
{
    const struct {
        int Date[4]; // year, month, day, weekday
        long long Days;
        int Want[4];
    } cases[] = {
        { { 26, 12, 31, 4 }, 1, { 27, 1, 1, 5 } },
        { { 24, 2, 28, 3 }, 1, { 24, 2, 29, 4 } },
        { { 25, 2, 28, 5 }, 1, { 25, 3, 1, 6 } },
        { { 0, 2, 28, 1 }, 1, { 0, 2, 29, 2 } }, // 2000 was a leap year
        { { 99, 12, 31, 5 }, 1, { 0, 1, 1, 6 } },
        { { 0, 1, 1, 6 }, -1, { 99, 12, 31, 5 } },
        { { 24, 3, 1, 5 }, -1, { 24, 2, 29, 4 } },
        { { 26, 4, 30, 4 }, -30, { 26, 3, 31, 2 } },
        { { 26, 12, 10, 4 }, 36525, { 26, 12, 10, 3 } }, // a century later, the same date
        { { 26, 12, 10, 4 }, -366, { 25, 12, 9, 2 } },
        // Fields TODW took without a check come into range with the first step past them.
        { { 26, 13, 31, 9 }, 1, { 27, 1, 1, 3 } },
        { { 26, 2, 30, 0 }, 1, { 26, 3, 1, 1 } },
        { { 26, 2, 45, 0 }, -1, { 26, 2, 28, 6 } },
        { { 26, 0, 0, 0 }, -1, { 25, 12, 31, 6 } },
        { { 26, 0, 0, 0 }, 1, { 26, 0, 1, 1 } },
    };
    for (const auto& c : cases) {
        int date[4] = { c.Date[0], c.Date[1], c.Date[2], c.Date[3] };
        RealTimeClock::AddDays(date, c.Days);
        EXPECT_EQ(std::vector<int>(date, date + 4), std::vector<int>(c.Want, c.Want + 4))
            << c.Date[0] << "-" << c.Date[1] << "-" << c.Date[2] << " + " << c.Days;
    }
}

} // namespace
} // namespace enginetest
