/*
 * Shows eight bit channels against time. The constructor makes each channel's area up-down toggle
 * that channel between "I" and "Q", then creates the window. SetUpChannels puts channel k on I0.k,
 * and OnChannelScroll keeps Bytes and Bits in step with the spins. DrawChannels reads each bit
 * from the plant's input or output image, stores it in Values and draws that channel's segment
 * from Sweep.
 */
#include "morvane/dialogs/CDigitalAnalyzerDlg.h"

#include "morvane/res/MorvaneResources.h"
#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/drawing/Dc.h"

namespace morvane::dialogs {
namespace {

namespace A = res::AnalyzerIds;

AnalyzerSweep::Levels LowLevels()
{
    // Builds one low level per channel from DigitalLow for the base constructor.
    AnalyzerSweep::Levels levels {};
    for (int k = 0; k < AnalyzerSweep::ChannelCount; ++k)
        levels[static_cast<std::size_t>(k)] = DigitalLow(k);
    return levels;
}

} // namespace

CDigitalAnalyzerDlg::CDigitalAnalyzerDlg(platform::App& app, const scene::PlantIo& io)
    : CAnalyzerDlg(app, res::PropertyDialogTemplate(602),
        { A::DigitalTimeBase, A::DigitalTimeBaseSpin, A::DigitalReset, A::DigitalStart, A::DigitalPause,
            A::DigitalClear, TimerId },
        LowLevels())
    , io_(io)
{
    for (int k = 0; k < 8; ++k)
        MapDeltaPos(A::Digital[k].AreaSpin, [this, k](int, int) {
            // Reads the boxes first, so values typed in other boxes survive when UpdateData(false)
            // rewrites them all.
            UpdateData(true);
            std::string& area = Areas[static_cast<std::size_t>(k)];
            area = area == "I" ? "Q" : "I";
            UpdateData(false);
            return false;
        });
    // Create comes last, after every handler is mapped.
    Create();
}

void CDigitalAnalyzerDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (std::size_t k = 0; k < 8; ++k) {
        const A::DigitalRow& row = A::Digital[k];
        dx.Text(row.Area, Areas[k]);
        dx.MaxChars(Areas[k], 1);
        dx.Text(row.Byte, Bytes[k]);
        dx.MinMaxInt(Bytes[k], 0, 7);
        dx.Text(row.Bit, Bits[k]);
        dx.MinMaxInt(Bits[k], 0, 7);
        dx.Text(row.Value, Values[k]);
    }
    ExchangeTimeBase(dx);
}

void CDigitalAnalyzerDlg::SetUpChannels()
{
    for (int k = 0; k < 8; ++k) {
        const auto i = static_cast<std::size_t>(k);
        Areas[i] = "I";
        Bytes[i] = 0;
        // Channel k starts on bit k, so channel 3 reads I0.3.
        Bits[i] = k;
        platform::Control byte = GetDlgItem(A::Digital[i].ByteSpin);
        byte.SetRange(0, 7);
        byte.SetPos(0);
        platform::Control bit = GetDlgItem(A::Digital[i].BitSpin);
        bit.SetRange(0, 7);
        bit.SetPos(k);
    }
}

void CDigitalAnalyzerDlg::OnChannelScroll(int controlId, int position)
{
    for (std::size_t k = 0; k < 8; ++k) {
        // Each channel's byte and bit spins are tested; whichever matches takes the new position.
        if (controlId == A::Digital[k].ByteSpin)
            Bytes[k] = position;
        else if (controlId == A::Digital[k].BitSpin)
            Bits[k] = position;
    }
}

void CDigitalAnalyzerDlg::DrawChannels(platform::Dc& dc)
{
    for (int k = 0; k < 8; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const scene::BitImage& image = Areas[i] == "I" ? io_.InputBitImage : io_.OutputBitImage;
        // The bit is stored in Values before drawing, so the number shown matches the trace.
        const int bit = image.Get(Bytes[i], Bits[i]);
        Values[i] = bit;
        const std::vector<TracePoint> points = Sweep.DigitalSegment(k, bit);
        dc.MoveTo(points.front().X, points.front().Y);
        for (std::size_t p = 1; p < points.size(); ++p)
            dc.LineTo(points[p].X, points[p].Y);
    }
}

} // namespace morvane::dialogs
