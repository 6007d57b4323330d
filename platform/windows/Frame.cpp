/*
 * Builds a main window out of data tables and routes the commands its menus, toolbar buttons and
 * keys send. Each command id has one shared action, used by the toolbars and by its first place on
 * the menu, and one extra action for each further place on the menu; ActionsOf reaches them all,
 * so enabling and checking keep them alike. Update handlers run through UpdateCommand when a menu
 * opens and, for toolbar actions, from an idle handler; OnCommand runs that check again before
 * SendCommand offers the id to the view and then to the frame. Status pane texts are either drawn
 * at once or collected and drawn by one single-shot timer. Accelerators are shortcuts on the main
 * window; for tool windows, an event filter on the whole application decides which key presses may
 * reach them.
 */
#include "platform/windows/Frame.h"

#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/drawing/QtImage.h"
#include "platform/services/BarStateStore.h"
#include "platform/services/Trace.h"
#include "platform/windows/AcceleratorTable.h"
#include "platform/windows/App.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/StringTable.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

namespace {

// Passes the size explicitly, so the view needs no terminator.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A modeless top-level window the frame owns.
bool IsToolWindowOf(const QWidget* window, const QWidget* main)
{
    // The main window itself gives false, so callers test it on its own; a tool window is a
    // non-modal top-level window whose parent belongs to `main`.
    return window && main && window != main && window->isWindow() && !window->isModal()
        && window->parentWidget() && window->parentWidget()->window() == main;
}

} // namespace

