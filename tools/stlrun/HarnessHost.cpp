/*
 * Answers the engine's message boxes and turns its lamp and pulse-trace requests into text. Box
 * texts are kept in the order shown; trace lines are kept only while tracing is on and carry the
 * scan last given to SetScan, so the caller sets it before each scan.
 */
#include "tools/stlrun/HarnessHost.h"

#include <string>

namespace stlrun {

quarel::engine::MessageBoxAnswer HarnessHost::ShowMessageBox(const quarel::engine::MessageBoxRequest& request)
{
    boxes_.push_back(request.Text);
    // YesNo and YesNoCancel boxes get Yes; any other button set gets Ok.
    switch (request.Buttons) {
    case quarel::engine::MessageBoxButtons::YesNo:
    case quarel::engine::MessageBoxButtons::YesNoCancel:
        return quarel::engine::MessageBoxAnswer::Yes;
    default:
        return quarel::engine::MessageBoxAnswer::Ok;
    }
}

void HarnessHost::DrawOutputLamp(int byte, int bit, bool on)
{
    if (tracing_)
        traces_.push_back("SCAN " + std::to_string(scan_) + " LAMP Q" + std::to_string(byte) + "."
            + std::to_string(bit) + (on ? " ON" : " OFF"));
}

void HarnessHost::DrawPulseTrace(const quarel::engine::PulseTraceEvent& event)
{
    using Kind = quarel::engine::PulseTraceEvent::Kind;
    if (!tracing_)
        return;
    std::string line = "SCAN " + std::to_string(scan_) + " PLS" + std::to_string(event.Output);
    switch (event.What) {
    case Kind::Step:
        line += " STEP " + std::to_string(event.Level);
        break;
    case Kind::Edge:
        line += " EDGE";
        break;
    case Kind::Number:
        line += " NUMBER " + std::to_string(event.Number);
        break;
    // A blank step has no column, so it is stored here without the COLUMN suffix the other kinds
    // get.
    case Kind::Blank:
        traces_.push_back(line + " BLANK");
        return;
    }
    traces_.push_back(line + " COLUMN " + std::to_string(event.Column));
}

} // namespace stlrun
