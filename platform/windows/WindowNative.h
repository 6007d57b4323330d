#pragma once
// What a Window keeps of the toolkit, and the paint state (internal to the layer).

#include "platform/drawing/Colour.h"
#include "platform/drawing/Geometry.h"
#include "platform/drawing/Image.h"
#include "platform/windows/ControlNative.h"
#include "platform/windows/StandardCursor.h"

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
class Frame;
class Window;
} // namespace platform

namespace platform::internal {

class CanvasWidget;

struct WindowNative {
    // What a frame or a parent lays out: the canvas itself, or a box around it with scroll bars.
    QPointer<QWidget> outer;
    QPointer<CanvasWidget> canvas;
    QPointer<QScrollBar> hBar;
    QPointer<QScrollBar> vBar;

    Image surface;
    Colour background = White;

    bool pending = false;
    bool pendingErase = false;
    Rect pendingRect;
    bool paintPosted = false;
    bool firstShowDone = false;

    Frame* frame = nullptr;

    // Child controls in the order they were made (the order of groups and tab stops).
    std::vector<std::unique_ptr<ControlNative>> controls;
    std::map<std::pair<int, int>, std::function<void()>> notifyHandlers;
    std::map<int, std::function<bool(int, int)>> deltaPosHandlers;
    // While above 0 (a dialog's data exchange runs) control notifications are dropped.
    int notifyLockout = 0;
    // The font controls are made with (a dialog's template font).
    std::string controlFace = "MS Sans Serif";
    int controlPoints = 8;

    StandardCursor cursor = StandardCursor::Arrow;
    // Where SetCursor shows its cursor: the canvas, or the bar OnSetCursor was asked about.
    QPointer<QWidget> cursorTarget;

    ControlNative* FindControl(int id) const;

    // Sizes the surface to the canvas, keeping the pixels that still fit.
    void SyncSurface();
    // Adds to the pending paint and makes sure it will run.
    void AddPending(const Rect& rect, bool erase);
    // Runs the pending paint: erase handler, then paint handler, both clipped to it.
    void Paint(Window& window);
    // Shows what the surface holds: all of it, or the area drawing changed.
    void Refresh();
    void Refresh(const Rect& area);
    // The area the last paint or client context handed on to be shown (for tests).
    Rect lastRefresh;
};

} // namespace platform::internal
