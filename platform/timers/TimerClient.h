#pragma once
// Whatever owns window timers: the scheduler calls it back with the timer's id.

namespace platform {

class TimerClient {
public:
    virtual void DeliverTimer(int id) = 0;

protected:
    ~TimerClient() = default;
};

} // namespace platform
