#pragma once
// What a Frame keeps of the toolkit (internal to the layer).

#include "platform/StringTable.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QToolBar>

#include <map>
#include <set>
#include <optional>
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
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Frame& frame_;
};

// Keeps a toolbar button's tooltip away when its command's string has none.
class TooltipGate : public QObject {
public:
    TooltipGate(Frame& frame, int id, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Frame& frame_;
    int id_;
};

struct FrameNative {
    QPointer<FrameWidget> main;
    QPointer<QWidget> middle;
    std::vector<QPointer<QToolBar>> toolbars;
    std::vector<QPointer<QLabel>> panes;
    // Pane texts set without drawing them at once, shown together a moment later.
    std::vector<std::optional<QString>> pendingPaneTexts;
    bool paneTextsScheduled = false;
    // One action per command id, shared by menu items and toolbar buttons.
    std::map<int, QPointer<QAction>> actions;
    std::vector<QPointer<QMenu>> menus;
    std::vector<QPointer<QShortcut>> shortcuts;
    // The check marks (pressed buttons): set directly or by update handlers.
    std::set<int> checked;
    StringTable strings;
    std::string idleText;
    int idleToken = 0;
    Window* view = nullptr;

    QAction* ActionFor(Frame& frame, int id);
    // Prompt and tooltip of the command from the strings.
    void ApplyStrings(QAction* action, int id) const;
    // Pane 0 shows `prompt`, or the idle text when it is empty.
    void ShowPrompt(const QString& prompt);
};

} // namespace platform::internal