namespace internal {

FrameWidget::FrameWidget(Frame& frame)
    : frame_(frame)
{
}

bool FrameWidget::event(QEvent* event)
{
    // Highlighted menu items and toolbar buttons show their prompt in pane 0.
    if (event->type() == QEvent::StatusTip) {
        frame_.Native().ShowPrompt(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Ignoring the event stops the toolkit from closing the window itself; the default OnClose hides
// it through DestroyWindow.
void FrameWidget::closeEvent(QCloseEvent* event)
{
    // The frame decides (a program may ask first).
    event->ignore();
    frame_.OnClose();
}

TooltipGate::TooltipGate(Frame& frame, int id, QObject* parent)
    : QObject(parent)
    , frame_(frame)
    , id_(id)
{
}

// Swallows the tooltip request when the id has no tooltip string, because an action with no
// tooltip of its own offers its text as one; the string is looked up on each request, so a later
// SetStrings takes effect.
bool TooltipGate::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && frame_.Native().strings.Tooltip(id_).empty())
        return true;
    return QObject::eventFilter(watched, event);
}

namespace {

// The action belongs to the main window and is deleted with it; its data carries the id that the
// menus' opening handler and the idle handler read back.
QAction* NewAction(FrameNative& native, Frame& frame, int id)
{
    auto* action = new QAction(native.main);
    action->setData(id);
    action->setIconVisibleInMenu(false);
    // A checkable action has already toggled by the time this runs, so its mark is reset from
    // `native.checked` before the command goes out.
    QObject::connect(action, &QAction::triggered, action, [&native, &frame, action, id] {
        // A check mark changes only when the program sets it, not by being chosen.
        if (action->isCheckable())
            action->setChecked(native.checked.count(id) != 0);
        frame.OnCommand(id);
    });
    // Applied again to every live action whenever SetStrings replaces the table.
    native.ApplyStrings(action, id);
    return action;
}

} // namespace

AcceleratorGate::AcceleratorGate(QWidget* main, std::vector<QKeySequence> keys)
    : main_(main)
    , keys_(std::move(keys))
{
}

// Returning false lets the shortcut fire, and also lets the target widget accept the offer itself,
// which is how a text field keeps its editing keys.
bool AcceleratorGate::eventFilter(QObject* watched, QEvent* event)
{
    // Before a key can run a shortcut it is offered to the widget it is pressed in; accepting
    // the offer makes it an ordinary key press of that widget.
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Keys that are not in the table pass through untouched.
    if (std::find(keys_.begin(), keys_.end(), QKeySequence(key->keyCombination())) == keys_.end())
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // The frame and its tool windows get the shortcut unless a popup (a menu or drop-down list) is
    // open; any other window, such as a dialog it does not own, keeps the key.
    if (!QApplication::activePopupWidget() && (window == main_ || IsToolWindowOf(window, main_)))
        return false;
    key->accept();
    return true;
}

// The front of each list is the shared action; if it has been deleted it is made again in place,
// and later entries keep their positions.
QAction* FrameNative::ActionFor(Frame& frame, int id)
{
    std::vector<QPointer<QAction>>& list = actions[id];
    if (!list.empty() && list.front())
        return list.front();
    QAction* action = NewAction(*this, frame, id);
    if (list.empty())
        list.push_back(action);
    else
        list.front() = action;
    return action;
}

// The first menu place of an id gets the shared action; each further place gets a new action that
// copies its checkable, checked and enabled state. For example, one id listed twice gives the list
// [shared, copy]. SetMenu clears `inMenu`, so the next menu starts from the shared action again.
QAction* FrameNative::MenuActionFor(Frame& frame, int id)
{
    QAction* first = ActionFor(frame, id);
    if (inMenu.insert(id).second)
        return first;
    QAction* action = NewAction(*this, frame, id);
    action->setCheckable(first->isCheckable());
    action->setChecked(first->isChecked());
    action->setEnabled(first->isEnabled());
    actions[id].push_back(action);
    return action;
}

// Skips deleted actions and keeps the shared one first, which IsCommandEnabled relies on.
std::vector<QAction*> FrameNative::ActionsOf(int id) const
{
    std::vector<QAction*> live;
    if (const auto it = actions.find(id); it != actions.end())
        for (const QPointer<QAction>& action : it->second)
            if (action)
                live.push_back(action);
    return live;
}

void FrameNative::ApplyStrings(QAction* action, int id) const
{
    action->setStatusTip(QString::fromStdString(strings.Prompt(id)));
    action->setToolTip(QString::fromStdString(strings.Tooltip(id)));
}

// An empty prompt brings back the idle text; if there are no panes, or pane 0 is gone, nothing is
// shown.
void FrameNative::ShowPrompt(const QString& prompt)
{
    if (panes.empty() || !panes.front())
        return;
    panes.front()->setText(prompt.isEmpty() ? QString::fromStdString(idleText) : prompt);
}

} // namespace internal

namespace {

// Items on nested menus are left out of the opening update, because entries that open a submenu or
// carry no id are skipped; each submenu updates its own items when it opens.
void AddItems(internal::FrameNative& native, Frame& frame, QMenu* menu, const std::vector<MenuItem>& items)
{
    native.menus.push_back(menu);
    // The items' states are brought up to date as the menu opens, and the prompt goes as it closes.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&frame, menu] {
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu() && action->data().isValid())
                frame.UpdateCommand(action->data().toInt());
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [&native] { native.ShowPrompt({}); });
    for (const MenuItem& item : items) {
        switch (item.kind) {
        case MenuItem::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuItem::Kind::Popup:
            // A popup gets its own QMenu and is filled recursively, with its own open and close
            // handlers.
            AddItems(native, frame, menu->addMenu(ToQString(item.text)), item.items);
            break;
        case MenuItem::Kind::Command: {
            QAction* action = native.MenuActionFor(frame, item.id);
            action->setText(ToQString(item.text));
            menu->addAction(action);
            break;
        }
        }
    }
}

// The last return covers values outside the four sides.
Qt::ToolBarArea AreaOf(DockSide side)
{
    switch (side) {
    case DockSide::Top:
        return Qt::TopToolBarArea;
    case DockSide::Bottom:
        return Qt::BottomToolBarArea;
    case DockSide::Left:
        return Qt::LeftToolBarArea;
    case DockSide::Right:
        return Qt::RightToolBarArea;
    }
    return Qt::TopToolBarArea;
}

} // namespace

