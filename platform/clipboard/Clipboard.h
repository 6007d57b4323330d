#pragma once
// Text on the system clipboard, UTF-8 both ways.
//
// A program makes one clipboard with CreateClipboard and sends every clipboard access through
// it. On X11 it owns the selection itself; a QClipboard read of that selection from the same
// process would wait for an answer nobody gives until Qt's 5 s limit.

#include "platform/services/CodePage.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    // Whether this tick's exchange (a read of the other program's text, then the write of ours)
    // may go ahead now. Asked without waiting: false while the other program's exchange is under
    // way, or while our last text still waits for an other program that exchanges about as often
    // as we do to read it; the exchange is then left for a later tick. When true, the read and the
    // write that follow are one exchange that the other program's cannot come between.
    virtual bool BeginExchange() { return true; }
    // Whether the clipboard holds something that reads as text.
    virtual bool HasText() = 0;
    // The clipboard's text; nothing when it holds none, or when its owner does not answer
    // within a short wait (a busy peer costs one tick's read, never a stall).
    virtual std::optional<std::string> ReadText() = 0;
    // Leaves the clipboard with no contents.
    virtual bool Empty() = 0;
    // Leaves the clipboard with no contents only while it still holds `text` as this program
    // wrote it; a text or picture another program put there since stays. True when emptied.
    virtual bool EmptyOwnText(std::string_view text) = 0;
    // Replaces the clipboard's contents with the text.
    virtual bool WriteText(std::string_view text) = 0;
};

// The clipboard for the running application: our own selection owner on X11 (xcb), a
// clipboard local to the process on the offscreen and minimal platforms and when no GUI
// application exists, Qt's on any other platform.
std::unique_ptr<Clipboard> CreateClipboard(CodePage codePage);

} // namespace platform
