#pragma once
// DialogOpenFlag for the life of a command's questions and dialogs: while it is 1 the scans run
// no program lines and ask for no repaint. The guard sets it (at once, or later with Open) and
// clears it on every way out of the command, early returns included.
//
//     DialogOpenGuard dialogOpen(plc, plc.PlcRunFlag == 1); // some commands pause only in RUN
//     if (Ask(...) != IDYES)
//         return; // cleared here too

#include "quarel/engine/PlcState.h"

namespace quarel::window {

class DialogOpenGuard {
public:
    explicit DialogOpenGuard(engine::PlcState& plc, bool open = true)
        : plc_(plc)
    {
        if (open)
            Open();
    }
    ~DialogOpenGuard() { Close(); }
    DialogOpenGuard(const DialogOpenGuard&) = delete;
    DialogOpenGuard& operator=(const DialogOpenGuard&) = delete;

    void Open() { plc_.DialogOpenFlag = 1; }
    // For the parts of a command that run with the scans going again (file dialogs, error boxes).
    void Close() { plc_.DialogOpenFlag = 0; }

private:
    engine::PlcState& plc_;
};

} // namespace quarel::window
