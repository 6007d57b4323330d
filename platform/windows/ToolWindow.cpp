#include "platform/windows/ToolWindow.h"

#include "platform/windows/App.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/WindowNative.h"

namespace platform {

ToolWindow::ToolWindow(App& app, std::string_view caption)
    : Window(app)
{
    internal::WindowNative& native = Native();
    // Owned by the main frame: it stays above it and goes with it, but is a window of its own.
    QWidget* owner = nullptr;
    if (Frame* frame = app.MainFrame())
        owner = frame->Native().main;
    native.outer->setParent(owner,
        Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
            | Qt::WindowCloseButtonHint);
    native.outer->hide();
    SetWindowText(caption);
}

void ToolWindow::OnClose()
{
    ShowWindow(false);
}

} // namespace platform
