#pragma once
// A window that shows part of a larger area through scroll bars. The surface covers the
// visible part; paint and prepared client contexts draw in area coordinates (the viewport
// origin is minus the scroll position). Scrolling moves the pixels already drawn and paints
// only the part that comes into view, background first.

#include "platform/windows/Window.h"

namespace platform {

enum class Orientation { Horizontal, Vertical };

class ScrollView : public Window {
public:
    explicit ScrollView(App& app);

    // The whole area, and the steps of a page and a line (0: a tenth of the area, a tenth of a page).
    void SetScrollSizes(Size total, Size page = {}, Size line = {});
    Size GetTotalSize() const { return total_; }
    Point GetScrollPosition() const { return position_; }
    // Scrolls so that `position` is at the top-left corner (clamped to the area).
    void ScrollToPosition(Point position);

    void OnPrepareDC(Dc& dc) override;
    void OnHScroll(unsigned code, int position, int controlId) override;
    void OnVScroll(unsigned code, int position, int controlId) override;
    // Scrolls by lines of the wheel (three lines a notch, at most a page).
    bool OnMouseWheel(unsigned flags, int delta, Point point) override;

    // One scroll-bar action: works out the new position and scrolls there when `doScroll`.
    // True when the position changed (or would).
    virtual bool OnScroll(Orientation bar, unsigned code, int position, bool doScroll);
    // Moves the scroll position by `delta`, clamped; true when it moved.
    virtual bool OnScrollBy(Size delta, bool doScroll);

    // The layer lays out bars and client area (called when the outer box changes size).
    void LayOut();

private:
    Point MaxPosition() const;
    void MoveTo(Point position);

    Size total_ {};
    Size page_ {};
    Size line_ {};
    Point position_ {};
};

} // namespace platform
