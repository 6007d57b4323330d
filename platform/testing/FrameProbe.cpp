/*
 * Reads and works a frame's menu bar and toolbars for tests. Menu items and toolbar buttons are
 * found by the integer id stored in each QAction's data, searching submenus depth-first. Queries
 * on a menu item first pop up the menu that holds it and hide it again afterwards, so the item is
 * read in the state an open menu shows. Toolbars are addressed by their index in the frame's list
 * of toolbars.
 */
#include "platform/testing/FrameProbe.h"

#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <QToolTip>

namespace platform::testing {

namespace {

QAction* FindMenuAction(const QList<QAction*>& actions, int id)
{
    for (QAction* action : actions) {
        // Submenus are searched but never matched themselves, so an id set on a submenu's action
        // is not found.
        if (QMenu* sub = action->menu()) {
            if (QAction* found = FindMenuAction(sub->actions(), id))
                return found;
        } else if (!action->isSeparator() && action->data().isValid() && action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}

QToolBar* ToolbarOf(const Frame& frame, int toolbar)
{
    const auto& bars = frame.Native().toolbars;
    // An index outside the frame's toolbars gives null.
    if (toolbar < 0 || toolbar >= static_cast<int>(bars.size()))
        return nullptr;
    return bars[toolbar];
}

QAction* FindToolbarAction(QToolBar* bar, int id)
{
    if (!bar)
        return nullptr;
    // Separators are skipped, and the first action whose data converts to id wins.
    for (QAction* action : bar->actions())
        if (!action->isSeparator() && action->data().toInt() == id)
            return action;
    return nullptr;
}

// Returns the first submenu, in bar order, that holds the id among its own items. A menu's direct
// items are checked before its deeper submenus.
QMenu* MenuHolding(const QList<QAction*>& actions, int id)
{
    for (QAction* action : actions) {
        QMenu* sub = action->menu();
        if (!sub)
            continue;
        for (QAction* item : sub->actions())
            if (!item->menu() && !item->isSeparator() && item->data().isValid() && item->data().toInt() == id)
                return sub;
        if (QMenu* deeper = MenuHolding(sub->actions(), id))
            return deeper;
    }
    return nullptr;
}

QMenu* OpenMenuHolding(Frame& frame, int id)
{
    if (!frame.Native().main)
        return nullptr;
    QMenu* menu = MenuHolding(frame.Native().main->menuBar()->actions(), id);
    if (!menu)
        return nullptr;
    // The menu pops up at the frame's top-left corner, and events are processed so it is shown
    // before the caller reads it.
    menu->popup(frame.Native().main->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    return menu;
}

QToolButton* ButtonOf(const Frame& frame, int toolbar, int id)
{
    QToolBar* bar = ToolbarOf(frame, toolbar);
    QAction* action = FindToolbarAction(bar, id);
    // widgetForAction gives the widget the toolbar made for the action; anything other than a tool
    // button gives null.
    return action ? qobject_cast<QToolButton*>(bar->widgetForAction(action)) : nullptr;
}

} // namespace

std::vector<std::string> MenuBarTitles(const Frame& frame)
{
    std::vector<std::string> titles;
    if (frame.Native().main)
        for (QAction* action : frame.Native().main->menuBar()->actions())
            titles.push_back(action->text().toStdString());
    return titles;
}

std::vector<std::string> MenuItemTexts(const Frame& frame, int popup)
{
    std::vector<std::string> texts;
    if (!frame.Native().main)
        return texts;
    const auto top = frame.Native().main->menuBar()->actions();
    // popup indexes the bar's entries; an index out of range, or an entry without a menu, gives an
    // empty list.
    if (popup < 0 || popup >= top.size() || !top[popup]->menu())
        return texts;
    for (QAction* action : top[popup]->menu()->actions()) {
        // A separator reads as "-" and a submenu as its title followed by "..."; the submenu's own
        // items are not listed.
        if (action->isSeparator())
            texts.push_back("-");
        else if (action->menu())
            texts.push_back(action->text().toStdString() + "...");
        else
            texts.push_back(action->text().toStdString());
    }
    return texts;
}

bool ChooseMenuItem(Frame& frame, int id)
{
    if (!frame.Native().main)
        return false;
    QAction* action = FindMenuAction(frame.Native().main->menuBar()->actions(), id);
    if (!action)
        return false;
    // The menu opens (its items brought up to date) and closes before the choice is carried out.
    if (QMenu* menu = OpenMenuHolding(frame, id))
        menu->hide();
    // The action is triggered after its menu has been hidden, so the command runs with no popup
    // open.
    action->trigger();
    return true;
}

std::vector<int> ToolbarButtonIds(const Frame& frame, int toolbar)
{
    std::vector<int> ids;
    if (QToolBar* bar = ToolbarOf(frame, toolbar))
        for (QAction* action : bar->actions())
            ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    return ids;
}

PictureSize ToolbarButtonPicture(const Frame& frame, int toolbar, int id)
{
    QAction* action = FindToolbarAction(ToolbarOf(frame, toolbar), id);
    if (!action || action->icon().isNull())
        return {};
    // Takes the first size the icon lists; an icon that lists none gives QSize's default of −1 by
    // −1.
    const QSize size = action->icon().availableSizes().value(0);
    return { size.width(), size.height() };
}

bool ClickToolbarButton(Frame& frame, int toolbar, int id)
{
    QToolBar* bar = ToolbarOf(frame, toolbar);
    QAction* action = FindToolbarAction(bar, id);
    if (!action)
        return false;
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    if (!button)
        return false;
    // Returns true once the button exists, whatever the click led to.
    button->click();
    return true;
}

bool IsMenuItemEnabled(Frame& frame, int id)
{
    // The item is read while its menu is open; an id in no menu gives false.
    QMenu* menu = OpenMenuHolding(frame, id);
    QAction* action = menu ? FindMenuAction(menu->actions(), id) : nullptr;
    const bool enabled = action && action->isEnabled();
    if (menu)
        menu->hide();
    return enabled;
}

bool IsMenuItemChecked(Frame& frame, int id)
{
    QMenu* menu = OpenMenuHolding(frame, id);
    QAction* action = menu ? FindMenuAction(menu->actions(), id) : nullptr;
    const bool checked = action && action->isChecked();
    if (menu)
        menu->hide();
    return checked;
}

bool IsToolbarButtonEnabled(const Frame& frame, int toolbar, int id)
{
    const QToolButton* button = ButtonOf(frame, toolbar, id);
    return button && button->isEnabled();
}

bool IsToolbarButtonPressed(const Frame& frame, int toolbar, int id)
{
    const QToolButton* button = ButtonOf(frame, toolbar, id);
    // Pressed means checked, so only a checkable button can read as pressed.
    return button && button->isChecked();
}

bool HighlightMenuItem(Frame& frame, int id)
{
    QMenu* menu = OpenMenuHolding(frame, id);
    QAction* action = menu ? FindMenuAction(menu->actions(), id) : nullptr;
    if (!action)
        return false;
    // The menu is left open with the item highlighted; CloseMenus hides it.
    menu->setActiveAction(action);
    QCoreApplication::processEvents();
    return true;
}

void CloseMenus(Frame& frame)
{
    // Hides every visible menu the frame holds, not only one that was opened here.
    for (const auto& menu : frame.Native().menus)
        if (menu && menu->isVisible())
            menu->hide();
    QCoreApplication::processEvents();
}

bool HoverToolbarButton(Frame& frame, int toolbar, int id, bool over)
{
    QToolButton* button = ButtonOf(frame, toolbar, id);
    if (!button)
        return false;
    const QPointF inside = QRectF(button->rect()).center();
    // Enter and Leave events go straight to the button, at its centre, without moving the real
    // pointer.
    if (over) {
        QEnterEvent enter(inside, button->mapTo(button->window(), inside), button->mapToGlobal(inside));
        QApplication::sendEvent(button, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
    }
    QCoreApplication::processEvents();
    return true;
}

std::string ToolbarButtonTooltip(Frame& frame, int toolbar, int id)
{
    QToolButton* button = ButtonOf(frame, toolbar, id);
    if (!button)
        return {};
    // A tip of our own is up first: if the button shows one, it replaces ours.
    const QString marker = QStringLiteral("\u0001");
    const QPoint inside = button->rect().center();
    QToolTip::showText(button->mapToGlobal(inside), marker, button);
    QHelpEvent help(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    // The ToolTip help event lets the button show its own tip, if it has one.
    QApplication::sendEvent(button, &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    // If the marker is still shown, the button had no tip of its own, and an empty string is
    // returned.
    return shown == marker ? std::string() : shown.toStdString();
}

} // namespace platform::testing
