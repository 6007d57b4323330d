// Templates of the two signal analysers: modeless windows, hidden until their command shows them,
// with a row of controls per channel on the left, the plot on the right (drawn in pixels by the
// window: x 175 to 550, y 25 to 225) and the time base and the buttons below.
#include "morvane/res/PropertyDialogIds.h"
#include "morvane/res/PropertyTemplates.h"
#include "platform/windows/ControlCodes.h"

#include <cmath>

namespace morvane::res {
namespace {

using platform::ControlKind;
using namespace platform;

constexpr unsigned WindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr unsigned ShownOnly = ES_CENTER | ES_READONLY | WS_BORDER;

// Channel k's row stands level with its trace: 25 pixels (15.4 units) apart.
int RowY(int k)
{
    return 22 + static_cast<int>(std::lround(k * 25 / 1.625));
}

void Spin(std::vector<ControlTemplate>& c, int id, int x, int y)
{
    c.push_back({ id, ControlKind::UpDown, "", x, y, 8, 12, UDS_ARROWKEYS });
}

// The frames, the time base and the four buttons that both analysers have.
void Common(std::vector<ControlTemplate>& c, int timeBase, int timeBaseSpin, int reset, int start, int pause,
    int clear, int channelFrameWidth)
{
    c.push_back({ IDC_STATIC, ControlKind::GroupBox, "", 7, 7, channelFrameWidth, 138 });
    c.push_back({ IDC_STATIC, ControlKind::GroupBox, "", 112, 7, 260, 138 });
    c.push_back({ IDC_STATIC, ControlKind::GroupBox, "", 7, 147, 365, 28 });
    c.push_back({ IDC_STATIC, ControlKind::Static, "Időalap érték (ütem):", 14, 159, 72, 8 });
    c.push_back({ timeBase, ControlKind::Edit, "", 88, 157, 50, 12, ShownOnly });
    Spin(c, timeBaseSpin, 138, 157);
    c.push_back({ reset, ControlKind::PushButton, "Alaphelyzet", 160, 156, 50, 14, WS_TABSTOP });
    c.push_back({ start, ControlKind::PushButton, "Indítás", 214, 156, 50, 14, WS_TABSTOP });
    c.push_back({ pause, ControlKind::PushButton, "Szünet", 268, 156, 50, 14, WS_TABSTOP });
    c.push_back({ clear, ControlKind::PushButton, "Nullázás", 322, 156, 44, 14, WS_TABSTOP });
}

} // namespace

platform::DialogTemplate DigitalAnalyzerTemplate()
{
    namespace A = AnalyzerIds;
    std::vector<ControlTemplate> c;
    Common(c, A::DigitalTimeBase, A::DigitalTimeBaseSpin, A::DigitalReset, A::DigitalStart, A::DigitalPause,
        A::DigitalClear, 102);
    for (int k = 0; k < 8; ++k) {
        const A::DigitalRow& r = A::Digital[k];
        const int y = RowY(k);
        c.push_back({ r.Area, ControlKind::Edit, "", 12, y, 12, 12, ShownOnly });
        Spin(c, r.AreaSpin, 24, y);
        c.push_back({ r.Byte, ControlKind::Edit, "", 35, y, 12, 12, ShownOnly });
        Spin(c, r.ByteSpin, 47, y);
        c.push_back({ r.Bit, ControlKind::Edit, "", 58, y, 12, 12, ShownOnly });
        Spin(c, r.BitSpin, 70, y);
        c.push_back({ r.Value, ControlKind::Edit, "", 84, y, 16, 12, ShownOnly });
    }
    return { "Digitális jelanalizátor", 0, 0, 379, 183, "MS Sans Serif", 8, WindowStyle, std::move(c) };
}

platform::DialogTemplate AnalogAnalyzerTemplate()
{
    namespace A = AnalyzerIds;
    std::vector<ControlTemplate> c;
    Common(c, A::AnalogTimeBase, A::AnalogTimeBaseSpin, A::AnalogReset, A::AnalogStart, A::AnalogPause,
        A::AnalogClear, 101);
    for (int k = 0; k < 8; ++k) {
        const A::AnalogRow r = A::Analog(k);
        const int y = RowY(k);
        c.push_back({ r.Area, ControlKind::Edit, "", 12, y, 15, 12, ShownOnly });
        Spin(c, r.AreaSpin, 27, y);
        c.push_back({ r.Word, ControlKind::Edit, "", 38, y, 15, 12, ShownOnly });
        Spin(c, r.WordSpin, 53, y);
        c.push_back({ r.Value, ControlKind::Edit, "", 64, y, 30, 12, ES_RIGHT | ES_READONLY | WS_BORDER });
    }
    return { "Analóg jelanalizátor", 20, 20, 379, 185, "MS Sans Serif", 8, WindowStyle, std::move(c) };
}

} // namespace morvane::res
