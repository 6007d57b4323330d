// The template shapes that several property dialogs share: an element of several consecutive
// bits with its counts and end row, and an analog word shown on a scale.
#include "morvane/res/DialogLayout.h"
#include "morvane/res/PropertyTemplates.h"
#include "platform/windows/ControlCodes.h"

namespace morvane::res {
namespace {

constexpr int NameLabel = 25;
constexpr int AddressLabel = 32;

} // namespace

platform::DialogTemplate MultiBitTemplate(const MultiBitShape& s)
{
    const int counts = static_cast<int>(s.Counts.size());
    const int frameHeight = 51 + 17 * counts;
    DialogLayout d(s.Caption, 222, 32 + frameHeight);
    d.Name(s.Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 150, frameHeight);
    d.Address(s.AreaLabel, AddressLabel, 14, 36, s.Area, s.Byte, s.ByteSpin, s.Bit, s.BitSpin);
    int y = 54;
    for (const CountShape& count : s.Counts) {
        d.Label(count.Label, 14, y + 2, 62);
        d.Number(count.Edit, count.Spin, 76, y, 16);
        y += 17;
    }
    // The last bit used, shown only.
    d.Label(s.AreaLabel, 14, y + 2, AddressLabel);
    d.Shown(s.EndArea, 14 + AddressLabel, y, 13);
    d.Shown(s.EndByte, 14 + AddressLabel + 15, y, 16);
    d.Shown(s.EndBit, 14 + AddressLabel + 42, y, 16);
    d.OkCancel(165, 7);
    return d.Template();
}

platform::DialogTemplate ScaleTemplate(const ScaleShape& s)
{
    DialogLayout d(s.Caption, 300, 150);
    d.Name(s.Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 130, 30);
    d.WordAddress(s.AreaLabel, AddressLabel, 14, 36, s.Area, s.Word, s.WordSpin);
    d.Frame("Típus", 7, 60, 130, 62);
    for (std::size_t i = 0; i < s.Forms.size(); ++i)
        d.Radio(s.Forms[i].first, s.Forms[i].second, 14, 72 + 12 * static_cast<int>(i), 110);
    d.Frame("Analóg tartomány", 143, 25, 150, 30);
    d.Radio(s.Unipolar, "Egypólus (+)", 150, 37, 65);
    d.Radio(s.Bipolar, "Kétpúlus (+/-)", 218, 37, 70);
    d.Frame(s.ScaleFrame, 143, 60, 150, 82);
    constexpr int label = 90;
    for (std::size_t i = 0; i < s.Limits.size(); ++i) {
        const int y = 72 + 14 * static_cast<int>(i);
        d.Label(s.Limits[i].second, 150, y + 2, label);
        d.Edit(s.Limits[i].first, 150 + label, y, 42, platform::ES_RIGHT);
    }
    d.Label(s.UnitLabel, 150, 130, label);
    d.Edit(s.Unit, 150 + label, 128, 20);
    d.OkCancel(7, 129, true);
    return d.Template();
}

} // namespace morvane::res
