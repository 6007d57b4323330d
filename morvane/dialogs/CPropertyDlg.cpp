/*
 * Carries the start, OK and control handling shared by the element dialogs. OnInitDialog fills
 * members through the subclass's ShowElement or ShowDefaults and pushes them to the controls. OnOK
 * reads them back, asks AcceptOk and lets WriteBuffer fill the shared edit buffer. Choices,
 * up-downs and sliders are tables of control ids bound to codes or member addresses, searched by
 * the click and scroll handlers.
 */
#include "morvane/dialogs/CPropertyDlg.h"

#include "morvane/res/MorvaneResources.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"

#include <algorithm>
#include <string>

namespace morvane::dialogs {

CPropertyDlg::CPropertyDlg(platform::App& app, int templateId, scene::MorvaneState& state)
    : Dialog(app, res::PropertyDialogTemplate(templateId))
    , state_(state)
{
}

bool CPropertyDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (const platform::ControlTemplate& control : GetTemplate().controls)
        if (control.kind == platform::ControlKind::Edit)
            GetDlgItem(control.id).RefuseCharacters(RefusedTextCharacters);
    // The flag is cleared once read, so the next dialog shows defaults unless the program sets it
    // again.
    if (LooksAtEditingFlag() && state_.IsEditingExisting != 0) {
        ShowElement(state_.EditBuffer);
        state_.IsEditingExisting = 0;
    } else {
        ShowDefaults();
    }
    // The Show functions only fill members, and this pushes them into the controls; Choose has
    // already checked its buttons directly.
    UpdateData(false);
    return true;
}

void CPropertyDlg::OnOK()
{
    // A failed read still reaches AcceptOk, and returning there leaves the buffer unwritten and
    // the dialog open.
    const bool valid = UpdateData(true);
    if (!AcceptOk(valid))
        return;
    WriteBuffer(state_.EditBuffer);
    // Checks the fields again: a refused one keeps the dialog open with its message.
    Dialog::OnOK();
}

int CPropertyDlg::AddChoice(Buttons buttons)
{
    // Handles are indexes into choices_, counting up from 0 in call order.
    const int choice = static_cast<int>(choices_.size());
    for (const auto& [id, code] : buttons)
        MapNotify(id, platform::BN_CLICKED, [this, choice, code = code] {
            Choose(choice, code);
            OnChoice(choice, code);
        });
    choices_.push_back(std::move(buttons));
    return choice;
}

void CPropertyDlg::Choose(int choice, int code)
{
    // An unknown handle throws from at(). A code that no button carries checks none, and buttons
    // sharing a code are checked together.
    for (const auto& [id, buttonCode] : choices_.at(static_cast<std::size_t>(choice)))
        CheckDlgButton(id, buttonCode == code ? 1 : 0);
}

std::optional<int> CPropertyDlg::Chosen(int choice) const
{
    for (const auto& [id, code] : choices_.at(static_cast<std::size_t>(choice)))
        if (IsDlgButtonChecked(id) == 1)
            return code;
    return std::nullopt;
}

void CPropertyDlg::BindUpDown(int upDownId, int editId, int& member, int step)
{
    upDowns_.push_back({ upDownId, editId, &member, step });
}

void CPropertyDlg::MinMaxWord(platform::DataExchange& dx, int word, int max)
{
    // The range's message alone would name a range that an odd word may be in.
    if (dx.SaveAndValidate() && word % 2 != 0)
        dx.Fail("Please enter an even integer between 0 and " + std::to_string(max) + ".");
    dx.MinMaxInt(word, 0, max);
}

void CPropertyDlg::SetUpDown(int upDownId, int min, int max, int position)
{
    platform::Control upDown = GetDlgItem(upDownId);
    upDown.SetRange(min, max);
    upDown.SetPos(position);
}

void CPropertyDlg::OnVScroll(unsigned code, int position, int controlId)
{
    // Every notification of a click carries the position it stores, the end one included; what
    // follows a move (a count, its warning) follows it once.
    for (const UpDownBinding& binding : upDowns_) {
        // Only the first binding of the sending up-down is used. It stores position times step, so
        // position 3 with step 2 stores 6.
        if (binding.UpDown != controlId)
            continue;
        *binding.Member = position * binding.Step;
        SetDlgItemInt(binding.Edit, *binding.Member);
        if (code != platform::SB_ENDSCROLL)
            OnUpDown(controlId);
        return;
    }
}

void CPropertyDlg::BindSlider(int sliderId, int& value, int min, int max, int page)
{
    sliders_.push_back({ sliderId, &value, min, max, page });
}

void CPropertyDlg::SetSlider(int sliderId, int value, int firstTick, int tickStep)
{
    for (const SliderBinding& binding : sliders_) {
        if (binding.Slider != sliderId)
            continue;
        platform::Control slider = GetDlgItem(sliderId);
        slider.SetRange(binding.Min, binding.Max);
        slider.SetPageSize(binding.Page);
        slider.ClearTics();
        // Ticks stop before Max: with firstTick 10, step 10 and max 50, the marks are 10, 20, 30
        // and 40.
        for (int tick = firstTick; tick < binding.Max; tick += tickStep)
            slider.SetTic(tick);
        *binding.Value = std::clamp(value, binding.Min, binding.Max);
        slider.SetPos(*binding.Value);
        return;
    }
}

void CPropertyDlg::OnHScroll(unsigned code, int position, int controlId)
{
    for (const SliderBinding& binding : sliders_) {
        if (binding.Slider != controlId)
            continue;
        int& value = *binding.Value;
        // Line steps and dragging leave the value alone until the end-of-track notification reads
        // the thumb.
        switch (code) {
        case platform::TB_THUMBPOSITION:
            value = position;
            break;
        case platform::TB_PAGEDOWN: // page right
            value += binding.Page;
            break;
        case platform::TB_PAGEUP:
            value -= binding.Page;
            break;
        case platform::TB_ENDTRACK:
            // Keys and the wheel move the thumb as well: the value is where it stands.
            value = GetDlgItem(controlId).GetPos();
            break;
        default:
            break;
        }
        // Page steps can overshoot: at 95 with page 10 and max 100, a page right gives 105, which
        // is held to 100.
        value = std::clamp(value, binding.Min, binding.Max);
        return;
    }
}

void CPropertyDlg::BindAreaSwitch(int upDownId, int areaId, std::string first, std::string second)
{
    MapDeltaPos(upDownId, [this, areaId, first = std::move(first), second = std::move(second)](int, int) {
        SetDlgItemText(areaId, GetDlgItemText(areaId) == first ? second : first);
        return false;
    });
}

int CPropertyDlg::ShownNumber(int editId, int fallback) const
{
    bool ok = false;
    // ok is false when the edit holds no number, so a cleared field yields the fallback.
    const int value = GetDlgItemInt(editId, &ok);
    return ok ? value : fallback;
}

void CPropertyDlg::ShowMessage(const std::string& text)
{
    GetApp().MessageBox(text);
}

} // namespace morvane::dialogs
