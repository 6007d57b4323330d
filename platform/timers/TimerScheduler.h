#pragma once
// Window timers as the original platform ran them. A requested period is rounded up to whole
// 15.625 ms system ticks (at least one); every due time lies on one grid of such ticks of a
// single monotonic clock. A timer has at most one tick pending: a late tick is delivered once
// and the next one falls on the timer's own series after the moment of delivery. Setting a
// running timer again restarts it from now. Delivery may nest: a handler that opens a modal
// loop sees further ticks, its own included, delivered inside that loop.

#include "platform/timers/MonotonicClock.h"
#include "platform/timers/TimerClient.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

class TimerScheduler {
public:
    static constexpr std::int64_t SystemTickMicroseconds = 15625;
    // Longest period the original platform accepted; longer requests are cut to it.
    static constexpr unsigned MaximumMilliseconds = 0x7FFFFFFF;

    static std::int64_t PeriodMicroseconds(unsigned milliseconds);

    explicit TimerScheduler(MonotonicClock& clock);
    TimerScheduler(const TimerScheduler&) = delete;
    TimerScheduler& operator=(const TimerScheduler&) = delete;

    MonotonicClock& Clock() const { return clock_; }

    // Starts or restarts timer `id` of `client`.
    void Set(TimerClient& client, int id, unsigned milliseconds);
    // False when the timer was not running.
    bool Kill(TimerClient& client, int id);
    void KillAll(TimerClient& client);

    bool IsRunning(const TimerClient& client, int id) const;
    std::optional<std::int64_t> DueTime(const TimerClient& client, int id) const;
    std::optional<std::int64_t> NextDue() const;

    // Delivers every timer that is due now, each once, at most `limit` deliveries. Returns
    // how many were delivered.
    int DispatchDue(int limit = -1);

    // Ticks delivered since the scheduler was made.
    std::uint64_t Delivered() const { return delivered_; }

    // Called whenever the earliest due time may have changed (the event loop's driver re-arms).
    void SetScheduleListener(std::function<void()> listener) { listener_ = std::move(listener); }

private:
    struct Entry {
        TimerClient* Client;
        int Id;
        std::int64_t Period;
        std::int64_t Due;
        std::uint64_t Serial;
    };

    Entry* Find(const TimerClient& client, int id);
    const Entry* Find(const TimerClient& client, int id) const;
    void Changed();

    MonotonicClock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t delivered_ = 0;
    std::function<void()> listener_;
};

} // namespace platform
