#pragma once
// What the engine asks of the window that hosts it. CQuarelView implements it; tests and the
// command-line harness fake it. Every call comes from the user-interface thread, inside the
// engine's tick or its run-control operations.

#include <cstdint>
#include <optional>
#include <string>

namespace quarel::engine {

// Command ids of the toolbar buttons the engine presses and releases.
inline constexpr int RunCommandId = 32771;
inline constexpr int StopCommandId = 32772;
inline constexpr int ExportCommandId = 32796;
inline constexpr int InterchangeCommandId = 32797;

enum class MessageBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageBoxIcon { None, Exclamation, Question, Information, Error };
enum class MessageBoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string Caption; // empty: the program's own title
    std::string Text; // plain text, never markup
    MessageBoxButtons Buttons = MessageBoxButtons::Ok;
    MessageBoxIcon Icon = MessageBoxIcon::None;
};

// The PC's local date and time, as the CPU clock takes it field by field.
struct LocalTime {
    int Year = 2000; // four digits
    int Month = 1; // 1..12
    int Day = 1; // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Weekday = 0; // 0 Sunday .. 6 Saturday
};

// One step of the live trace of a pulse output, in trace columns; the window maps it to
// pixels with the panel geometry of the chosen CPU.
struct PulseTraceEvent {
    enum class Kind { Edge, Step, Number, Blank };
    Kind What = Kind::Step;
    int Output = 0; // 0 for Q0.0, 1 for Q0.1
    int Column = 0; // 0..299
    int Level = 0; // Step: the level drawn
    int Number = 0; // Number: the pulse number written
};

class PlcHost {
public:
    virtual ~PlcHost() = default;

    // Status bar: pane 1 run state, pane 2 scan count, pane 3 CPU clock; shown at once.
    virtual void SetStatusPane(int pane, const std::string& text) = 0;

    // Toolbar state of a command: pressed or released.
    virtual void SetToolbarButton(int commandId, bool pressed) = 0;

    // Asks for a repaint of the whole view, with or without erasing its background first.
    virtual void InvalidateView(bool erase) = 0;

    // A blocking message box. While it is open the host may call the engine's tick again;
    // DialogOpenFlag decides what such a nested tick does.
    virtual MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;

    // Position 0..255 of potentiometer 0 or 1, nothing when the panel has not created it.
    virtual std::optional<int> PotentiometerPosition(int index) = 0;
    virtual void SetPotentiometerLabel(int index, const std::string& text) = 0;

    // A clock that never steps back, in milliseconds from any fixed origin.
    virtual std::int64_t MonotonicMilliseconds() = 0;
    virtual LocalTime LocalNow() = 0;

    // The clipboard text slot of the I/O exchange. Each use opens the clipboard and closes it
    // again; an open fails while another program holds the clipboard. Between the two, a read
    // gives the text or nothing, a write replaces the contents with the text and reports
    // whether it succeeded, and an empty leaves the clipboard with no contents.
    virtual bool OpenClipboard() = 0;
    virtual void CloseClipboard() = 0;
    // Whether the exchange step may read and then write the clipboard on this tick, asked
    // without waiting: not while the other program's exchange is under way, nor while our last
    // text is due to be read by it. A step that may not is left out for this tick, silently,
    // as one whose clipboard cannot be opened; the tick's scans go on.
    virtual bool BeginClipboardExchange() { return true; }
    virtual std::optional<std::string> ReadClipboardText() = 0;
    virtual bool WriteClipboardText(const std::string& text) = 0;
    virtual void EmptyClipboard() = 0;
    // Empties the clipboard only while it still holds `text` as Quarel wrote it: what another
    // program put there since stays.
    virtual void EmptyClipboardOfOwnText(const std::string& text)
    {
        if (ReadClipboardText() == text)
            EmptyClipboard();
    }

    // Drawing the window does for the engine outside its paint: a lamp of an output redrawn
    // at once (immediate outputs, pulse outputs) and the pulse-output trace.
    virtual void DrawOutputLamp(int byte, int bit, bool on) = 0;
    virtual void DrawPulseTrace(const PulseTraceEvent& event) = 0;
};

} // namespace quarel::engine