// The middle widget is a margin-free vertical layout; SetView places the view's outer widget in
// it.
Frame::Frame(App& app, std::string_view title)
    : app_(app)
    , native_(std::make_unique<internal::FrameNative>())
{
    native_->main = new internal::FrameWidget(*this);
    native_->middle = new QWidget;
    auto* layout = new QVBoxLayout(native_->middle);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    native_->main->setCentralWidget(native_->middle);
    SetWindowText(title);
    if (!app.MainFrame())
        app.SetMainFrame(this);

    // The framework's own commands: the first toolbar and the status bar come and go.
    MapCommand(ID_VIEW_TOOLBAR, [this] { ShowToolbar(0, !IsToolbarVisible(0)); });
    MapUpdate(ID_VIEW_TOOLBAR, [this](CmdUI& ui) { ui.SetCheck(IsToolbarVisible(0)); });
    MapCommand(ID_VIEW_STATUS_BAR, [this] { ShowStatusBar(!IsStatusBarVisible()); });
    MapUpdate(ID_VIEW_STATUS_BAR, [this](CmdUI& ui) { ui.SetCheck(IsStatusBarVisible()); });

    // Toolbar buttons follow their update handlers whenever the program is idle.
    native_->idleToken = app.AddIdleHandler([this] {
        // Toolbars that were deleted and separators are skipped; the token is kept so that the
        // destructor can remove this handler.
        for (const auto& bar : native_->toolbars)
            if (bar)
                for (QAction* action : bar->actions())
                    if (!action->isSeparator())
                        UpdateCommand(action->data().toInt());
    });
}

// The idle handler goes first so that it cannot run on a half-destroyed frame. SetView(nullptr)
// takes the view's widget out of the middle so it is not deleted with the main window, which then
// takes actions, toolbars and panes with it.
Frame::~Frame()
{
    app_.RemoveIdleHandler(native_->idleToken);
    SetView(nullptr);
    if (app_.MainFrame() == this)
        app_.SetMainFrame(nullptr);
    delete native_->main.data();
}

void Frame::SetWindowText(std::string_view title)
{
    if (native_->main)
        native_->main->setWindowTitle(ToQString(title));
}

std::string Frame::GetWindowText() const
{
    return native_->main ? native_->main->windowTitle().toStdString() : std::string();
}

// The geometry is marked as taken before it is applied, so it acts only once. Size applies only
// when both width and height are given, and place only when both x and y are. Counted from the
// right edge, x is the screen's right + 1 − the frame width − X: a screen 1920 wide, a frame 800
// wide and X = 10 give 1110. The frame width includes the window decoration.
bool Frame::TakeCommandLineGeometry()
{
    const std::optional<WindowGeometry>& geometry = app_.CommandLineGeometry();
    if (!geometry || !native_->main || geometryTaken_)
        return false;
    geometryTaken_ = true;
    QWidget& main = *native_->main;
    if (geometry->Width && geometry->Height)
        main.resize(*geometry->Width, *geometry->Height);
    if (geometry->X && geometry->Y) {
        const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->geometry() : QRect();
        const QSize size = main.frameGeometry().size();
        const int x = geometry->XFromRight ? area.right() + 1 - size.width() - *geometry->X : *geometry->X;
        const int y = geometry->YFromBottom ? area.bottom() + 1 - size.height() - *geometry->Y : *geometry->Y;
        main.move(x, y);
    }
    return true;
}

// Hiding does not use up the command-line geometry.
void Frame::ShowWindow(bool show)
{
    if (!native_->main)
        return;
    if (show)
        TakeCommandLineGeometry();
    native_->main->setVisible(show);
}

// When a geometry was applied, the window is shown at that size instead of maximised.
void Frame::ShowMaximized()
{
    if (!native_->main)
        return;
    if (TakeCommandLineGeometry())
        native_->main->show();
    else
        native_->main->showMaximized();
}

bool Frame::IsWindowVisible() const
{
    return native_->main && native_->main->isVisible();
}

// Zero or negative sizes become 1 pixel.
void Frame::Resize(Size size)
{
    if (native_->main)
        native_->main->resize(std::max(1, size.cx), std::max(1, size.cy));
}

