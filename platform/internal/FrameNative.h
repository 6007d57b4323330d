#pragma once
// What a Frame keeps of the toolkit (internal to the layer).

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QToolBar>

#include <map>
#include <set>
#include <vector>

namespace platform {
class Frame;
class Window;
} // namespace platform

namespace platform::internal {

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(Frame& frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Frame& frame_;
};

struct FrameNative {
    QPointer<FrameWidget> main;
    QPointer<QWidget> middle;
    std::vector<QPointer<QToolBar>> toolbars;
    std::vector<QPointer<QLabel>> panes;
    // One action per command id, shared by menu items and toolbar buttons.
    std::map<int, QPointer<QAction>> actions;
    std::set<int> checked;
    Window* view = nullptr;

    QAction* ActionFor(Frame& frame, int id);
};

} // namespace platform::internal
