#pragma once
// Quarel's side of the I/O exchange text on the clipboard. In export mode every tick writes
// Quarel's text; in exchange mode every tick first takes the peer's inputs, analog inputs and
// RUN/STOP request from the peer's text and then writes Quarel's. The view's Export,
// Interchange and End Interchange commands switch the modes through the operations here.

#include "exchange/IoExchangeText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quarel::engine {

class Plc;

class ClipboardExchange {
public:
    explicit ClipboardExchange(Plc& plc)
        : plc_(plc)
    {
    }

    // The export step. False when the clipboard could not be written: the mode is then off,
    // the failure box has been shown, and the tick ends at once.
    bool Export();

    // The exchange step. A clipboard that cannot be opened, or whose turn is the other
    // program's, leaves the step out for this tick, silently. False when Quarel's text could not
    // be written, as for Export.
    bool Exchange();

    // Quarel's text: its input bytes, analog inputs, output bytes and analog outputs.
    std::string QuarelText() const;

    // The Export command: export mode on (exchange off, the clipboard emptied) or off.
    void SwitchExport();
    // The Interchange command: exchange mode on (export off, the clipboard emptied) or off.
    void SwitchExchange();
    // The End Interchange command: exchange off and the PLC out of RUN with its outputs off as
    // STOP turns them off, the rest of the memory kept; STOP shown on the toolbar and the panel
    // repainted. Quarel's last text, the outputs off, goes on the clipboard for the peer in the
    // exchange's turn, as every exchange text does: now, or at a later tick when it is not
    // Quarel's turn now.
    void EndExchange();
    // Called on every tick while the last text waits for the peer, for two seconds after the end
    // at most. A peer's text that shows the last text's outputs (it read them) ends the wait; one
    // that does not replaced the last text unread, which goes on the clipboard again. Any other
    // text, or none, ends the wait and stays: someone copied it. The last text that stands unread
    // two seconds after the end is taken off the clipboard. A new mode ends the wait at once.
    void FinishEnd();
    static constexpr std::int64_t LastTextMs = 2000;

    // The failure texts of the two steps.
    static const char* ExportFailureText();
    static const char* ExchangeFailureText();

private:
    // Quarel's text with these input bytes in place of the input cells.
    std::string QuarelText(const std::array<int, exchange::IoByteCount>& inputs) const;
    std::array<int, exchange::IoByteCount> InputCells() const;
    void EmptyClipboard();
    void TurnOutputsOff();
    // The last text on the clipboard if it is Quarel's turn.
    void WriteLastText();
    void Fail(int& modeFlag, const char* text);
    void ActOnRequest(bool run);

    Plc& plc_;
    // A peer RUN (true) or STOP request that came while a box or dialog was open: it is carried
    // out by the first exchange step after DialogOpenFlag is back to 0.
    std::optional<bool> deferredRequest_;
    // The input bytes the exchange step writes back: those the program has read.
    std::array<int, exchange::IoByteCount> inputsRead_ {};
    // After End Interchange, the last text while it waits for the peer, whether it stands on the
    // clipboard, and when the exchange ended.
    std::optional<std::string> lastText_;
    bool lastTextWritten_ = false;
    std::int64_t endedAtMs_ = 0;
};

} // namespace quarel::engine
