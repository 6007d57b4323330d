#pragma once
// The main frame: title, menu bar, toolbars and a status bar with panes, all built from data
// tables, and the view in its middle. A chosen menu item or toolbar button sends its command
// id, which goes to the view first and then to the frame (CommandTarget::MapCommand).

#include "platform/CommandTarget.h"
#include "platform/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class App;
class PictureRegistry;
class Window;

namespace internal {
struct FrameNative;
}

// A menu entry. Texts mark their mnemonic with "&"; a "\t" starts a key name that is shown,
// not bound.
struct MenuItem {
    enum class Kind { Command, Popup, Separator };
    Kind kind = Kind::Separator;
    int id = 0;
    std::string text;
    std::vector<MenuItem> items;

    static MenuItem Command(int id, std::string text) { return { Kind::Command, id, std::move(text), {} }; }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items)
    {
        return { Kind::Popup, 0, std::move(text), std::move(items) };
    }
    static MenuItem Separator() { return {}; }
};

// A toolbar button: its command id and the name of its picture; id 0 is a separator.
struct ToolbarButton {
    int id = 0;
    std::string picture;
};

struct ToolbarTemplate {
    std::string name;
    std::vector<ToolbarButton> buttons;
};

// A status-bar pane: its id, its width in pixels (0: it takes the room left) and first text.
struct StatusPane {
    int id = 0;
    int width = 0;
    std::string text;
};

class Frame : public CommandTarget {
public:
    // The first frame made becomes the application's main frame.
    Frame(App& app, std::string_view title);
    ~Frame() override;
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    App& GetApp() const { return app_; }

    void SetWindowText(std::string_view title);
    std::string GetWindowText() const;
    void ShowWindow(bool show);
    void ShowMaximized();
    bool IsWindowVisible() const;
    // The size of the whole frame window.
    void Resize(Size size);

    void SetMenu(const std::vector<MenuItem>& bar);
    // Gives the toolbar's index. Button pictures come from the registry by name; a name it does
    // not know leaves the button bare.
    int AddToolbar(const ToolbarTemplate& toolbar, PictureRegistry& pictures);
    int GetToolbarCount() const;

    void SetStatusPanes(const std::vector<StatusPane>& panes);
    int GetPaneCount() const;
    // `update` draws the pane at once (before a long operation blocks the program).
    void SetPaneText(int index, std::string_view text, bool update = true);
    std::string GetPaneText(int index) const;

    // The view in the frame's middle (not owned); nullptr removes it.
    void SetView(Window* view);
    Window* GetActiveView() const;

    // Routes a command id as a chosen menu item does: the view, then the frame. False when
    // nobody handles it.
    bool SendCommand(int id);
    // The check mark of a menu item (the pressed look of a toolbar button with the same id).
    void CheckCommand(int id, bool checked);
    bool IsCommandChecked(int id) const;

    // The close box; the default closes the frame.
    virtual void OnClose();
    // Closes the frame; closing the main frame ends the program.
    void DestroyWindow();

    internal::FrameNative& Native() const { return *native_; }

private:
    App& app_;
    std::unique_ptr<internal::FrameNative> native_;
};

} // namespace platform
