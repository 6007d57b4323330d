#pragma once
// The simulated CPU clock (CpuClock, ClockOffsets in the PlcState).
//
// Not built yet: UpdateCpuClock leaves the clock as it is, so status pane 3 shows the time the
// clock was last set to.

namespace quarel::engine {

class Plc;

class RealTimeClock {
public:
    explicit RealTimeClock(Plc& plc)
        : plc_(plc)
    {
    }

    // The eight fields from the PC's local time: "%y", "%m", "%d", "%H", "%M", "%S", "%S", "%w".
    void SetFromPc();

    // Once per tick, before status pane 3 is written: hour, minute and second from the PC.
    void UpdateCpuClock();

private:
    Plc& plc_;
};

} // namespace quarel::engine
