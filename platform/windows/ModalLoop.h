#pragma once
// What a modal box does while it is open: the application keeps running, window timers
// included, and may re-enter the handler that opened the box.

namespace platform {

class ModalLoop {
public:
    // Runs the loop until `ticks` window-timer ticks have been delivered. On a manual test
    // clock the clock is moved to each next due time; with no timer running it returns at once.
    virtual void RunForTicks(int ticks) = 0;

protected:
    ~ModalLoop() = default;
};

} // namespace platform
