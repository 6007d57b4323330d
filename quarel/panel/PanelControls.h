#pragma once
// The panel's child windows as the painter and the mouse handlers see them: made at a panel
// rectangle, reached by id afterwards. The view makes real controls (placed less its scroll
// position); tests record them.

#include <string_view>

namespace quarel::panel {

enum class PanelControlKind {
    Slider, // a potentiometer's trackbar
    Readout, // an edit field the program writes
    ScrollBar, // an analog input
    Bar, // a progress bar showing an analog output
    Button, // "Conf. Module", sending its id as a command
};

struct PanelRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const PanelRect&) const = default;
};

class PanelControls {
public:
    virtual ~PanelControls() = default;

    // A new window of the kind; `text` is a readout's text or a button's caption.
    virtual void Create(PanelControlKind kind, int id, const PanelRect& rect, std::string_view text) = 0;
    // Removing a window that does not exist does nothing.
    virtual void Destroy(int id) = 0;
    virtual void SetRange(int id, int min, int max) = 0;
    // A bar shows a position outside its range as empty or full.
    virtual void SetPos(int id, int position) = 0;
    // The position of a slider or scroll bar; nothing there gives 0.
    virtual int GetPos(int id) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
};

} // namespace quarel::panel
