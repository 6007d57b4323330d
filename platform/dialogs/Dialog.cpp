/*
 * Builds a dialog window from its template inside a Qt dialog box and runs it modally or
 * modelessly. The constructor makes the box, its scroll bars and its size once. Build makes the
 * controls from the template each time a dialog is made, and TearDown deletes them after a modal
 * run, so DoModal can run again after it returns, while Create works once and blocks DoModal.
 * DoModal places the box and calls OnInitDialog, hands the wait to the App's installed
 * DialogHandler or a Qt runner, then kills the dialog's timers. UpdateData runs DoDataExchange
 * with notifications locked out, and OnCommand counts nested commands so that FirstRefusal can
 * hold back repeated messages.
 */
#include "platform/dialogs/Dialog.h"

#include "platform/dialogs/DataExchange.h"
#include "platform/dialogs/DialogBox.h"
#include "platform/dialogs/DialogHandler.h"
#include "platform/dialogs/DialogNative.h"
#include "platform/dialogs/QtDialogRunner.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/App.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/ControlFactory.h"
#include "platform/windows/Frame.h"
#include "platform/windows/FrameNative.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/RaisingWindow.h"
#include "platform/windows/WindowNative.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace platform {

namespace {

// The face of dialogs and buttons.
constexpr Colour DialogFace = Rgb(240, 240, 240);

Qt::WindowFlags FlagsOf(unsigned style)
{
    Qt::WindowFlags flags = Qt::Dialog;
    // Without the full caption bits the box is frameless and gets no title-bar buttons; with them,
    // the system menu, minimize and maximize styles each add their own button.
    if ((style & WS_CAPTION) != WS_CAPTION)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

Dialog::Dialog(App& app, const DialogTemplate& dialogTemplate)
    : Window(app)
    , template_(dialogTemplate)
    , units_(dialogTemplate.fontName, dialogTemplate.fontSize)
    , parts_(std::make_unique<internal::DialogNative>())
{
    internal::WindowNative& native = Native();
    QWidget* owner = nullptr;
    // The box is parented to the main frame's widget when the App has one, and is otherwise
    // top-level.
    if (Frame* frame = app.MainFrame())
        owner = frame->Native().main;
    auto* box = new internal::DialogBox(*this);
    box->setParent(owner, FlagsOf(template_.style));
    native.canvas->setParent(box);
    native.outer = box;
    parts_->box = box;
    native.controlFace = template_.fontName;
    native.controlPoints = template_.fontSize;
    if (template_.style & WS_HSCROLL) {
        native.hBar = internal::MakeDrivenScrollBar(
            Qt::Horizontal, box, [this](unsigned code, int position) { OnHScroll(code, position, 0); },
            native.canvas);
        internal::WatchBarCursor(*this, native.hBar, HTHSCROLL);
    }
    if (template_.style & WS_VSCROLL) {
        native.vBar = internal::MakeDrivenScrollBar(
            Qt::Vertical, box, [this](unsigned code, int position) { OnVScroll(code, position, 0); },
            native.canvas);
        internal::WatchBarCursor(*this, native.vBar, HTVSCROLL);
    }
    SetBackgroundColour(DialogFace);
    SetWindowText(template_.caption);
    // The template's size is in dialog units of the template's font; without WS_THICKFRAME the box
    // keeps that size.
    box->resize(units_.ToPixelsX(template_.cx), units_.ToPixelsY(template_.cy));
    if (!(template_.style & WS_THICKFRAME))
        box->setFixedSize(box->size());
    box->WatchKeys(native.canvas);
    box->LayOut();
    // The box stays hidden until DoModal or Create shows it.
    box->hide();
}

Dialog::~Dialog()
{
    // Quits any modal loop still set in the parts as the dialog is destroyed.
    if (parts_->loop)
        parts_->loop->quit();
}

void Dialog::Build()
{
    internal::WindowNative& native = Native();
    for (const ControlTemplate& control : template_.controls) {
        const Control made
            = CreateControl(control, units_.ToPixels(control.x, control.y, control.cx, control.cy));
        if (internal::ControlNative* c = made.Native())
            parts_->box->WatchKeys(c->widget);
    }
    // An up-down that takes the control before it as its buddy.
    for (std::size_t i = 1; i < native.controls.size(); ++i) {
        internal::ControlNative& c = *native.controls[i];
        // The count starts at 1 because the buddy is the control before, so an up-down that comes
        // first has none.
        if (c.kind == ControlKind::UpDown && (c.style & UDS_AUTOBUDDY))
            internal::AttachBuddy(c, native.controls[i - 1].get());
    }
    // Enter presses the first default push button, or IDOK when there is none.
    defId_ = IDOK;
    for (const ControlTemplate& control : template_.controls) {
        if (control.kind == ControlKind::PushButton && (control.style & BS_DEFPUSHBUTTON)) {
            defId_ = control.id;
            break;
        }
    }
    built_ = true;
}

void Dialog::TearDown()
{
    internal::WindowNative& native = Native();
    for (const auto& control : native.controls) {
        if (QWidget* w = control->widget) {
            // Disconnecting all of the widget's signals first means no handler is called from them
            // while it is deleted.
            QObject::disconnect(w, nullptr, nullptr, nullptr);
            delete w;
        }
    }
    native.controls.clear();
    built_ = false;
}

void Dialog::Place(bool modal)
{
    QWidget* box = parts_->box;
    if (!box)
        return;
    const QWidget* owner = box->parentWidget();
    // A modal dialog opens over the window that raised it: the dialog whose handler runs it,
    // or the frame.
    const QWidget* over = modal ? internal::RaisingWindow(GetApp(), box) : owner;
    const QRect area = over
        ? over->frameGeometry()
        : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect());
    // Modal runs, DS_CENTER and boxes with no owner are centred: a 300 by 200 box over a frame
    // whose centre is (800, 450) moves to (650, 350).
    if (modal || (template_.style & DS_CENTER) || !owner) {
        box->move(area.center() - QPoint(box->width() / 2, box->height() / 2));
    } else {
        // A modeless dialog stands at its template position from the owner's corner.
        box->move(area.topLeft() + QPoint(units_.ToPixelsX(template_.x), units_.ToPixelsY(template_.y)));
    }
}

int Dialog::DoModal()
{
    // A run already under way, a dialog made by Create, or a box that is gone returns -1 at once.
    if (modalRunning_ || built_ || !parts_->box)
        return -1;
    Build();
    modalRunning_ = true;
    ended_ = false;
    // IDCANCEL is the result unless EndDialog gives another.
    result_ = IDCANCEL;
    parts_->box->setWindowModality(Qt::ApplicationModal);
    Place(true);
    const bool focusFirst = OnInitDialog();
    // If OnInitDialog called EndDialog, showing and running are skipped, but the controls are
    // still torn down below.
    if (!ended_) {
        ShowWindow(true);
        if (focusFirst) {
            for (const auto& control : Native().controls) {
                QWidget* w = control->widget;
                // The first control in template order that is enabled, shown and takes focus gets
                // it.
                if (w && w->isEnabled() && !w->isHidden() && w->focusPolicy() != Qt::NoFocus) {
                    Control(this, control->id).SetFocus();
                    break;
                }
            }
        }
        internal::QtDialogRunner toolkit;
        DialogHandler* installed = GetApp().InstalledDialogHandler();
        (installed ? *installed : toolkit).RunModal(*this, GetApp().Modal());
        // A run that returned without EndDialog counts as Cancel.
        if (!ended_) {
            ended_ = true;
            result_ = IDCANCEL;
        }
    }
    if (parts_->box) {
        parts_->box->hide();
        parts_->box->setWindowModality(Qt::NonModal);
    }
    // The run's window is gone, as on the original, and its timers with it.
    GetApp().Timers().KillAll(*this);
    // Controls are deleted after every run, so the next DoModal builds them again from the
    // template.
    TearDown();
    modalRunning_ = false;
    return result_;
}

bool Dialog::Create()
{
    // A dialog that is already built is refused, so Create succeeds once and cannot run during a
    // modal run.
    if (built_ || modalRunning_ || !parts_->box)
        return false;
    Build();
    ended_ = false;
    Place(false);
    OnInitDialog();
    if (template_.style & WS_VISIBLE)
        ShowWindow(true);
    return true;
}

void Dialog::EndDialog(int result)
{
    result_ = result;
    ended_ = true;
    // A modal run ends by quitting its loop when one is set; a modeless dialog is only hidden and
    // keeps its controls.
    if (modalRunning_) {
        if (parts_->loop)
            parts_->loop->quit();
    } else {
        ShowWindow(false);
    }
}

void Dialog::SetDefID(int id)
{
    // Only a control whose widget is a QPushButton can carry the default mark; other ids are
    // recorded without changing any widget.
    const auto button = [this](int buttonId) -> QPushButton* {
        const internal::ControlNative* c = GetDlgItem(buttonId).Native();
        return c ? qobject_cast<QPushButton*>(c->widget.data()) : nullptr;
    };
    if (QPushButton* old = button(defId_))
        old->setDefault(false);
    defId_ = id;
    if (QPushButton* now = button(id))
        now->setDefault(true);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    internal::WindowNative& native = Native();
    // notifyLockout is a count, not a flag, so nested UpdateData calls keep notifications locked
    // until the outermost one returns.
    ++native.notifyLockout;
    DataExchange dx(*this, saveAndValidate,
        [this](int id, const std::string& message) { return FirstRefusal(id, message); });
    DoDataExchange(dx);
    --native.notifyLockout;
    return !dx.Failed();
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // The dialog ends only when every field passes; on a refusal it stays open with that field
    // focused.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void Dialog::OnClose()
{
    // Routing through OnCommand lets a program's own IDCANCEL handling see the close box too.
    OnCommand(IDCANCEL, BN_CLICKED);
}

bool Dialog::FirstRefusal(int id, const std::string& message)
{
    // Outside a command, as from OnInitDialog or a direct UpdateData, every refusal shows.
    if (commandDepth_ == 0)
        return true;
    const std::pair<int, std::string> refusal { id, message };
    // The same field with the same message, already shown in this command, is held back; a
    // different message on the same field still shows.
    if (std::find(refusalsShown_.begin(), refusalsShown_.end(), refusal) != refusalsShown_.end())
        return false;
    refusalsShown_.push_back(refusal);
    return true;
}

bool Dialog::OnCommand(int id, int code)
{
    // The refusals shown while this command runs, forgotten when it is done.
    struct CommandScope {
        Dialog& dialog;
        explicit CommandScope(Dialog& d)
            : dialog(d)
        {
            ++dialog.commandDepth_;
        }
        ~CommandScope()
        {
            // Only the outermost command clears the list, so a refusal shown in a nested command
            // stays held back for the whole outer one.
            if (--dialog.commandDepth_ == 0)
                dialog.refusalsShown_.clear();
        }
    } scope(*this);
    // Control notifications are tried first; then only BN_CLICKED goes on, to OnCmdMsg and, when
    // that declines, to the built-in IDOK and IDCANCEL handling.
    if (DispatchNotify(id, code))
        return true;
    if (code != BN_CLICKED)
        return false;
    if (OnCmdMsg(id))
        return true;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

} // namespace platform