// Uses the primary screen when there is no main window; gives an empty size when there is no
// screen at all.
Size Frame::GetScreenSize() const
{
    const QScreen* screen = native_->main ? native_->main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return { screen->geometry().width(), screen->geometry().height() };
}

// All actions except the first of each id are the previous menu's extra copies and are deleted;
// the shared action stays because toolbars use it.
void Frame::SetMenu(const MenuTemplate& bar)
{
    if (!native_->main)
        return;
    QMenuBar* menuBar = native_->main->menuBar();
    menuBar->clear();
    native_->menus.clear();
    // The menu's own further actions go with it; the shared ones stay for the toolbars.
    for (auto& [id, list] : native_->actions) {
        for (std::size_t i = 1; i < list.size(); ++i)
            delete list[i].data();
        list.resize(std::min<std::size_t>(list.size(), 1));
    }
    native_->inMenu.clear();
    for (const MenuItem& item : bar) {
        switch (item.kind) {
        case MenuItem::Kind::Popup: {
            QMenu* menu = menuBar->addMenu(ToQString(item.text));
            AddItems(*native_, *this, menu, item.items);
            // Escape in an open menu leaves the bar holding the keys with the title highlighted,
            // so Delete and the arrows reached nothing until a second Escape; once no menu is
            // open any more the bar lets them go back where they were.
            QObject::connect(menu, &QMenu::aboutToHide, menuBar, [menuBar] {
                // Deferred until the menu has finished closing, so that an active popup shows
                // whether another menu has opened in the meantime.
                QTimer::singleShot(0, menuBar, [menuBar] {
                    if (QApplication::activePopupWidget() || !menuBar->hasFocus())
                        return;
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(menuBar, &escape);
                });
            });
            break;
        }
        case MenuItem::Kind::Command: {
            QAction* action = native_->MenuActionFor(*this, item.id);
            action->setText(ToQString(item.text));
            menuBar->addAction(action);
            break;
        }
        case MenuItem::Kind::Separator:
            menuBar->addSeparator();
            break;
        }
    }
}

