/*
 * Keeps the simulated CPU clock in CpuClock. SetFromPc copies the PC's local time into all eight
 * fields. UpdateCpuClock runs each tick: it recomputes hour, minute and second as the PC's time
 * less ClockOffsets 3..5, and when that shifted time falls on another day it moves the date fields
 * by the difference through AddDays. lastDay_ and lastOffsets_ hold the previous tick's result, so
 * days are carried only while the offsets stay the same. Date stepping works on two-digit years
 * and brings out-of-range months and days into range on the first step.
 */
#include "quarel/engine/plc/RealTimeClock.h"

#include "quarel/engine/plc/Plc.h"

#include <chrono>

namespace quarel::engine {

namespace {

constexpr long long SecondsPerDay = 86400;
// Two-digit years repeat their calendar every hundred years (2000 to 2099: 25 leap years).
constexpr long long DaysPerCentury = 36525;

// These index the four-element date array, where the weekday is slot 3 although CpuClock keeps it
// in field 7.
enum DateField { Year, Month, Day, Weekday };

// Rounds toward negative infinity: FloorDivide(-1, 86400) is -1, so a time one second before
// midnight lands on the previous day.
long long FloorDivide(long long a, long long b)
{
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

bool IsLeapYear(int twoDigitYear)
{
    // Two-digit years are read as 2000..2099, so year 00 is a leap year.
    const int year = 2000 + twoDigitYear;
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// 31 for a month number outside 1..12, so a day runs on to the next month as in the longest.
int DaysInMonth(int twoDigitYear, int month)
{
    switch (month) {
    case 2:
        return IsLeapYear(twoDigitYear) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

void NextDay(int (&date)[4])
{
    int& day = date[Day];
    int& month = date[Month];
    // A day below 1 is raised to 1, and that alone counts as the step.
    if (day < 1) {
        day = 1;
        return;
    }
    if (day < DaysInMonth(date[Year], month)) {
        ++day;
        return;
    }
    day = 1;
    // Month 12 or above rolls into January of the next year, with 99 wrapping to 00; a month below
    // 1 becomes 1.
    if (month >= 12) {
        month = 1;
        date[Year] = (date[Year] + 1) % 100;
    } else {
        month = month < 1 ? 1 : month + 1;
    }
}

void PreviousDay(int (&date)[4])
{
    int& day = date[Day];
    int& month = date[Month];
    const int days = DaysInMonth(date[Year], month);
    // A day past the month's length is lowered to its last day as this step. A month above 12
    // steps to 12, and a month of 1 or below steps to December of the year before.
    if (day > days) {
        day = days;
        return;
    }
    if (day > 1) {
        --day;
        return;
    }
    if (month <= 1) {
        month = 12;
        date[Year] = (date[Year] + 99) % 100;
    } else {
        month = month > 12 ? 12 : month - 1;
    }
    day = DaysInMonth(date[Year], month);
}

// Days since 1970-01-01 of the PC's date; nothing for a date that does not exist.
std::optional<long long> DayNumber(const LocalTime& t)
{
    // The range check keeps the chrono constructors within bounds, and ok() then rejects dates
    // such as the 31st of April.
    if (t.Year < 1 || t.Year > 9999 || t.Month < 1 || t.Month > 12 || t.Day < 1 || t.Day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date { std::chrono::year(t.Year),
        std::chrono::month(static_cast<unsigned>(t.Month)), std::chrono::day(static_cast<unsigned>(t.Day)) };
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days(date).time_since_epoch().count();
}

} // namespace

void RealTimeClock::SetFromPc()
{
    const LocalTime now = plc_.Host.LocalNow();
    const int fields[]
        = { now.Year % 100, now.Month, now.Day, now.Hour, now.Minute, now.Second, now.Second, now.Weekday };
    for (int k = 0; k < 8; ++k)
        plc_.State.CpuClock.Set(k, fields[k]);
}

void RealTimeClock::AddDays(int (&date)[4], long long days)
{
    if (days == 0)
        return;
    // The weekday is normalized to 0..6 even for negative days. Example: 5 with -8 days gives (5 +
    // -1) % 7 = 4, then (4 + 7) % 7 = 4.
    date[Weekday] = static_cast<int>(((date[Weekday] % 7 + days % 7) % 7 + 7) % 7);
    date[Year] = (date[Year] % 100 + 100) % 100;
    // Only days mod 36525 are stepped, since whole centuries leave a two-digit calendar unchanged;
    // each loop therefore runs at most 36524 times.
    for (long long step = days % DaysPerCentury; step > 0; --step)
        NextDay(date);
    for (long long step = days % DaysPerCentury; step < 0; ++step)
        PreviousDay(date);
}

void RealTimeClock::UpdateCpuClock()
{
    PlcState& s = plc_.State;
    const LocalTime now = plc_.Host.LocalNow();
    const int offsets[3] = { s.ClockOffsets.Get(3), s.ClockOffsets.Get(4), s.ClockOffsets.Get(5) };
    // Example: at PC time 00:10:00 with a 1-hour offset, total is -3000. dayShift is then -1 and
    // the time of day 83400, shown as 23:10:00 on the day before.
    const long long total = (static_cast<long long>(now.Hour) - offsets[0]) * 3600
        + (static_cast<long long>(now.Minute) - offsets[1]) * 60
        + (static_cast<long long>(now.Second) - offsets[2]);
    const long long dayShift = FloorDivide(total, SecondsPerDay);
    const long long timeOfDay = total - dayShift * SecondsPerDay;
    s.CpuClock.Set(3, static_cast<int>(timeOfDay / 3600));
    s.CpuClock.Set(4, static_cast<int>(timeOfDay / 60 % 60));
    s.CpuClock.Set(5, static_cast<int>(timeOfDay % 60));

    const std::optional<long long> pcDay = DayNumber(now);
    // For an invalid PC date the time fields are still written, but no day is carried and none is
    // recorded.
    if (!pcDay)
        return;
    const long long cpuDay = *pcDay + dayShift;
    const bool sameOffsets
        = offsets[0] == lastOffsets_[0] && offsets[1] == lastOffsets_[1] && offsets[2] == lastOffsets_[2];
    // The first tick, and any tick after the offsets change, only records the day, so a date set
    // together with new offsets is not moved. A jump in the PC's own date is carried like a
    // midnight crossing.
    if (lastDay_ && sameOffsets && cpuDay != *lastDay_) {
        int date[4] = { s.CpuClock.Get(0), s.CpuClock.Get(1), s.CpuClock.Get(2), s.CpuClock.Get(7) };
        AddDays(date, cpuDay - *lastDay_);
        s.CpuClock.Set(0, date[Year]);
        s.CpuClock.Set(1, date[Month]);
        s.CpuClock.Set(2, date[Day]);
        s.CpuClock.Set(7, date[Weekday]);
    }
    lastDay_ = cpuDay;
    for (int k = 0; k < 3; ++k)
        lastOffsets_[k] = offsets[k];
}

} // namespace quarel::engine
