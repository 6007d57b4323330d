#pragma once
// DialogOpenFlag for the life of a command's questions and dialogs: while it is 1 the scans run
// no program lines and ask for no repaint. The guard sets it (at once, or later with Open) and
// gives back what it found on every way out of the command, early returns included: 0 for a
// command of its own, and the 1 of an outer guard whose box or dialog is still open.
//
//     DialogOpenGuard dialogOpen(plc, plc.PlcRunFlag == 1); // some commands pause only in RUN
//     if (Ask(...) != IDYES)
//         return; // given back here too

#include "quarel/engine/state/PlcState.h"

namespace quarel::window {

class DialogOpenGuard {
public:
    explicit DialogOpenGuard(engine::PlcState& plc, bool open = true)
        : plc_(plc)
        , found_(plc.DialogOpenFlag)
    {
        if (open)
            Open();
    }
    ~DialogOpenGuard() { Close(); }
    DialogOpenGuard(const DialogOpenGuard&) = delete;
    DialogOpenGuard& operator=(const DialogOpenGuard&) = delete;

    void Open() { plc_.DialogOpenFlag = 1; }
    // For the parts of a command that run with the scans going again (file dialogs, error boxes).
    void Close() { plc_.DialogOpenFlag = found_; }

private:
    engine::PlcState& plc_;
    // The flag as the command found it.
    int found_;
};

} // namespace quarel::window
