#pragma once
// The base of every window that paints: a view, a tool window. Its pixels are a persistent
// surface image in logical pixels, so what is drawn stays until drawn over: invalidating
// without erase keeps the old pixels, invalidating with erase runs OnEraseBkgnd first (by
// default a fill with the class background). OnDraw paints through a Dc over the surface,
// clipped to what was invalidated; a ClientDc draws on the surface outside painting. Message
// handlers carry the names and codes of the original platform (platform/windows/InputCodes.h).

#include "platform/drawing/Colour.h"
#include "platform/drawing/Geometry.h"
#include "platform/timers/TimerClient.h"
#include "platform/windows/CommandTarget.h"
#include "platform/windows/Control.h"
#include "platform/windows/StandardCursor.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class App;
class Dc;
class Frame;
class Image;

namespace internal {
struct WindowNative;
}

class Window : public CommandTarget, public TimerClient {
public:
    explicit Window(App& app);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    App& GetApp() const { return app_; }
    // The frame this window is the view of, if any.
    Frame* GetParentFrame() const;

    // Showing and placing.
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    // Size of the client area (a scroll view's includes its scroll bars; a view in a frame is
    // laid out by the frame).
    void SetClientSize(Size size);
    Rect GetClientRect() const;
    // Gives the keyboard to this window.
    void SetFocus();
    // Puts a top-level window in front of the program's other windows and makes it the active one.
    void BringWindowToTop();

    // Painting. Rectangles are in client pixels.
    void Invalidate(bool erase = true);
    void InvalidateRect(const Rect& rect, bool erase = true);
    // Paints what is pending now rather than when the event loop comes to it.
    void UpdateWindow();
    bool HasPendingPaint() const;
    // The class background that the default erase paints.
    void SetBackgroundColour(Colour colour);
    Colour GetBackgroundColour() const;
    // The window's pixels, sized to the client area.
    Image& Surface();
    const Image& Surface() const;

    // Window timers (see TimerScheduler): SetTimer gives the id back.
    int SetTimer(int id, unsigned milliseconds);
    bool KillTimer(int id);

    // Message handlers. Points are client coordinates.
    virtual void OnDraw(Dc& dc) { }
    // Erases the invalidated part; the default fills it with the class background.
    virtual bool OnEraseBkgnd(Dc& dc);
    // Readies a paint or client context (a scroll view moves the origin to its scroll position).
    virtual void OnPrepareDC(Dc& dc) { }
    virtual void OnTimer(int id) { }
    virtual void OnLButtonDown(unsigned flags, Point point) { }
    virtual void OnLButtonUp(unsigned flags, Point point) { }
    // A double-click arrives instead of the second button-down, never in addition to it.
    virtual void OnLButtonDblClk(unsigned flags, Point point) { }
    virtual void OnRButtonDown(unsigned flags, Point point) { }
    virtual void OnRButtonUp(unsigned flags, Point point) { }
    virtual void OnRButtonDblClk(unsigned flags, Point point) { }
    virtual void OnMouseMove(unsigned flags, Point point) { }
    // `delta` in multiples of WHEEL_DELTA, positive away from the user; the point is in client
    // coordinates like every other mouse handler's. True when handled.
    virtual bool OnMouseWheel(unsigned flags, int delta, Point point) { return false; }
    virtual void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) { }
    virtual void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) { }
    // One character typed, as a Unicode code point.
    virtual void OnChar(char32_t character, unsigned repeatCount, unsigned flags) { }
    virtual void OnSize(unsigned type, int cx, int cy) { }
    virtual void OnShowWindow(bool show) { }
    // Scroll bars, trackbars and up-downs: `controlId` is 0 for the window's own bar.
    virtual void OnHScroll(unsigned code, int position, int controlId) { }
    virtual void OnVScroll(unsigned code, int position, int controlId) { }
    // The close box; a plain window ignores it (a tool window hides).
    virtual void OnClose() { }
    // Before each mouse message that is not captured (moves with no button held, presses):
    // where the mouse is (HTCLIENT, HTHSCROLL, HTVSCROLL) and the message on its way. True when
    // the handler chose the cursor with SetCursor; otherwise the arrow is shown.
    virtual bool OnSetCursor(Window* window, unsigned hitTest, unsigned message) { return false; }
    // A control's notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE ...). The default runs the
    // handler mapped with MapNotify; a click with none goes to the command map, then to the
    // frame's. True when somebody handled it.
    virtual bool OnCommand(int id, int code);

    // Child controls, placed in client pixels (a scroll view's move with its scrolling). A
    // second control with the id of a live one replaces it.
    Control CreateControl(const ControlTemplate& control, const Rect& rect);
    Control GetDlgItem(int id) const;
    // The control holding the keyboard focus, if it is one of this window's.
    Control GetFocusControl() const;
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value);
    // The edit's text as a number; `ok` tells whether it was one.
    int GetDlgItemInt(int id, bool* ok = nullptr) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    // Checks `check` and clears every other radio button whose id lies in first..last.
    void CheckRadioButton(int first, int last, int check);

    // Control notifications by id and code (the original's ON_EN_CHANGE, ON_CBN_SELCHANGE ...).
    void MapNotify(int id, int code, std::function<void()> handler);
    // An up-down's arrow is about to move it by `delta` from `position`; true refuses the move.
    void MapDeltaPos(int id, std::function<bool(int position, int delta)> handler);

    // The window's own scroll bars (SB_HORZ, SB_VERT) where the program drives them (a dialog
    // made with WS_HSCROLL / WS_VSCROLL): they move only when set.
    void SetScrollRange(int bar, int min, int max);
    void SetScrollPos(int bar, int position);
    int GetScrollPos(int bar) const;

    // The mouse cursor over the window (or over the part OnSetCursor was asked about).
    void SetCursor(StandardCursor cursor);
    StandardCursor GetCursor() const;

    void DeliverTimer(int id) override { OnTimer(id); }

    // Runs a mapped notification handler; false when there is none (the layer's routing).
    bool DispatchNotify(int id, int code);

    // The toolkit objects behind the window (the layer's own business, not for program code).
    internal::WindowNative& Native() const { return *native_; }

private:
    App& app_;
    std::unique_ptr<internal::WindowNative> native_;
};

} // namespace platform
