/*
 * Compares the application's active window with the top-level widget holding the window's outer
 * native widget; a window without one is never active.
 */
#include "platform/testing/ActiveWindow.h"

#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QApplication>
#include <QWidget>

namespace platform::testing {

bool IsActiveWindow(const Window& window)
{
    const QWidget* outer = window.Native().outer;
    return outer != nullptr && QApplication::activeWindow() == outer->window();
}

} // namespace platform::testing
