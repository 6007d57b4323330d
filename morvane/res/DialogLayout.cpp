#include "morvane/res/DialogLayout.h"

#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"

namespace morvane::res {

using platform::ControlKind;
using namespace platform;

DialogLayout::DialogLayout(std::string caption, int cx, int cy)
    : template_(std::move(caption), 0, 0, cx, cy, "MS Sans Serif", 8,
        DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU)
{
}

DialogTemplate DialogLayout::Template() const
{
    return template_;
}

void DialogLayout::Label(const std::string& text, int x, int y, int cx, unsigned style)
{
    template_.controls.push_back({ IDC_STATIC, ControlKind::Static, text, x, y, cx, 8, style });
}

void DialogLayout::Frame(const std::string& text, int x, int y, int cx, int cy)
{
    template_.controls.push_back({ IDC_STATIC, ControlKind::GroupBox, text, x, y, cx, cy });
}

void DialogLayout::Edit(int id, int x, int y, int cx, unsigned style)
{
    template_.controls.push_back(
        { id, ControlKind::Edit, "", x, y, cx, EditHeight, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP | style });
}

void DialogLayout::Shown(int id, int x, int y, int cx)
{
    template_.controls.push_back(
        { id, ControlKind::Edit, "", x, y, cx, EditHeight, ES_CENTER | ES_READONLY | WS_BORDER });
}

void DialogLayout::Spin(int id, int x, int y)
{
    template_.controls.push_back({ id, ControlKind::UpDown, "", x, y, SpinWidth, EditHeight, UDS_ARROWKEYS });
}

void DialogLayout::Name(int id, int x, int y, int labelWidth, int cx, const std::string& label)
{
    Label(label, x, y + 2, labelWidth);
    Edit(id, x + labelWidth, y, cx);
}

void DialogLayout::AddressFields(int x, int y, int area, int byte, int byteSpin, int bit, int bitSpin)
{
    Shown(area, x, y, 13);
    Number(byte, byteSpin, x + 15, y, 16);
    Number(bit, bitSpin, x + 42, y, 16);
}

void DialogLayout::Address(const std::string& label, int labelWidth, int x, int y, int area, int byte,
    int byteSpin, int bit, int bitSpin)
{
    Label(label, x, y + 2, labelWidth);
    AddressFields(x + labelWidth, y, area, byte, byteSpin, bit, bitSpin);
}

void DialogLayout::WordAddress(
    const std::string& label, int labelWidth, int x, int y, int area, int word, int wordSpin)
{
    Label(label, x, y + 2, labelWidth);
    Shown(area, x + labelWidth, y, 16);
    Number(word, wordSpin, x + labelWidth + 18, y, 20);
}

void DialogLayout::Number(int edit, int spin, int x, int y, int cx)
{
    Edit(edit, x, y, cx, ES_RIGHT);
    Spin(spin, x + cx, y);
}

void DialogLayout::Radio(int id, const std::string& text, int x, int y, int cx)
{
    // Each radio button is a group of its own: the dialog chooses and clears them.
    template_.controls.push_back({ id, ControlKind::RadioButton, text, x, y, cx, 10, WS_GROUP | WS_TABSTOP });
}

void DialogLayout::Check(int id, const std::string& text, int x, int y, int cx, bool automatic)
{
    template_.controls.push_back({ id, automatic ? ControlKind::AutoCheckBox : ControlKind::CheckBox, text, x,
        y, cx, 10, WS_TABSTOP });
}

void DialogLayout::Slider(int id, int x, int y, int cx)
{
    template_.controls.push_back({ id, ControlKind::Trackbar, "", x, y, cx, 20, TBS_BOTH | WS_TABSTOP });
    Label("Min.", x + 2, y + 21, 20);
    Label("Max.", x + cx - 22, y + 21, 20, SS_RIGHT);
}

void DialogLayout::Button(int id, const std::string& text, int x, int y, int cx)
{
    template_.controls.push_back({ id, ControlKind::PushButton, text, x, y, cx, 14, WS_TABSTOP });
}

void DialogLayout::Combo(int id, int x, int y, int cx, std::vector<std::string> items)
{
    template_.controls.push_back({ id, ControlKind::ComboBox, "", x, y, cx, 80,
        CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, std::move(items) });
}

void DialogLayout::Colours(int x, int y, const int (&ids)[8], const char* const (&texts)[8])
{
    Frame("Szín", x, y, 111, 63);
    for (int i = 0; i < 8; ++i)
        Radio(ids[i], texts[i], i < 4 ? x + 7 : x + 64, y + 11 + 12 * (i % 4), i < 4 ? 54 : 44);
}

void DialogLayout::OkCancel(int x, int y, bool sideBySide, const std::string& cancel)
{
    template_.controls.push_back(
        { IDOK, ControlKind::PushButton, "OK", x, y, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP });
    const int cx = sideBySide ? x + 55 : x;
    const int cy = sideBySide ? y : y + 17;
    template_.controls.push_back({ IDCANCEL, ControlKind::PushButton, cancel, cx, cy, 50, 14, WS_TABSTOP });
}

} // namespace morvane::res
