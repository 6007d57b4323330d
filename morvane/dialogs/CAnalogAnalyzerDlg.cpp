#include "morvane/dialogs/CAnalogAnalyzerDlg.h"

#include "morvane/res/MorvaneResources.h"
#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/drawing/Dc.h"

namespace morvane::dialogs {
namespace {

namespace A = res::AnalyzerIds;

// The word spins step over the even byte addresses, position p giving word 2p.
constexpr int WordSpinTop = 43;

constexpr platform::Colour Colours[8] = { platform::Rgb(0, 0, 0), platform::Rgb(0, 0, 255),
    platform::Rgb(255, 0, 0), platform::Rgb(255, 255, 0), platform::Rgb(0, 255, 0),
    platform::Rgb(255, 0, 255), platform::Rgb(0, 255, 255), platform::Rgb(255, 255, 255) };

} // namespace

CAnalogAnalyzerDlg::CAnalogAnalyzerDlg(platform::App& app, const scene::PlantIo& io)
    : CAnalyzerDlg(app, res::PropertyDialogTemplate(603),
        { A::AnalogTimeBase, A::AnalogTimeBaseSpin, A::AnalogReset, A::AnalogStart, A::AnalogPause,
            A::AnalogClear, TimerId },
        // Every trace starts at the bottom.
        AnalyzerSweep::Levels { Plot::Bottom, Plot::Bottom, Plot::Bottom, Plot::Bottom, Plot::Bottom,
            Plot::Bottom, Plot::Bottom, Plot::Bottom })
    , io_(io)
{
    for (int k = 0; k < 8; ++k)
        MapDeltaPos(A::Analog(k).AreaSpin, [this, k](int, int) {
            // The words are checked here; one out of range brings the message and the area
            // still changes.
            UpdateData(true);
            std::string& area = Areas[static_cast<std::size_t>(k)];
            area = area == "IW" ? "QW" : "IW";
            UpdateData(false);
            return false;
        });
    Create();
}

platform::Colour CAnalogAnalyzerDlg::ChannelColour(int channel)
{
    return Colours[channel & 7];
}

void CAnalogAnalyzerDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (int k = 0; k < 8; ++k) {
        const A::AnalogRow row = A::Analog(k);
        const auto i = static_cast<std::size_t>(k);
        dx.Text(row.Area, Areas[i]);
        dx.Text(row.Word, Words[i]);
        // Every word the spin offers: byte addresses 0 to 86.
        dx.MinMaxInt(Words[i], 0, 2 * WordSpinTop);
        dx.Text(row.Value, Values[i]);
    }
    ExchangeTimeBase(dx);
}

void CAnalogAnalyzerDlg::SetUpChannels()
{
    for (int k = 0; k < 8; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Areas[i] = "IW";
        Words[i] = 2 * k;
        platform::Control spin = GetDlgItem(A::Analog(k).WordSpin);
        spin.SetRange(0, WordSpinTop);
        spin.SetPos(k);
    }
}

void CAnalogAnalyzerDlg::OnChannelScroll(int controlId, int position)
{
    for (int k = 0; k < 8; ++k)
        if (controlId == A::Analog(k).WordSpin)
            Words[static_cast<std::size_t>(k)] = 2 * position;
}

void CAnalogAnalyzerDlg::DrawLegend(platform::Dc& dc)
{
    const platform::Pen old = dc.GetPen();
    for (int k = 0; k < 8; ++k) {
        dc.SelectPen({ platform::PenStyle::Solid, 1, ChannelColour(k) });
        dc.MoveTo(149, 37 + Plot::Division * k);
        dc.LineTo(159, 37 + Plot::Division * k);
    }
    dc.SelectPen(old);
}

void CAnalogAnalyzerDlg::DrawChannels(platform::Dc& dc)
{
    const platform::Pen old = dc.GetPen();
    for (int k = 0; k < 8; ++k) {
        const auto i = static_cast<std::size_t>(k);
        dc.SelectPen({ platform::PenStyle::Solid, 1, ChannelColour(k) });
        const scene::PlantIo::AnalogWords& words
            = Areas[i] == "IW" ? io_.AnalogInputWords : io_.AnalogOutputWords;
        // Words past the tables read 0.
        const int value = words.Get(Words[i]);
        Values[i] = AnalogShown(value);
        const std::vector<TracePoint> points = Sweep.AnalogSegment(k, AnalogY(value));
        dc.MoveTo(points[0].X, points[0].Y);
        dc.LineTo(points[1].X, points[1].Y);
    }
    dc.SelectPen(old);
}

} // namespace morvane::dialogs
