#include "platform/clipboard/ClipboardTrace.h"

#include "platform/services/Trace.h"

#include <chrono>
#include <string>

namespace platform {

namespace {

std::string MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::to_string(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count());
}

} // namespace

bool ClipboardTrace::BeginExchange()
{
    const auto start = std::chrono::steady_clock::now();
    const bool begun = inner_->BeginExchange();
    Trace::Line(begun ? "clipboard-exchange-us" : "clipboard-deferred-us", MicrosecondsSince(start));
    return begun;
}

bool ClipboardTrace::Empty()
{
    const bool done = inner_->Empty();
    Trace::Line("clipboard-empty", done ? "1" : "0");
    return done;
}

bool ClipboardTrace::EmptyOwnText(std::string_view text)
{
    const bool done = inner_->EmptyOwnText(text);
    Trace::Line("clipboard-empty-own", done ? "1" : "0");
    return done;
}

std::optional<std::string> ClipboardTrace::ReadText()
{
    const auto start = std::chrono::steady_clock::now();
    std::optional<std::string> text = inner_->ReadText();
    Trace::Line("clipboard-read-us", MicrosecondsSince(start));
    return text;
}

bool ClipboardTrace::WriteText(std::string_view text)
{
    const auto start = std::chrono::steady_clock::now();
    const bool done = inner_->WriteText(text);
    Trace::Line("clipboard-write-us", MicrosecondsSince(start));
    // A line break would end the trace's line early.
    std::string shown(text);
    for (char& c : shown)
        if (c == '\n' || c == '\r')
            c = ' ';
    Trace::Line(done ? "clipboard-write" : "clipboard-write-failed", shown);
    return done;
}

} // namespace platform
