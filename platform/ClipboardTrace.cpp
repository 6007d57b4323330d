#include "platform/ClipboardTrace.h"

#include "platform/Trace.h"

namespace platform {

bool ClipboardTrace::Empty()
{
    const bool done = inner_->Empty();
    Trace::Line("clipboard-empty", done ? "1" : "0");
    return done;
}

bool ClipboardTrace::WriteText(std::string_view text)
{
    const bool done = inner_->WriteText(text);
    // A line break would end the trace's line early.
    std::string shown(text);
    for (char& c : shown)
        if (c == '\n' || c == '\r')
            c = ' ';
    Trace::Line(done ? "clipboard-write" : "clipboard-write-failed", shown);
    return done;
}

} // namespace platform
