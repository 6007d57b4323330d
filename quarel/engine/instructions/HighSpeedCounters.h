#pragma once
// The high-speed counters HSC0..HSC5 (HighSpeedCounters in the PlcState, values in HC0..HC5).
//
// Not built yet: UpdateHsc does nothing. No counter can be enabled until HSC is.

namespace quarel::engine {

class Plc;

class HighSpeedCounters {
public:
    explicit HighSpeedCounters(Plc& plc)
        : plc_(plc)
    {
    }

    // Before every program line the pass executes, for each enabled counter in order.
    void UpdateHsc(int counter);

private:
    [[maybe_unused]] Plc& plc_;
};

} // namespace quarel::engine
