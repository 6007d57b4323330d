/*
 * Tries the running modal widget, then the active window, then the main frame's window, and
 * returns the first that is visible and not `self`.
 */
#include "platform/windows/RaisingWindow.h"

#include "platform/windows/App.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"

#include <QApplication>
#include <QWidget>

namespace platform::internal {

QWidget* RaisingWindow(const App& app, const QWidget* self)
{
    // Gives the candidate's top-level window, or nullptr when it is absent, hidden or `self`.
    const auto usable
        = [self](QWidget* w) { return w && w != self && w->isVisible() ? w->window() : nullptr; };
    if (QWidget* modal = usable(QApplication::activeModalWidget()))
        return modal;
    if (QWidget* active = usable(QApplication::activeWindow()))
        return active;
    if (const Frame* frame = app.MainFrame())
        return usable(frame->Native().main);
    return nullptr;
}

} // namespace platform::internal
