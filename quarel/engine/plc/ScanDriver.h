#pragma once
// The PLC's main loop, run on every tick of the view's timer 1: the calibration of the scans
// per tick, the exchange, the status panes, the potentiometers, the inputs, and N+1 scans,
// each with one program pass in RUN.

// A fuzzing build lowers the watchdog so that no run of a fuzz target lasts long.
#ifndef WB_WATCHDOG_LINES
#define WB_WATCHDOG_LINES 16777216
#endif

#include "quarel/engine/memory/BitImage.h"

namespace quarel::engine {

class Plc;

class ScanDriver {
public:
    // A pass that would execute more lines than this stops the PLC with the watchdog box.
    static constexpr int WatchdogLines = WB_WATCHDOG_LINES;

    explicit ScanDriver(Plc& plc)
        : plc_(plc)
    {
    }

    void OnTimer();

    // Scans per tick minus one, from the ticks counted in the first 5 to 6 seconds and the
    // speed setting (raised to 2 once the window has closed).
    int Calibrate();

    void RunScan();
    void RunProgramPass();

    // A line has started or stopped a pulse output, a high-speed counter or the interrupts:
    // the pass looks at the services again before the next line.
    void NoteServicesChanged() { servicesChanged_ = true; }

private:
    void CountScan(bool endOfPass);
    // No pulse output, high-speed counter or interrupt has anything to do before a line.
    bool ServicesIdle() const;
    // The services before a line, as the pass runs them.
    void ServeBeforeLine();

    Plc& plc_;
    bool servicesChanged_ = false;
    // The lamps and switches as the last tick left them: outside RUN the panel is painted again
    // only where they moved.
    BitImage<16> lampsShown_;
    BitImage<16> switchesShown_;
};

} // namespace quarel::engine
