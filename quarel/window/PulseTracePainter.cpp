/*
 * Turns one pulse-trace event into drawing on the panel. The CPU type fixes the frame's origin,
 * the event's column gives x and its output picks the row that the y offsets are measured in.
 * Edges and level steps draw with their own TraceColour pen and then restore the old one. Numbers
 * and blanks draw with the context as they find it.
 */
#include "quarel/window/PulseTracePainter.h"

#include "quarel/cpu/PanelLayout.h"
#include "quarel/cpu/PulseTraceGeometry.h"

#include <cstdio>

namespace quarel::window {

using cpu::PulseTraceGeometry;
using engine::PulseTraceEvent;
using namespace cpu;

void PulseTracePainter::Draw(platform::Dc& dc, int cpuType, const PulseTraceEvent& event)
{
    // CPU types without a panel layout have no trace frame, so nothing is drawn for them.
    if (!PanelLayout::Cpu(cpuType))
        return;
    const cpu::PanelPoint origin = PulseTraceGeometry::PulseTraceOrigin(cpuType);
    const int x = PulseTraceGeometry::ColumnX(cpuType, event.Column);
    // Converts an offset within the output's row into a panel y.
    const auto y = [&](int offset) { return PulseTraceGeometry::OffsetY(cpuType, event.Output, offset); };
    switch (event.What) {
    case PulseTraceEvent::Kind::Edge:
    case PulseTraceEvent::Kind::Step: {
        const platform::Pen old = dc.SelectPen({ platform::PenStyle::Solid, 1, TraceColour });
        if (event.What == PulseTraceEvent::Kind::Edge) {
            dc.MoveTo(x, y(PulseTraceGeometry::EdgeTopY));
            dc.LineTo(x, y(PulseTraceGeometry::EdgeEndY));
        } else {
            // Level 1 draws at the high line; any other level draws at the low line.
            const int level
                = y(event.Level == 1 ? PulseTraceGeometry::HighLevelY : PulseTraceGeometry::LowLevelY);
            dc.MoveTo(x, level);
            // Ending the line one pixel to the right makes the step a mark one column wide.
            dc.LineTo(x + 1, level);
        }
        dc.SelectPen(old);
        break;
    }
    case PulseTraceEvent::Kind::Number: {
        // In the context's own font and colours.
        char text[32];
        // 32 bytes hold any int and its three blanks, and snprintf cuts rather than overflows.
        std::snprintf(text, sizeof text, "%d   ", event.Number);
        dc.TextOut(origin.X + PulseTraceGeometry::NumberText.X, y(PulseTraceGeometry::NumberText.Y), text);
        break;
    }
    case PulseTraceEvent::Kind::Blank:
        // The strip drawn empty with the context's own pen and brush.
        dc.Rectangle(origin.X + PulseTraceGeometry::StripTopLeft.X, y(PulseTraceGeometry::StripTopLeft.Y),
            origin.X + PulseTraceGeometry::StripBottomRight.X, y(PulseTraceGeometry::StripBottomRight.Y));
        break;
    }
}

} // namespace quarel::window
