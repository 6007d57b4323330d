#pragma once
// The toolkit widget behind a window's client area: shows the surface and turns toolkit
// events into the window's message handlers (internal to the layer).

#include "platform/windows/StandardCursor.h"

#include <QCursor>
#include <QEvent>
#include <QWidget>

namespace platform {
class Window;
}

namespace platform::internal {

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Window& window, QWidget* parent);

    // Posted to run a pending paint outside the toolkit's own painting, so that a paint
    // handler may open a modal loop.
    static const QEvent::Type PaintRequest;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Window& window_;
};

// Virtual-key code of a toolkit key (0 when it has none) and back.
unsigned VirtualKeyOf(int qtKey, bool keypad);
int QtKeyOf(unsigned virtualKey);

Qt::CursorShape QtCursorOf(StandardCursor cursor);

// Asks the window which cursor to show over `where` (its canvas or one of its scroll bars)
// before a mouse message, as the original asked before each uncaptured mouse message.
void ChooseCursor(Window& window, QWidget* where, unsigned hitTest, unsigned message);
// Asks about the cursor over one of the window's own scroll bars as well.
void WatchBarCursor(Window& window, QWidget* bar, unsigned hitTest);

} // namespace platform::internal
