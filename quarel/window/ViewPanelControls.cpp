/*
 * Turns the panel's control calls into child controls of the scroll view, each found again by its
 * id through GetDlgItem. Create places a control at its panel rectangle shifted by the current
 * scroll position and records its text. SetPos and SetText compare against the caches positions_
 * and texts_ and skip calls that would show what is already shown. Destroy and SetRange drop the
 * cached position, so the next SetPos reaches the control.
 */
#include "quarel/window/ViewPanelControls.h"

#include "platform/windows/ControlCodes.h"

#include <algorithm>

namespace quarel::window {

using platform::ControlKind;

ViewPanelControls::ViewPanelControls(platform::ScrollView& view)
    : view_(view)
{
}

void ViewPanelControls::Create(
    panel::PanelControlKind kind, int id, const panel::PanelRect& rect, std::string_view text)
{
    platform::ControlTemplate control;
    control.id = id;
    control.text = std::string(text);
    switch (kind) {
    case panel::PanelControlKind::Slider:
        control.kind = ControlKind::Trackbar;
        control.style = platform::WS_TABSTOP;
        break;
    case panel::PanelControlKind::Readout:
        // Nothing reads what would be typed into a readout, so none can be typed.
        control.kind = ControlKind::Edit;
        control.style = platform::WS_BORDER | platform::ES_READONLY;
        break;
    case panel::PanelControlKind::ScrollBar:
        control.kind = ControlKind::ScrollBar;
        break;
    case panel::PanelControlKind::Bar:
        control.kind = ControlKind::Progress;
        control.style = platform::WS_BORDER;
        break;
    case panel::PanelControlKind::Button:
        control.kind = ControlKind::PushButton;
        control.style = platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP;
        break;
    }
    const platform::Point scroll = view_.GetScrollPosition();
    // Panel coordinates are moved into the client area: a rectangle at Left 300, with the view
    // scrolled to x 120, is created at 180.
    view_.CreateControl(control,
        { rect.Left - scroll.x, rect.Top - scroll.y, rect.Right - scroll.x, rect.Bottom - scroll.y });
    // A reused id starts with no cached position, so its first SetPos is always applied. The
    // creation text is cached, so a SetText with the same text is skipped.
    positions_.erase(id);
    texts_[id] = control.text;
}

void ViewPanelControls::Destroy(int id)
{
    view_.GetDlgItem(id).DestroyWindow();
    // Both caches are cleared, so a control created again under this id starts fresh.
    positions_.erase(id);
    texts_.erase(id);
}

void ViewPanelControls::SetRange(int id, int min, int max)
{
    view_.GetDlgItem(id).SetRange(min, max);
    // A new range can change what the control shows, so the cached position is dropped and the
    // next SetPos is applied.
    positions_.erase(id);
}

void ViewPanelControls::SetPos(int id, int position)
{
    platform::Control control = view_.GetDlgItem(id);
    if (!control)
        return;
    // A progress bar shows a position outside its range as empty or full.
    if (control.GetKind() == ControlKind::Progress)
        position = std::clamp(position, control.GetRangeMin(), control.GetRangeMax());
    const auto shown = positions_.find(id);
    // The call is skipped only when both the cache and the control agree, so a slider the user
    // dragged away from the cached value is still set back.
    if (shown != positions_.end() && shown->second == position && control.GetPos() == position)
        return;
    control.SetPos(position);
    positions_[id] = position;
}

int ViewPanelControls::GetPos(int id) const
{
    // Read from the control itself, not from positions_, so a user's move of a slider is seen.
    return view_.GetDlgItem(id).GetPos();
}

void ViewPanelControls::SetText(int id, std::string_view text)
{
    platform::Control control = view_.GetDlgItem(id);
    if (!control)
        return;
    const auto shown = texts_.find(id);
    // Compared with the last text set through this class, not with the control's current text.
    if (shown != texts_.end() && shown->second == text)
        return;
    control.SetWindowText(text);
    texts_[id] = std::string(text);
}

} // namespace quarel::window