// Gives -1 when the main window is gone. The toolbar's name is also its object name, which the
// toolkit uses to match bars when it saves and restores their state. A button with id 0 is a
// separator. The first picture found sets the icon size for the whole bar. Each TooltipGate
// belongs to its button widget and goes with it. Index 0 is the bar the built-in toolbar command
// shows and hides.
int Frame::AddToolbar(const ToolbarTemplate& toolbar, PictureRegistry& pictures)
{
    if (!native_->main)
        return -1;
    auto* bar = new QToolBar(ToQString(toolbar.name), native_->main);
    bar->setObjectName(ToQString(toolbar.name));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (toolbar.newRow && !native_->toolbars.empty())
        native_->main->addToolBarBreak(AreaOf(toolbar.dock));
    native_->main->addToolBar(AreaOf(toolbar.dock), bar);
    bool sized = false;
    for (const ToolbarButton& button : toolbar.buttons) {
        if (button.id == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* action = native_->ActionFor(*this, button.id);
        if (const Image* picture = pictures.Find(button.picture); picture && !picture->IsEmpty()) {
            action->setIcon(QIcon(internal::ToPixmap(*picture)));
            if (!sized) {
                bar->setIconSize(QSize(picture->Width(), picture->Height()));
                sized = true;
            }
        }
        bar->addAction(action);
        if (QWidget* widget = bar->widgetForAction(action))
            widget->installEventFilter(new internal::TooltipGate(*this, button.id, widget));
    }
    native_->toolbars.push_back(bar);
    return static_cast<int>(native_->toolbars.size()) - 1;
}

int Frame::GetToolbarCount() const
{
    return static_cast<int>(native_->toolbars.size());
}

// An index out of range, or a toolbar that has been deleted, is ignored.
void Frame::ShowToolbar(int index, bool show)
{
    if (index >= 0 && index < GetToolbarCount() && native_->toolbars[index])
        native_->toolbars[index]->setVisible(show);
}

// isHidden is tested rather than isVisible, so a bar still counts as shown while the frame itself
// is hidden.
bool Frame::IsToolbarVisible(int index) const
{
    return index >= 0 && index < GetToolbarCount() && native_->toolbars[index]
        && !native_->toolbars[index]->isHidden();
}

void Frame::ShowStatusBar(bool show)
{
    if (native_->main)
        native_->main->statusBar()->setVisible(show);
}

bool Frame::IsStatusBarVisible() const
{
    return native_->main && native_->main->statusBar() && !native_->main->statusBar()->isHidden();
}

// The idle text changes only when the table has AFX_IDS_IDLEMESSAGE; otherwise it stays as
// SetStatusPanes set it.
void Frame::SetStrings(const StringTable& strings)
{
    native_->strings = strings;
    if (strings.Contains(AFX_IDS_IDLEMESSAGE))
        native_->idleText = strings.Get(AFX_IDS_IDLEMESSAGE);
    for (const auto& [id, list] : native_->actions)
        for (QAction* action : native_->ActionsOf(id))
            native_->ApplyStrings(action, id);
}

// Each call replaces the whole previous set of shortcuts and removes the gate. Keys that QtKeyOf
// maps to 0 are skipped. The gate is made only for FrameAndToolWindows and is installed on the
// application, so it sees the shortcut offer of every widget.
void Frame::SetAccelerators(const AcceleratorTable& accelerators, AcceleratorReach reach)
{
    for (const auto& shortcut : native_->shortcuts)
        delete shortcut.data();
    native_->shortcuts.clear();
    native_->acceleratorGate.reset();
    if (!native_->main)
        return;
    for (const Accelerator& entry : accelerators.Entries()) {
        const int key = internal::QtKeyOf(entry.key);
        if (key == 0)
            continue;
        Qt::KeyboardModifiers modifiers;
        if (entry.modifiers & FSHIFT)
            modifiers |= Qt::ShiftModifier;
        if (entry.modifiers & FCONTROL)
            modifiers |= Qt::ControlModifier;
        if (entry.modifiers & FALT)
            modifiers |= Qt::AltModifier;
        auto* shortcut = new QShortcut(
            QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key))), native_->main);
        // Holding the key down repeats the command.
        shortcut->setAutoRepeat(true);
        const int command = entry.command;
        if (reach == AcceleratorReach::Frame) {
            shortcut->setContext(Qt::WindowShortcut);
            QObject::connect(
                shortcut, &QShortcut::activated, shortcut, [this, command] { OnCommand(command); });
        } else {
            // Taken in every window of the program but those a modal dialog blocks; the gate
            // below leaves out the windows that are not the frame's and open menus and lists.
            shortcut->setContext(Qt::ApplicationShortcut);
            QObject::connect(
                shortcut, &QShortcut::activated, shortcut, [this, command] { OnCommand(command); });
        }
        native_->shortcuts.push_back(shortcut);
    }
    if (reach == AcceleratorReach::FrameAndToolWindows && !native_->shortcuts.empty()) {
        std::vector<QKeySequence> keys;
        for (const auto& shortcut : native_->shortcuts)
            keys.push_back(shortcut->key());
        native_->acceleratorGate
            = std::make_unique<internal::AcceleratorGate>(native_->main, std::move(keys));
        qApp->installEventFilter(native_->acceleratorGate.get());
    }
}

std::vector<std::uint8_t> Frame::SaveBarState() const
{
    if (!native_->main)
        return {};
    const QByteArray state = native_->main->saveState();
    return { state.begin(), state.end() };
}

// An empty blob gives false without touching the layout; restoreState gives false when the blob
// does not fit.
bool Frame::LoadBarState(const std::vector<std::uint8_t>& state)
{
    if (!native_->main || state.empty())
        return false;
    return native_->main->restoreState(
        QByteArray(reinterpret_cast<const char*>(state.data()), static_cast<qsizetype>(state.size())));
}

void Frame::SaveBarState(BarStateStore& store, std::string_view section) const
{
    store.WriteBarState(section, SaveBarState());
}

