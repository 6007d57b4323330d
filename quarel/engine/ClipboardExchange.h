#pragma once
// Quarel's side of the I/O exchange text on the clipboard, made at the start of every tick
// while ExportModeFlag or ExchangeModeFlag is 1.
//
// Not built yet: both steps succeed without touching the clipboard.

namespace quarel::engine {

class Plc;

class ClipboardExchange {
public:
    explicit ClipboardExchange(Plc& plc)
        : plc_(plc)
    {
    }

    // Writes Quarel's text. False when the write failed: the tick ends at once.
    bool Export();
    // Reads the peer's text, acts on it, writes Quarel's. False when the write failed.
    bool Exchange();

private:
    [[maybe_unused]] Plc& plc_;
};

} // namespace quarel::engine
