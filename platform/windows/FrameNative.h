#pragma once
// What a Frame keeps of the toolkit (internal to the layer).

#include "platform/windows/StringTable.h"

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QShortcut>
#include <QToolBar>

#include <map>
#include <memory>
#include <optional>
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

// Leaves a key of the frame's to the widget it is pressed in when that is no place of the
// frame's: an open menu or drop-down list, or a window that is neither the frame nor one of its
// tool windows. (An application-wide key would otherwise be taken from them, run or not.)
class AcceleratorGate : public QObject {
public:
    AcceleratorGate(QWidget* main, std::vector<QKeySequence> keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> main_;
    std::vector<QKeySequence> keys_;
};

struct FrameNative {
    QPointer<FrameWidget> main;
    QPointer<QWidget> middle;
    std::vector<QPointer<QToolBar>> toolbars;
    std::vector<QPointer<QLabel>> panes;
    // Pane texts set without drawing them at once, shown together a moment later.
    std::vector<std::optional<QString>> pendingPaneTexts;
    bool paneTextsScheduled = false;
    // The actions of each command id: the first is shared by the toolbar buttons and the first
    // menu item of the id; a further menu item with the same id has its own action, so it keeps
    // its own text. All of an id's actions carry one enabled and checked state.
    std::map<int, std::vector<QPointer<QAction>>> actions;
    // Ids whose first action already stands in a menu.
    std::set<int> inMenu;
    std::vector<QPointer<QMenu>> menus;
    std::vector<QPointer<QShortcut>> shortcuts;
    std::unique_ptr<AcceleratorGate> acceleratorGate; // with keys that reach the tool windows
    // The check marks (pressed buttons): set directly or by update handlers.
    std::set<int> checked;
    StringTable strings;
    std::string idleText;
    int idleToken = 0;
    Window* view = nullptr;

    QAction* ActionFor(Frame& frame, int id);
    // The action for a menu item of `id`: the shared one for the id's first item, a new one
    // with the same state for every further item.
    QAction* MenuActionFor(Frame& frame, int id);
    // Every live action of the id.
    std::vector<QAction*> ActionsOf(int id) const;
    // Prompt and tooltip of the command from the strings.
    void ApplyStrings(QAction* action, int id) const;
    // Pane 0 shows `prompt`, or the idle text when it is empty.
    void ShowPrompt(const QString& prompt);
};

} // namespace platform::internal
