#pragma once
// The main frame: title, menu bar, toolbars and a status bar with panes, all built from data
// tables, and the view in its middle. A chosen menu item, toolbar button or accelerator key
// sends its command id, which goes to the view first and then to the frame
// (CommandTarget::MapCommand). A menu item and a toolbar button with one id are one command
// with one state: enabled as its update handler says (greyed when nobody handles it), checked
// or pressed as the update handler or CheckCommand last set it. Update handlers run when a
// menu opens and, for the toolbars, when the program is idle. While an item or button is
// highlighted, status pane 0 shows its prompt, then the idle text again.

#include "platform/drawing/Geometry.h"
#include "platform/windows/CommandTarget.h"
#include "platform/windows/MenuTemplate.h"
#include "platform/windows/StandardIds.h"
#include "platform/windows/ToolbarTemplate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AcceleratorTable;
class App;
class BarStateStore;
class PictureRegistry;
class StringTable;
class Window;

namespace internal {
struct FrameNative;
}

// Where the frame's keys work: while the frame is the active window, or also while one of the
// modeless windows it owns (its tool windows) is. A modal dialog keeps them either way, so does
// an open menu or drop-down list, and a key that a focused text field edits with (Ctrl+A
// selects its text) stays with the field.
enum class AcceleratorReach { Frame, FrameAndToolWindows };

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
    // The first time the main frame shows, a geometry given on the command line sets its size
    // and place, and it is not maximised.
    void ShowWindow(bool show);
    void ShowMaximized();
    bool IsWindowVisible() const;
    // The size of the whole frame window.
    void Resize(Size size);
    // The size of the screen the frame stands on, in logical pixels.
    Size GetScreenSize() const;

    void SetMenu(const MenuTemplate& bar);
    // Gives the toolbar's index. Button pictures come from the registry by name; a name it does
    // not know leaves the button bare.
    int AddToolbar(const ToolbarTemplate& toolbar, PictureRegistry& pictures);
    int GetToolbarCount() const;
    void ShowToolbar(int index, bool show);
    bool IsToolbarVisible(int index) const;
    void ShowStatusBar(bool show);
    bool IsStatusBarVisible() const;

    // Prompts and tooltips of the commands, and the idle text of pane 0 (AFX_IDS_IDLEMESSAGE).
    void SetStrings(const StringTable& strings);
    // Keys bound to commands; they are taken before the view sees them.
    void SetAccelerators(
        const AcceleratorTable& accelerators, AcceleratorReach reach = AcceleratorReach::Frame);

    // The layout of the toolbars (docking, shown or hidden) as an opaque blob, and back; false
    // when the blob does not fit this frame's bars.
    std::vector<std::uint8_t> SaveBarState() const;
    bool LoadBarState(const std::vector<std::uint8_t>& state);
    void SaveBarState(BarStateStore& store, std::string_view section) const;
    bool LoadBarState(BarStateStore& store, std::string_view section);

    void SetStatusPanes(const std::vector<StatusPane>& panes);
    int GetPaneCount() const;
    // `update` draws the pane at once (before a long operation blocks the program); otherwise
    // it is drawn within PaneRedrawMilliseconds, with the last text given by then.
    static constexpr int PaneRedrawMilliseconds = 250;
    void SetPaneText(int index, std::string_view text, bool update = true);
    std::string GetPaneText(int index) const;

    // The view in the frame's middle (not owned); nullptr removes it.
    void SetView(Window* view);
    Window* GetActiveView() const;

    // Routes a command id to the view, then the frame. False when nobody handles it.
    bool SendCommand(int id);
    // A command from a menu, toolbar or key: runs only while the command is enabled.
    bool OnCommand(int id);
    // Whether the view or the frame handles the id (the command is greyed otherwise).
    bool HandlesCommand(int id) const;
    // The check mark of a menu item (the pressed look of a toolbar button with the same id).
    void CheckCommand(int id, bool checked);
    bool IsCommandChecked(int id) const;
    // Runs the update handlers of every command on the menus and toolbars now, or of one
    // command (giving whether it is enabled).
    void UpdateCommandUI();
    bool UpdateCommand(int id);
    // The state the menu item or toolbar button shows.
    bool IsCommandEnabled(int id) const;

    // The close box; the default closes the frame.
    virtual void OnClose();
    // Closes the frame; closing the main frame ends the program.
    void DestroyWindow();

    internal::FrameNative& Native() const { return *native_; }

private:
    // Applies the command line's geometry once; false when there is none (left to apply).
    bool TakeCommandLineGeometry();

    App& app_;
    std::unique_ptr<internal::FrameNative> native_;
    bool geometryTaken_ = false;
};

} // namespace platform
