#pragma once
// The panel's child windows for a picture: kept by id with their values, and drawn over the
// panel in a plain flat style (a slider's track and thumb, a scroll bar, a filled bar, a
// readout's box and text, a button).

#include "platform/drawing/Dc.h"
#include "quarel/panel/PanelControls.h"

#include <map>
#include <string>

namespace panelrender {

class ImagePanelControls : public quarel::panel::PanelControls {
public:
    void Create(quarel::panel::PanelControlKind kind, int id, const quarel::panel::PanelRect& rect,
        std::string_view text) override;
    void Destroy(int id) override;
    void SetRange(int id, int min, int max) override;
    void SetPos(int id, int position) override;
    int GetPos(int id) const override;
    void SetText(int id, std::string_view text) override;

    void Draw(platform::Dc& dc) const;

private:
    struct Control {
        quarel::panel::PanelControlKind Kind;
        quarel::panel::PanelRect Rect;
        int Min = 0;
        int Max = 100;
        int Position = 0;
        std::string Text;
    };
    std::map<int, Control> controls_;
};

} // namespace panelrender