// A section with no stored state gives false.
bool Frame::LoadBarState(BarStateStore& store, std::string_view section)
{
    const auto state = store.ReadBarState(section);
    return state && LoadBarState(*state);
}

// Old labels and any pending texts are dropped first, so a timer already scheduled has no old text
// left to apply.
void Frame::SetStatusPanes(const std::vector<StatusPane>& panes)
{
    if (!native_->main)
        return;
    QStatusBar* bar = native_->main->statusBar();
    for (const auto& label : native_->panes)
        delete label.data();
    native_->panes.clear();
    native_->pendingPaneTexts.clear();
    for (const StatusPane& pane : panes) {
        auto* label = new QLabel(ToQString(pane.text));
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // A width of 0 or less makes the pane stretch into the room the others leave.
        if (pane.width <= 0) {
            bar->addWidget(label, 1);
        } else {
            // A pane of its own width keeps its size whatever it shows, as the original's did
            // (a longer text is cut): its text changes, many times a second for the scan
            // count, then repaint the pane alone and never lay out the bar again.
            label->setFixedSize(pane.width, label->sizeHint().height());
            bar->addPermanentWidget(label);
        }
        native_->panes.push_back(label);
    }
    // Until the strings say otherwise, pane 0 goes back to its first text.
    if (!native_->strings.Contains(AFX_IDS_IDLEMESSAGE))
        native_->idleText = panes.empty() ? std::string() : panes.front().text;
}

int Frame::GetPaneCount() const
{
    return static_cast<int>(native_->panes.size());
}

// An index out of range, or a label that has been deleted, is ignored. Tracing logs only real
// changes. With `update`, any pending text is dropped so that the timer cannot overwrite this one
// later, and repaint draws the pane at once. Otherwise only one timer runs at a time: texts "1",
// "2" and "3" set at 0, 100 and 200 ms give one timer, started at 0, that shows "3" at 250 ms.
void Frame::SetPaneText(int index, std::string_view text, bool update)
{
    if (index < 0 || index >= GetPaneCount() || !native_->panes[index])
        return;
    QLabel* label = native_->panes[index];
    if (Trace::Enabled() && GetPaneText(index) != text)
        Trace::Line("pane", std::to_string(index) + " " + std::string(text));
    auto& pending = native_->pendingPaneTexts;
    pending.resize(native_->panes.size());
    if (update) {
        pending[static_cast<std::size_t>(index)].reset();
        label->setText(ToQString(text));
        if (label->isVisible())
            label->repaint();
        return;
    }
    // A pane that changes many times a second (a scan count) is drawn at most every
    // PaneRedrawMilliseconds with its latest text; reading it gives that text at once.
    pending[static_cast<std::size_t>(index)] = ToQString(text);
    if (native_->paneTextsScheduled || !native_->main)
        return;
    native_->paneTextsScheduled = true;
    // The timer belongs to the main window, so it does not fire once that window is deleted; the
    // raw pointer lives as long as the frame does.
    QTimer::singleShot(PaneRedrawMilliseconds, native_->main.data(), [native = native_.get()] {
        native->paneTextsScheduled = false;
        for (std::size_t k = 0; k < native->pendingPaneTexts.size() && k < native->panes.size(); ++k) {
            if (native->pendingPaneTexts[k] && native->panes[k])
                native->panes[k]->setText(*native->pendingPaneTexts[k]);
            native->pendingPaneTexts[k].reset();
        }
    });
}

// A pending text is returned before the label's text, so reading the pane right after a deferred
// set gives the new text.
std::string Frame::GetPaneText(int index) const
{
    if (index < 0 || index >= GetPaneCount() || !native_->panes[index])
        return {};
    const auto& pending = native_->pendingPaneTexts;
    if (static_cast<std::size_t>(index) < pending.size() && pending[static_cast<std::size_t>(index)])
        return pending[static_cast<std::size_t>(index)]->toStdString();
    return native_->panes[index]->text().toStdString();
}

