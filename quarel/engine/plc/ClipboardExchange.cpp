#include "quarel/engine/plc/ClipboardExchange.h"

#include "exchange/IoExchangeText.h"
#include "quarel/engine/plc/ErrorMessages.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/ProcessImage.h"

#include <string_view>

namespace quarel::engine {

const char* ClipboardExchange::ExportFailureText()
{
    return ErrorMessages::English ? "Data of ENT/EXT cannot be exported"
                                  : "No se pueden exportar datos de E/S";
}

const char* ClipboardExchange::ExchangeFailureText()
{
    return ErrorMessages::English ? "Data of ENT/EXT cannot be exchange"
                                  : "No se pueden intercambiar datos de E/S";
}

std::array<int, exchange::IoByteCount> ClipboardExchange::InputCells() const
{
    std::array<int, exchange::IoByteCount> inputs {};
    for (int i = 0; i < exchange::IoByteCount; ++i)
        inputs[i] = plc_.State.Memory.Cell(Area::I, i);
    return inputs;
}

std::string ClipboardExchange::QuarelText() const
{
    return QuarelText(InputCells());
}

std::string ClipboardExchange::QuarelText(const std::array<int, exchange::IoByteCount>& inputs) const
{
    const MemoryImage& memory = plc_.State.Memory;
    exchange::IoImage image;
    image.InputBytes = inputs;
    for (int i = 0; i < exchange::IoByteCount; ++i)
        image.OutputBytes[i] = memory.Cell(Area::Q, i);
    for (int k = 0; k < exchange::IoWordCount; ++k) {
        image.AnalogInputs[k] = memory.Cell(Area::AIW, 2 * k);
        image.AnalogOutputs[k] = memory.Cell(Area::AQW, 2 * k);
    }
    return exchange::WriteQuarelText(image);
}

bool ClipboardExchange::Export()
{
    PlcHost& host = plc_.Host;
    const std::string text = QuarelText();
    if (!host.OpenClipboard()) {
        Fail(plc_.State.ExportModeFlag, ExportFailureText());
        return false;
    }
    if (!host.WriteClipboardText(text)) {
        host.CloseClipboard();
        Fail(plc_.State.ExportModeFlag, ExportFailureText());
        return false;
    }
    host.CloseClipboard();
    return true;
}

bool ClipboardExchange::Exchange()
{
    PlcState& s = plc_.State;
    PlcHost& host = plc_.Host;
    if (!host.OpenClipboard())
        return true;
    if (!host.BeginClipboardExchange()) {
        host.CloseClipboard();
        return true;
    }
    const std::optional<std::string> peerText = host.ReadClipboardText();
    const std::optional<exchange::MorvaneFields> fields
        = exchange::ReadMorvaneText(peerText ? std::string_view(*peerText) : std::string_view());

    std::optional<bool> request = deferredRequest_;
    if (fields && fields->RunRequest)
        request = fields->RunRequest;
    if (request) {
        if (s.DialogOpenFlag == 1) {
            deferredRequest_ = request;
        } else {
            deferredRequest_.reset();
            ActOnRequest(*request);
        }
    }

    if (fields) {
        for (int i = 0; i < exchange::IoByteCount; ++i) {
            const int value = fields->InputBytes[i];
            s.Memory.SetCell(Area::I, i, value);
            for (int bit = 0; bit < 8; ++bit)
                s.InputSwitchImage.Set(i, bit, (value >> bit) & 1);
        }
        for (int k = 0; k < exchange::IoWordCount; ++k)
            s.Memory.SetCell(Area::AIW, 2 * k, fields->AnalogInputs[k]);
    }

    // Morvane keeps a press in its text until Quarel's text shows it among the inputs, so these
    // are the inputs the program read: the ones just taken, which this tick's scans read, and
    // while a box holds the program up in RUN those of its last pass. A click then waits for
    // the program instead of ending unseen.
    const bool programWaits = s.PlcRunFlag == 1 && s.ProgramLoadedFlag == 1 && s.DialogOpenFlag == 1;
    if (!programWaits)
        inputsRead_ = InputCells();
    if (!host.WriteClipboardText(QuarelText(inputsRead_))) {
        host.CloseClipboard();
        Fail(s.ExchangeModeFlag, ExchangeFailureText());
        return false;
    }
    host.CloseClipboard();
    return true;
}

void ClipboardExchange::ActOnRequest(bool run)
{
    PlcState& s = plc_.State;
    // GoRun and GoStop press the toolbar buttons, ask for the full repaint and invalidate the
    // view without erasing it.
    if (run && s.PlcRunFlag == 0)
        plc_.Run.GoRun();
    else if (!run && s.PlcRunFlag == 1)
        plc_.Run.GoStop();
}

void ClipboardExchange::Fail(int& modeFlag, const char* text)
{
    // Off before the box opens, so the ticks that run while it is open do not try again.
    modeFlag = 0;
    deferredRequest_.reset();
    MessageBoxRequest box;
    box.Text = text;
    box.Buttons = MessageBoxButtons::Ok;
    plc_.Host.ShowMessageBox(box);
}

void ClipboardExchange::EmptyClipboard()
{
    PlcHost& host = plc_.Host;
    if (!host.OpenClipboard())
        return;
    host.EmptyClipboard();
    host.CloseClipboard();
}

void ClipboardExchange::SwitchExport()
{
    PlcState& s = plc_.State;
    PlcHost& host = plc_.Host;
    deferredRequest_.reset();
    if (s.ExportModeFlag == 1) {
        s.ExportModeFlag = 0;
        host.SetToolbarButton(ExportCommandId, false);
        return;
    }
    s.ExportModeFlag = 1;
    s.ExchangeModeFlag = 0;
    host.SetToolbarButton(ExportCommandId, true);
    host.SetToolbarButton(InterchangeCommandId, false);
    EmptyClipboard();
}

void ClipboardExchange::SwitchExchange()
{
    PlcState& s = plc_.State;
    PlcHost& host = plc_.Host;
    deferredRequest_.reset();
    if (s.ExchangeModeFlag == 1) {
        s.ExchangeModeFlag = 0;
        host.SetToolbarButton(InterchangeCommandId, false);
        return;
    }
    s.ExchangeModeFlag = 1;
    s.ExportModeFlag = 0;
    inputsRead_ = InputCells();
    host.SetToolbarButton(InterchangeCommandId, true);
    host.SetToolbarButton(ExportCommandId, false);
    EmptyClipboard();
}

void ClipboardExchange::EndExchange()
{
    PlcState& s = plc_.State;
    deferredRequest_.reset();
    const bool running = s.PlcRunFlag == 1;
    s.ExchangeModeFlag = 0;
    s.PlcRunFlag = 0;
    plc_.Host.SetToolbarButton(InterchangeCommandId, false);
    // The marks and the toolbar show the PLC stopped, as the status pane and the panel do.
    plc_.Run.ShowStopOnToolbar();
    if (running)
        TurnOutputsOff();
    // The peer takes the outputs from Quarel's text: a clipboard emptied at once would leave its
    // plant running on the last outputs it read.
    lastText_ = QuarelText(inputsRead_);
    lastTextWritten_ = false;
    endedAtMs_ = plc_.Host.MonotonicMilliseconds();
    WriteLastText();
    // The panel shows the PLC's state, as the status pane does: its RUN lamp and label go.
    s.FullRepaintFlag = 1;
    plc_.Host.InvalidateView(false);
}

void ClipboardExchange::TurnOutputsOff()
{
    // What STOP's memory reset clears of the outputs, then packed and shown as after a scan
    // (a forced output keeps its force), so that the lamps, the ladder and the last text agree.
    PlcState& s = plc_.State;
    s.ProcessOutputBits.ClearRows(0, 16);
    s.OutputLampImage.ClearRows(0, 16);
    ProcessImage::WriteOutputs(s);
}

void ClipboardExchange::WriteLastText()
{
    // Written between two exchanges of the peer's, never between its read and its write, where
    // the peer's text would replace it unread.
    PlcHost& host = plc_.Host;
    if (!host.OpenClipboard())
        return;
    if (!host.BeginClipboardExchange()) {
        host.CloseClipboard();
        return;
    }
    const bool written = host.WriteClipboardText(*lastText_);
    host.CloseClipboard();
    if (written)
        lastTextWritten_ = true;
    else
        lastText_.reset(); // nothing of Quarel's stands there to wait on
}

namespace {

// Whether a text is the peer's (it carries the RUN digit) and shows other outputs than Quarel's
// text `last`: the peer wrote it without having read `last`.
bool PeerMissed(const std::optional<std::string>& text, const std::string& last)
{
    if (!text)
        return false;
    const std::optional<exchange::MorvaneFields> peer = exchange::ReadMorvaneText(*text);
    if (!peer || !peer->RunRequest)
        return false;
    const std::optional<exchange::QuarelFields> shown = exchange::ReadQuarelText(*text);
    const std::optional<exchange::QuarelFields> sent = exchange::ReadQuarelText(last);
    return shown && sent
        && (shown->OutputBytes != sent->OutputBytes || shown->AnalogOutputs != sent->AnalogOutputs);
}

} // namespace

void ClipboardExchange::FinishEnd()
{
    if (!lastText_)
        return;
    const PlcState& s = plc_.State;
    PlcHost& host = plc_.Host;
    // Export and Interchange empty the clipboard themselves and write texts of their own.
    if (s.ExchangeModeFlag == 1 || s.ExportModeFlag == 1) {
        lastText_.reset();
        return;
    }
    const bool over = host.MonotonicMilliseconds() - endedAtMs_ >= LastTextMs;
    if (!lastTextWritten_) {
        if (over)
            lastText_.reset();
        else
            WriteLastText();
        return;
    }
    if (!host.OpenClipboard())
        return;
    if (over) {
        // Only the last text itself goes: whatever someone copied meanwhile stays.
        host.EmptyClipboardOfOwnText(*lastText_);
        host.CloseClipboard();
        lastText_.reset();
        return;
    }
    const std::optional<std::string> text = host.ReadClipboardText();
    host.CloseClipboard();
    if (text == lastText_)
        return;
    if (PeerMissed(text, *lastText_)) {
        lastTextWritten_ = false;
        WriteLastText();
        return;
    }
    lastText_.reset();
}

} // namespace quarel::engine
