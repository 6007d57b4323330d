// A status repaint places the labels of the networks it draws as the first paint of the text
// placed them, from the text rows that paint kept: drawn with the window's fonts, the window's
// first paint with program status (or before it was turned on) and its repaints show pixel for
// pixel what a paint of the whole drawing shows there, in the view the first paint had and in
// views further down.
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/ladder/LadderVerdicts.h"
#include "quarel/ladder/window/DcLadderCanvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform;
using namespace quarel::ladder;
using quarel::engine::PlcState;

// The pass's drawing of the part from `top` to `bottom`, on an image as tall as the whole.
Image Paint(
    const PlcState& plc, LadderVerdicts& verdicts, int height, int top, int bottom, bool status = true)
{
    Image image(700, height, White);
    Dc dc(image);
    DcLadderCanvas canvas(dc, 0, 0);
    LadderPaintPass pass(canvas, plc, status, &verdicts);
    pass.ViewTop = top;
    pass.ViewBottom = bottom;
    pass.Run();
    return image;
}

// The rows of pixels from `top` to `bottom` that differ.
std::vector<int> RowsThatDiffer(const Image& a, const Image& b, int top, int bottom)
{
    std::vector<int> rows;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

TEST(StatusRepaint, ARepaintShowsWhatTheFirstPaintShowed)
{
    const std::string comment(40, 'x');
    // Networks whose labels take text rows, with live values beside them, around one whose
    // label is long enough to stand on many lines, and one that runs into a CALL's pins.
    const std::vector<std::vector<std::string>> programs = {
        { "LDD>=  VD0, +100000000", "OD<    VD4, +5", "=      Q0.0" },
        { "LD     I0.0", "MOVW   VW0//" + comment + ", VW2" },
        { "LDW>=  VW10, 2#1010101010101010", "OW<    VW12, 2#0101010101010101", "=      Q0.1" },
        { "LDD<>  2#10101010101010101, VD8", "INCW   VW14" },
        { "LDR>=  VD16, +1.234568E+10", "AW=    VW20, +32767", "=      Q0.2" },
    };
    for (std::size_t opening = 0; opening < programs.size(); ++opening) {
        auto plc = std::make_unique<PlcState>();
        int row = 0;
        // Each program as the first of five networks, the others after it.
        for (std::size_t n = 0; n < programs.size(); ++n) {
            plc->Program.SetLine(row++, "NETWORK " + std::to_string(n + 1));
            for (const std::string& line : programs[(opening + n) % programs.size()])
                plc->Program.SetLine(row++, line);
        }
        plc->Program.SetLine(row, "***");
        for (int v = 0; v < 24; ++v)
            plc->Memory.SetCell(quarel::engine::Area::V, v, 17 * v + 3);
        plc->PlcRunFlag = 1;
        SCOPED_TRACE(programs[opening][0]);

        // The whole drawing as a first paint of the text draws it.
        const int whole = std::numeric_limits<int>::max();
        int foot = 0;
        {
            Image scratch(1, 1);
            Dc dc(scratch);
            DcLadderCanvas canvas(dc, 0, 0);
            LadderPaintPass pass(canvas, *plc, true);
            pass.Run();
            foot = pass.CursorY();
        }
        const int height = foot + 20;
        LadderVerdicts fresh;
        const Image drawing = Paint(*plc, fresh, height, -whole, whole);
        // The window's first paint, with program status or before it was turned on, and its
        // status repaints, in a view of the top of the drawing, then scrolled down it.
        constexpr int View = 120;
        for (const bool firstWithStatus : { true, false }) {
            LadderVerdicts verdicts;
            const Image first = Paint(*plc, verdicts, height, 0, View, firstWithStatus);
            if (firstWithStatus) {
                EXPECT_EQ(RowsThatDiffer(drawing, first, 0, View), std::vector<int> {});
            }
            const Image again = Paint(*plc, verdicts, height, 0, View);
            EXPECT_EQ(RowsThatDiffer(drawing, again, 0, View), std::vector<int> {});
            for (int top = 40; top < foot; top += 60) {
                const Image scrolled = Paint(*plc, verdicts, height, top, top + View);
                EXPECT_EQ(
                    RowsThatDiffer(drawing, scrolled, top, std::min(top + View, height)), std::vector<int> {})
                    << "from " << top << (firstWithStatus ? "" : ", the first paint without status");
            }
        }
    }
}

} // namespace
