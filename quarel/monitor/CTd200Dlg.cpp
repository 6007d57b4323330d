/*
 * Hosts Td200Model in a window. The nine key buttons forward to the model, and the timer advances
 * the model and invalidates only the display rectangle, without erasing. Painting blits the
 * prerendered panel and then the glyph cells the model's state calls for. TextRepaintOnly in that
 * state decides whether a paint redraws the panel, and each paint and each resize set it back to
 * 0.
 */
#include "quarel/monitor/CTd200Dlg.h"

#include "platform/drawing/Dc.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"
#include "quarel/monitor/MonitorPictures.h"
#include "quarel/monitor/MonitorTemplates.h"
#include "quarel/monitor/core/Td200CellPlan.h"

namespace quarel::monitor {

CTd200Dlg::CTd200Dlg(platform::App& app, engine::PlcState& plc, std::function<int()> cpuAddress)
    : Dialog(app, Td200Template())
    , model_(plc, std::move(cpuAddress))
    , panel_(DrawTd200Panel())
    , glyphs_(DrawTd200GlyphStrip())
{
    if (platform::PictureRegistry* pictures = app.Pictures())
        RegisterMonitorPictures(*pictures);
    MapCommand(Td200KeyF1, [this] { OnKeyF1(); });
    MapCommand(Td200KeyF2, [this] { OnKeyF2(); });
    MapCommand(Td200KeyF3, [this] { OnKeyF3(); });
    MapCommand(Td200KeyF4, [this] { OnKeyF4(); });
    MapCommand(Td200KeyShift, [this] { OnKeyShift(); });
    MapCommand(Td200KeyEsc, [this] { OnKeyEsc(); });
    MapCommand(Td200KeyEnter, [this] { OnKeyEnter(); });
    MapCommand(Td200KeyUp, [this] { OnKeyArrowUp(); });
    MapCommand(Td200KeyDown, [this] { OnKeyArrowDown(); });
    Create();
    SetTimer(TimerId, TimerPeriod);
}

CTd200Dlg::~CTd200Dlg()
{
    KillTimer(TimerId);
}

void CTd200Dlg::OnTimer(int)
{
    model_.OnTimer();
    // Passing false asks for no erase, so a tick does not go through OnEraseBkgnd to redraw the
    // panel.
    InvalidateRect(DisplayRect, false);
}

void CTd200Dlg::OnShowWindow(bool)
{
    model_.ParseTd200ParameterBlock();
}

void CTd200Dlg::OnSize(unsigned, int, int)
{
    // Forces the next paint to redraw the whole panel as well as the text.
    model_.State().TextRepaintOnly = 0;
    Invalidate(false);
}

void CTd200Dlg::DrawPanel(platform::Dc& dc)
{
    dc.BitBlt(0, 0, panel_.Width(), panel_.Height(), panel_, 0, 0, platform::RasterOp::SrcCopy);
}

bool CTd200Dlg::OnEraseBkgnd(platform::Dc& dc)
{
    // Whatever is erased is the device's front.
    DrawPanel(dc);
    return true;
}

void CTd200Dlg::OnPaint(platform::Dc& dc)
{
    Td200DisplayState& d = model_.State();
    if (d.TextRepaintOnly == 0)
        DrawPanel(dc);
    // The shown text is stored back into the state before the plan is made from that state.
    d.LineBuffer = Td200CellPlan::ShownText(d);
    const auto plan = Td200CellPlan::Plan(d);
    for (int k = 0; k < Td200CellPlan::CellCount; ++k)
        for (const int cell : plan[static_cast<std::size_t>(k)])
            dc.BitBlt(Td200CellPlan::CellX(k), Td200CellPlan::CellY(k), 10, 16, glyphs_, cell * 10, 0,
                platform::RasterOp::SrcCopy);
    // Reset, so a later paint redraws the panel unless something sets the flag again first.
    d.TextRepaintOnly = 0;
}

} // namespace quarel::monitor
