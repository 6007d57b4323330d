/*
 * Keeps a flat list of window timers keyed by client and id, each with a period rounded up to
 * whole system ticks and a due time on the tick grid of the given clock. Set, Kill and KillAll
 * change the list and call the listener, so the event loop can re-arm itself from NextDue.
 * DispatchDue delivers the timers due at the clock's current time, earliest first, with ties in
 * the order they were set. A timer fires at most once per dispatch, however many periods have
 * passed, and serial numbers let a dispatch skip timers restarted or delivered while an earlier
 * handler ran.
 */
#include "platform/timers/TimerScheduler.h"

#include "platform/services/Trace.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace platform {

namespace {

// The first grid point at or after t (t >= 0 on every clock we use; earlier times clamp).
std::int64_t CeilToGrid(std::int64_t t)
{
    const std::int64_t tick = TimerScheduler::SystemTickMicroseconds;
    if (t <= 0)
        return 0;
    // Rounds up to a multiple of the tick: with a tick of 10, t = 21 gives 30 and t = 30 stays 30.
    return (t + tick - 1) / tick * tick;
}

} // namespace

std::int64_t TimerScheduler::PeriodMicroseconds(unsigned milliseconds)
{
    // Capped at MaximumMilliseconds; then 100 ms gives (6400 + 999) / 1000 = 7 ticks, and 0 ms
    // still gives one tick through the max.
    const std::int64_t ms = std::min(milliseconds, MaximumMilliseconds);
    // ticks = ceil(ms / 15.625) = ceil(ms * 64 / 1000)
    const std::int64_t ticks = std::max<std::int64_t>(1, (ms * 64 + 999) / 1000);
    return ticks * SystemTickMicroseconds;
}

TimerScheduler::TimerScheduler(MonotonicClock& clock)
    : clock_(clock)
{
}

TimerScheduler::Entry* TimerScheduler::Find(const TimerClient& client, int id)
{
    for (Entry& e : entries_)
        if (e.Client == &client && e.Id == id)
            return &e;
    return nullptr;
}

const TimerScheduler::Entry* TimerScheduler::Find(const TimerClient& client, int id) const
{
    for (const Entry& e : entries_)
        if (e.Client == &client && e.Id == id)
            return &e;
    return nullptr;
}

void TimerScheduler::Changed()
{
    // Lets the event loop re-arm itself after any change; nothing happens when no listener is set.
    if (listener_)
        listener_();
}

void TimerScheduler::Set(TimerClient& client, int id, unsigned milliseconds)
{
    const std::int64_t period = PeriodMicroseconds(milliseconds);
    // Due is the first grid point at least one period from now, so timers set at different moments
    // can fire on the same tick.
    const std::int64_t due = CeilToGrid(clock_.NowMicroseconds() + period);
    if (Entry* e = Find(client, id)) {
        e->Period = period;
        e->Due = due;
        // A restarted timer keeps its place in the list but takes a fresh serial, so a dispatch
        // already under way skips it.
        e->Serial = nextSerial_++;
    } else {
        entries_.push_back(Entry { &client, id, period, due, nextSerial_++ });
    }
    Changed();
}

bool TimerScheduler::Kill(TimerClient& client, int id)
{
    const auto it = std::find_if(
        entries_.begin(), entries_.end(), [&](const Entry& e) { return e.Client == &client && e.Id == id; });
    // For an unknown timer this returns false and the listener is not called.
    if (it == entries_.end())
        return false;
    entries_.erase(it);
    Changed();
    return true;
}

void TimerScheduler::KillAll(TimerClient& client)
{
    const auto before = entries_.size();
    std::erase_if(entries_, [&](const Entry& e) { return e.Client == &client; });
    // The listener is called only when something was removed.
    if (entries_.size() != before)
        Changed();
}

bool TimerScheduler::IsRunning(const TimerClient& client, int id) const
{
    return Find(client, id) != nullptr;
}

std::optional<std::int64_t> TimerScheduler::DueTime(const TimerClient& client, int id) const
{
    if (const Entry* e = Find(client, id))
        return e->Due;
    return std::nullopt;
}

std::optional<std::int64_t> TimerScheduler::NextDue() const
{
    // Stays nullopt when no timer is set; otherwise it ends as the earliest Due.
    std::optional<std::int64_t> next;
    for (const Entry& e : entries_)
        if (!next || e.Due < *next)
            next = e.Due;
    return next;
}

int TimerScheduler::DispatchDue(int limit)
{
    const std::int64_t now = clock_.NowMicroseconds();

    struct Key {
        TimerClient* Client;
        int Id;
        std::uint64_t Serial;
        std::int64_t Due;
    };
    // A snapshot of copies, because handlers may add or remove entries while the loop runs.
    std::vector<Key> due;
    for (const Entry& e : entries_)
        if (e.Due <= now)
            due.push_back(Key { e.Client, e.Id, e.Serial, e.Due });
    // Earliest due first; equal due times go in the order they were set or restarted.
    std::sort(due.begin(), due.end(),
        [](const Key& a, const Key& b) { return a.Due != b.Due ? a.Due < b.Due : a.Serial < b.Serial; });

    int count = 0;
    for (const Key& k : due) {
        // A negative limit delivers every due timer.
        if (limit >= 0 && count >= limit)
            break;
        // Handlers run in between: the timer may have been killed, restarted, or already
        // delivered by a modal loop nested in an earlier handler.
        Entry* e = Find(*k.Client, k.Id);
        if (!e || e->Serial != k.Serial || e->Due > now)
            continue;
        // Every grid point of this timer that has passed collapses into this one tick.
        const std::int64_t missed = (now - e->Due) / e->Period;
        e->Due += (missed + 1) * e->Period;
        ++delivered_;
        ++count;
        // Re-arm the event loop before the handler runs, so a modal loop it opens ticks on.
        Changed();
        if (Trace::Enabled()) {
            const auto start = std::chrono::steady_clock::now();
            k.Client->DeliverTimer(k.Id);
            const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                std::chrono::steady_clock::now() - start);
            Trace::Line("timer", std::to_string(k.Id) + " " + std::to_string(took.count()));
        } else {
            k.Client->DeliverTimer(k.Id);
        }
    }
    // Counts only the timers actually delivered, not those skipped.
    return count;
}

} // namespace platform