// The old view's widget is hidden and taken off the middle, and its link to this frame is cleared.
// A view that sits in another frame is first released by that frame. A null view, or a missing
// middle widget, only detaches. Focus goes to the new view's canvas.
void Frame::SetView(Window* view)
{
    if (Window* old = native_->view) {
        internal::WindowNative& oldNative = old->Native();
        if (oldNative.outer) {
            oldNative.outer->hide();
            oldNative.outer->setParent(nullptr);
        }
        oldNative.frame = nullptr;
        native_->view = nullptr;
    }
    if (!view || !native_->middle)
        return;
    internal::WindowNative& native = view->Native();
    if (native.frame && native.frame != this)
        native.frame->SetView(nullptr);
    native.frame = this;
    native_->view = view;
    if (native.outer) {
        native.outer->setParent(native_->middle);
        native_->middle->layout()->addWidget(native.outer);
        native.outer->show();
    }
    if (native.canvas)
        native.canvas->setFocus(Qt::OtherFocusReason);
}

Window* Frame::GetActiveView() const
{
    return native_->view;
}

bool Frame::SendCommand(int id)
{
    if (native_->view && native_->view->OnCmdMsg(id))
        return true;
    return OnCmdMsg(id);
}

// UpdateCommand runs the update handlers first, so a command greyed out since its menu opened is
// refused. RequestIdle afterwards lets the idle handler bring the toolbar buttons up to date after
// the command has run.
bool Frame::OnCommand(int id)
{
    // As on the original, a command that has become disabled is not run.
    if (!UpdateCommand(id))
        return false;
    const bool handled = SendCommand(id);
    app_.RequestIdle();
    return handled;
}

bool Frame::HandlesCommand(int id) const
{
    return (native_->view && native_->view->HasCommand(id)) || HasCommand(id);
}

// `checked` holds the state the actions are reset to after a click. Without a main window only
// that set changes; otherwise the shared action is made if needed, and every action for the id
// becomes checkable.
void Frame::CheckCommand(int id, bool checked)
{
    if (checked)
        native_->checked.insert(id);
    else
        native_->checked.erase(id);
    if (!native_->main)
        return;
    native_->ActionFor(*this, id);
    for (QAction* action : native_->ActionsOf(id)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

bool Frame::IsCommandChecked(int id) const
{
    return native_->checked.count(id) != 0;
}

// The frame's update handler runs only when the view's does not handle the id. When no handler
// sets enabled, the command is enabled if anyone handles it: the built-in toolbar command sets
// only its check, and is enabled because the frame maps it. The check state changes only when a
// handler sets it.
bool Frame::UpdateCommand(int id)
{
    CmdUI ui(id);
    if (!(native_->view && native_->view->OnUpdateCmdUI(ui)))
        OnUpdateCmdUI(ui);
    // No decision from an update handler: enabled exactly when somebody handles the command.
    const bool enabled = ui.Enabled().value_or(HandlesCommand(id));
    if (ui.Checked())
        CheckCommand(id, *ui.Checked());
    for (QAction* action : native_->ActionsOf(id))
        action->setEnabled(enabled);
    return enabled;
}

// Reads the state last applied to the shared action without running any handler; an id with no
// actions falls back to HandlesCommand.
bool Frame::IsCommandEnabled(int id) const
{
    const std::vector<QAction*> actions = native_->ActionsOf(id);
    return !actions.empty() ? actions.front()->isEnabled() : HandlesCommand(id);
}

void Frame::UpdateCommandUI()
{
    // The ids are gathered first, because UpdateCommand can add entries to the action table
    // through CheckCommand; ids whose actions have all been deleted are left out.
    std::vector<int> ids;
    for (const auto& [id, list] : native_->actions)
        if (!native_->ActionsOf(id).empty())
            ids.push_back(id);
    for (const int id : ids)
        UpdateCommand(id);
}

void Frame::OnClose()
{
    DestroyWindow();
}

// The window is hidden, not deleted. Only the main frame ends the program, with exit code 0.
void Frame::DestroyWindow()
{
    if (native_->main)
        native_->main->hide();
    if (app_.MainFrame() == this)
        app_.Quit(0);
}

} // namespace platform
