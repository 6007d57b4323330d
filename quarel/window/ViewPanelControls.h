#pragma once
// The panel's child windows as real controls of the view: made at their panel rectangle less
// the view's scroll position (they then move with the scrolling), reached by id. A value or
// text that is already shown is not set again, so the lamps' paint on every tick in RUN costs
// the controls nothing when nothing changed.

#include "platform/windows/ScrollView.h"
#include "quarel/panel/PanelControls.h"

#include <map>
#include <string>

namespace quarel::window {

class ViewPanelControls : public panel::PanelControls {
public:
    explicit ViewPanelControls(platform::ScrollView& view);

    void Create(
        panel::PanelControlKind kind, int id, const panel::PanelRect& rect, std::string_view text) override;
    void Destroy(int id) override;
    void SetRange(int id, int min, int max) override;
    void SetPos(int id, int position) override;
    int GetPos(int id) const override;
    void SetText(int id, std::string_view text) override;

private:
    platform::ScrollView& view_;
    std::map<int, int> positions_;
    std::map<int, std::string> texts_;
};

} // namespace quarel::window
