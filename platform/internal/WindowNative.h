#pragma once
// What a Window keeps of the toolkit, and the paint state (internal to the layer).

#include "platform/Colour.h"
#include "platform/Geometry.h"
#include "platform/Image.h"

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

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

    // Sizes the surface to the canvas, keeping the pixels that still fit.
    void SyncSurface();
    // Adds to the pending paint and makes sure it will run.
    void AddPending(const Rect& rect, bool erase);
    // Runs the pending paint: erase handler, then paint handler, both clipped to it.
    void Paint(Window& window);
    // Shows what the surface holds.
    void Refresh();
};

} // namespace platform::internal
