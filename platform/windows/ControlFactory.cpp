/*
 * Builds the toolkit widgets for a dialog's controls and connects their signals back to the owning
 * Window as command and scroll reports. MakeControl copies a template into a ControlNative, picks
 * a builder by kind, then applies the font, geometry, pictures, items, and the enabled and visible
 * state. The subclasses near the top change toolkit behaviour (hit areas, keys, wheel, validation,
 * focus) to follow the control styles. Callbacks capture the owner and id and look the control up
 * again each time, so a control that is gone is skipped. The window's notifyLockout silences
 * Notify, and a control's programChange hides changes the program makes itself.
 */
#include "platform/windows/ControlFactory.h"

#include "platform/drawing/Font.h"
#include "platform/drawing/FontImpl.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/drawing/QtImage.h"
#include "platform/windows/App.h"
#include "platform/windows/CanvasWidget.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QValidator>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

namespace platform::internal {

namespace {

// The size is passed explicitly, so the view need not be null-terminated and an empty view gives
// an empty string.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A check box that, as on the original, reacts anywhere in its rectangle, and changes on a
// click only when it is an automatic one.
class ClickCheckBox : public QCheckBox {
public:
    // automatic is fixed at construction; a manual box still emits clicked (and so BN_CLICKED),
    // but its check state changes only when the program sets it.
    ClickCheckBox(const QString& text, bool automatic, QWidget* parent)
        : QCheckBox(text, parent)
        , automatic_(automatic)
    {
    }

protected:
    // Any point inside the widget counts as a hit, including the blank area beside the text, not
    // just the indicator and label.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override
    {
        if (automatic_)
            QCheckBox::nextCheckState();
    }

private:
    bool automatic_;
};

// A radio button that reacts anywhere in its rectangle. An automatic one is chosen by a click
// (never cleared by it) and clears the others of its group; a manual one only reports the click.
class ClickRadioButton : public QRadioButton {
public:
    ClickRadioButton(const QString& text, bool automatic, std::function<void()> chosen, QWidget* parent)
        : QRadioButton(text, parent)
        , automatic_(automatic)
        , chosen_(std::move(chosen))
    {
        // Every control shares the canvas as parent, so the toolkit's own exclusivity would join
        // all radio buttons into one group; turning it off leaves grouping to ClearGroup and
        // WS_GROUP.
        setAutoExclusive(false);
    }

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void nextCheckState() override
    {
        // A manual radio button neither checks nor unchecks itself; clicked still fires, so the
        // program sees BN_CLICKED and decides.
        if (!automatic_)
            return;
        // Setting true on a button that is already checked leaves it checked, so a second click
        // never clears it.
        setChecked(true);
        // Runs before the toolkit emits clicked, so the other buttons of the group are cleared by
        // the time BN_CLICKED reaches the program.
        chosen_();
    }

private:
    bool automatic_;
    std::function<void()> chosen_;
};

// A trackbar with the original's keys: left and up lower the position, right and down raise
// it, Page Up and Page Down page, Home and End go to the ends; a wheel notch is a line.
class Trackbar : public QSlider {
public:
    Trackbar(Qt::Orientation orientation, std::function<void()> released, QWidget* parent)
        : QSlider(orientation, parent)
        , released_(std::move(released))
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            // triggerAction emits actionTriggered, which MakeTrackbar turns into a line, page or
            // end code and marks an end as pending.
            triggerAction(SliderSingleStepSub);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            triggerAction(SliderPageStepSub);
            break;
        case Qt::Key_PageDown:
            triggerAction(SliderPageStepAdd);
            break;
        case Qt::Key_Home:
            triggerAction(SliderToMinimum);
            break;
        case Qt::Key_End:
            triggerAction(SliderToMaximum);
            break;
        default:
            QSlider::keyPressEvent(event);
            return;
        }
        // Only the keys handled above are accepted; all others went to the base class and returned
        // early.
        event->accept();
    }
    void keyReleaseEvent(QKeyEvent* event) override
    {
        QSlider::keyReleaseEvent(event);
        // Auto-repeated releases come while a key is held; only the real release ends the run, so
        // holding Right gives many TB_LINEDOWN codes and then one TB_ENDTRACK.
        if (!event->isAutoRepeat())
            released_();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QSlider::mouseReleaseEvent(event);
        // After a thumb drag the base class has already sent TB_ENDTRACK and cleared the pending
        // flag, so this call sends nothing more; after a click on the groove the pending page step
        // gets its TB_ENDTRACK here.
        released_();
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const int delta = event->angleDelta().y();
        if (delta == 0) {
            event->ignore();
            return;
        }
        // A positive delta (wheel turned away from the user) lowers the position by one line; each
        // notch is followed at once by its end code.
        triggerAction(delta > 0 ? SliderSingleStepSub : SliderSingleStepAdd);
        released_();
        event->accept();
    }

private:
    // Called after each mouse release, real key release and wheel notch; the callback decides
    // whether an end is pending.
    std::function<void()> released_;
};

class DrivenScrollBar : public QScrollBar {
public:
    DrivenScrollBar(
        Qt::Orientation orientation, std::function<void()> released, QWidget* wheelTarget, QWidget* parent)
        : QScrollBar(orientation, parent)
        , released_(std::move(released))
        , wheelTarget_(wheelTarget)
    {
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QScrollBar::mouseReleaseEvent(event);
        released_();
    }
    // The bar does not move itself; the wheel goes where the window takes it.
    void wheelEvent(QWheelEvent* event) override
    {
        // With no target, or once the target widget has been destroyed (the QPointer reads null),
        // the bar falls back to the toolkit's own wheel handling.
        if (!wheelTarget_) {
            QScrollBar::wheelEvent(event);
            return;
        }
        // The forwarded event keeps its deltas, buttons, modifiers and phase; only the local
        // position is remapped into the target's coordinates.
        const QPointF local = wheelTarget_->mapFromGlobal(event->globalPosition());
        QWheelEvent passed(local, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
            event->buttons(), event->modifiers(), event->phase(), event->inverted());
        QCoreApplication::sendEvent(wheelTarget_, &passed);
        event->accept();
    }

private:
    std::function<void()> released_;
    // Held as a QPointer so a destroyed target is detected rather than used.
    QPointer<QWidget> wheelTarget_;
};

// The two arrows of an up-down control. Each press steps once; the release ends the scroll.
class UpDownWidget : public QWidget {
public:
    UpDownWidget(
        bool horizontal, std::function<void(int)> step, std::function<void()> released, QWidget* parent)
        : QWidget(parent)
        , horizontal_(horizontal)
        , up_(new QToolButton(this))
        , down_(new QToolButton(this))
        , step_(std::move(step))
        , released_(std::move(released))
    {
        up_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
        down_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
        // The arrows never take focus, so clicking them leaves the focus on the buddy or wherever
        // it was.
        for (QToolButton* button : { up_, down_ })
            button->setFocusPolicy(Qt::NoFocus);
        // pressed fires once per press; no auto-repeat is set, so holding an arrow steps once.
        QObject::connect(up_, &QToolButton::pressed, this, [this] { Step(+1); });
        QObject::connect(down_, &QToolButton::pressed, this, [this] { Step(-1); });
        QObject::connect(up_, &QToolButton::released, this, [this] { Release(); });
        QObject::connect(down_, &QToolButton::released, this, [this] { Release(); });
    }

    // +1 the up arrow, -1 the down arrow.
    void Step(int direction) { step_(direction); }
    // Called by either arrow's release and by BuddyKeys on a real key release; MakeUpDown turns it
    // into SB_ENDSCROLL.
    void Release() { released_(); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        const int w = width();
        const int h = height();
        if (horizontal_) {
            // Horizontal arrows split the width with the down arrow on the left; for a width of 25
            // the down arrow gets 12 pixels and the up arrow 13, so odd pixels go to the second
            // half.
            down_->setGeometry(0, 0, w / 2, h);
            up_->setGeometry(w / 2, 0, w - w / 2, h);
        } else {
            up_->setGeometry(0, 0, w, h / 2);
            down_->setGeometry(0, h / 2, w, h - h / 2);
        }
    }

private:
    bool horizontal_;
    QToolButton* up_;
    QToolButton* down_;
    std::function<void(int)> step_;
    std::function<void()> released_;
};

// Passes a buddy's arrow keys to its up-down.
class BuddyKeys : public QObject {
public:
    // Parented to the arrows, so the filter is destroyed with the up-down control.
    explicit BuddyKeys(UpDownWidget* arrows)
        : QObject(arrows)
        , arrows_(arrows)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return QObject::eventFilter(watched, event);
        // Each press, auto-repeated ones included, steps once; Up gives +1 and Down gives -1.
        if (event->type() == QEvent::KeyPress)
            arrows_->Step(key->key() == Qt::Key_Up ? +1 : -1);
        else if (!key->isAutoRepeat())
            arrows_->Release();
        // Up and Down presses and releases are consumed, so the buddy never sees them; every other
        // event is passed on.
        return true;
    }

private:
    UpDownWidget* arrows_;
};

// A button drawn with pictures: the up picture, or the down picture while pressed.
class BitmapButtonWidget : public QAbstractButton {
public:
    explicit BitmapButtonWidget(QWidget* parent)
        : QAbstractButton(parent)
    {
    }

    void SetPictures(const QPixmap& up, const QPixmap& down)
    {
        up_ = up;
        down_ = down;
        update();
    }
    // With no up picture the button asks for 24 by 24 pixels; otherwise for the up picture's size.
    QSize sizeHint() const override { return up_.isNull() ? QSize(24, 24) : up_.size(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Falls back to the up picture when pressed but no down picture exists; if neither exists
        // nothing is painted.
        const QPixmap& shown = isDown() && !down_.isNull() ? down_ : up_;
        if (!shown.isNull())
            painter.drawPixmap(0, 0, shown);
    }

private:
    QPixmap up_;
    QPixmap down_;
};

// Reports the focus leaving a one-line edit for another control of its window; not when the
// window itself loses the focus (another window activated, the dialog ended) or a popup of the
// edit's own opens.
class EditFocusWatch : public QObject {
public:
    EditFocusWatch(Window& owner, int id, QObject* parent)
        : QObject(parent)
        , owner_(owner)
        , id_(id)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Any other reason, such as a Tab or a click on another control, reports EN_KILLFOCUS.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                Notify(owner_, id_, EN_KILLFOCUS);
        }
        // The filter only observes: the focus event still reaches the edit.
        return QObject::eventFilter(watched, event);
    }

private:
    Window& owner_;
    int id_;
};

// What may be typed into an edit: digits only (ES_NUMBER), letters as capitals (ES_UPPERCASE),
// none of its refused characters, no more than the limit. Text the program sets is not checked,
// as on the original.
class EditValidator : public QValidator {
public:
    EditValidator(Window& owner, int id, QObject* parent)
        : QValidator(parent)
        , owner_(owner)
        , id_(id)
    {
    }
    State validate(QString& input, int&) const override
    {
        // The control is looked up on every check, so style, refused characters and limit changes
        // made later take effect on the next keystroke; a missing control accepts everything.
        const ControlNative* c = owner_.Native().FindControl(id_);
        if (!c)
            return Acceptable;
        // With ES_NUMBER, one character outside 0 to 9 rejects the whole input, so pasting "12a"
        // is refused, not trimmed.
        if ((c->style & ES_NUMBER) && std::any_of(input.begin(), input.end(), [](QChar ch) {
                return ch < QLatin1Char('0') || ch > QLatin1Char('9');
            }))
            return Invalid;
        if (!c->refused.empty() && std::any_of(input.begin(), input.end(), [c](QChar ch) {
                // Only ASCII characters are compared with refused; anything from 0x80 up is never
                // refused by this test.
                return ch.unicode() < 0x80
                    && c->refused.find(static_cast<char>(ch.unicode())) != std::string::npos;
            }))
            return Invalid;
        if (c->style & ES_UPPERCASE)
            input = input.toUpper();
        // limit counts UTF-16 units of the whole text; a limit of zero or less means no limit.
        if (c->limit > 0 && input.size() > c->limit)
            return Invalid;
        return Acceptable;
    }

private:
    Window& owner_;
    int id_;
};

// Maps the toolkit's slider actions to trackbar codes; scroll bars use the same mapping.
// SliderMove and any unlisted action become TB_THUMBTRACK.
unsigned ActionCode(int action)
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return TB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd:
        return TB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return TB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return TB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum:
        return TB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return TB_BOTTOM;
    default:
        return TB_THUMBTRACK;
    }
}

// Sends the code to the window's vertical or horizontal scroll handler; unlike Notify,
// notifyLockout does not stop it.
void Scroll(Window& owner, bool vertical, unsigned code, int position, int id)
{
    if (vertical)
        owner.OnVScroll(code, position, id);
    else
        owner.OnHScroll(code, position, id);
}

ControlNative* Find(Window& owner, int id)
{
    return owner.Native().FindControl(id);
}

QWidget* MakeTrackbar(Window& owner, ControlNative& c, QWidget* parent)
{
    // Only the id is captured, never c, so each callback looks the control up again and does
    // nothing once it is gone.
    const bool vertical = c.style & TBS_VERT;
    const int id = c.id;
    auto* slider = new Trackbar(
        vertical ? Qt::Vertical : Qt::Horizontal,
        [&owner, id, vertical] {
            ControlNative* self = Find(owner, id);
            // endPending is set by each step action and cleared when an end is sent, so releases
            // with no step in between send no TB_ENDTRACK.
            if (!self || !self->endPending)
                return;
            self->endPending = false;
            Scroll(owner, vertical, TB_ENDTRACK, 0, id);
        },
        parent);
    // The original's default range, line and page.
    slider->setRange(0, 100);
    slider->setSingleStep(1);
    slider->setPageStep(20);
    // The minimum is at the top of a vertical trackbar.
    slider->setInvertedAppearance(vertical);
    // The keys are handled in Trackbar::keyPressEvent, so the toolkit's own inverted key mapping
    // is turned off.
    slider->setInvertedControls(false);
    // Tick styles are tested in order: TBS_NOTICKS wins over TBS_BOTH, which wins over TBS_TOP;
    // with none set ticks go below a horizontal trackbar or right of a vertical one.
    if (c.style & TBS_NOTICKS)
        slider->setTickPosition(QSlider::NoTicks);
    else if (c.style & TBS_BOTH)
        slider->setTickPosition(QSlider::TicksBothSides);
    else if (c.style & TBS_TOP)
        slider->setTickPosition(vertical ? QSlider::TicksLeft : QSlider::TicksAbove);
    else
        slider->setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    if (c.style & TBS_AUTOTICKS)
        slider->setTickInterval(1);
    QObject::connect(
        slider, &QAbstractSlider::actionTriggered, slider, [&owner, id, vertical, slider](int action) {
            // A thumb move is reported only while the thumb is held, with the live position; other
            // moves are dropped.
            if (action == QAbstractSlider::SliderMove) {
                if (slider->isSliderDown())
                    Scroll(owner, vertical, TB_THUMBTRACK, slider->sliderPosition(), id);
                return;
            }
            if (ControlNative* self = Find(owner, id))
                self->endPending = true;
            Scroll(owner, vertical, ActionCode(action), 0, id);
        });
    QObject::connect(slider, &QAbstractSlider::sliderReleased, slider, [&owner, id, vertical, slider] {
        // The final position is reported first, then the end; clearing endPending before
        // TB_ENDTRACK keeps the release callback from sending a second one.
        Scroll(owner, vertical, TB_THUMBPOSITION, slider->sliderPosition(), id);
        if (ControlNative* self = Find(owner, id))
            self->endPending = false;
        Scroll(owner, vertical, TB_ENDTRACK, 0, id);
    });
    return slider;
}

void StepUpDown(Window& owner, int id, int direction)
{
    ControlNative* c = Find(owner, id);
    if (!c)
        return;
    WindowNative& native = owner.Native();
    // The buddy is consulted only with UDS_SETBUDDYINT and only while the buddy control still
    // exists.
    if (c->buddy != 0 && (c->style & UDS_SETBUDDYINT) && Find(owner, c->buddy)) {
        // A number typed into the buddy is where the step starts.
        bool ok = false;
        const int typed
            = QString::fromStdString(Control(&owner, c->buddy).GetWindowText()).trimmed().toInt(&ok);
        if (ok)
            c->position = std::clamp(typed, std::min(c->lower, c->upper), std::max(c->lower, c->upper));
    }
    // When upper is below lower the range runs backwards, so the up arrow lowers the number: with
    // lower 10 and upper 0, up from 5 goes to 4.
    const int delta = c->upper >= c->lower ? direction : -direction;
    // Handlers are skipped while notifications are locked out; a handler returning true cancels
    // the step, leaving position and buddy untouched.
    if (native.notifyLockout == 0) {
        if (const auto it = native.deltaPosHandlers.find(id); it != native.deltaPosHandlers.end()) {
            const auto handler = it->second;
            if (handler(c->position, delta))
                return;
            // The handler may have removed the control, so it is looked up again instead of
            // reusing the old pointer.
            c = Find(owner, id);
            if (!c)
                return;
        }
    }
    const int lo = std::min(c->lower, c->upper);
    const int hi = std::max(c->lower, c->upper);
    int next = c->position + delta;
    // Out-of-range steps clamp or, with UDS_WRAP, jump to the other end: range 0 to 10 at 10
    // stepping up gives 10, or 0 with UDS_WRAP.
    if (next < lo)
        next = (c->style & UDS_WRAP) ? hi : lo;
    else if (next > hi)
        next = (c->style & UDS_WRAP) ? lo : hi;
    c->position = next;
    ShowBuddyPosition(*c);
    // Each step is reported as SB_THUMBPOSITION with the new position; up-downs without UDS_HORZ
    // report through the vertical handler.
    Scroll(owner, (c->style & UDS_HORZ) == 0, SB_THUMBPOSITION, next, id);
}

QWidget* MakeUpDown(Window& owner, ControlNative& c, QWidget* parent)
{
    const int id = c.id;
    const bool vertical = (c.style & UDS_HORZ) == 0;
    return new UpDownWidget(
        !vertical, [&owner, id](int direction) { StepUpDown(owner, id, direction); },
        [&owner, id, vertical] {
            // The end reports the position at release; nothing is sent if the control is gone.
            if (ControlNative* self = Find(owner, id))
                Scroll(owner, vertical, SB_ENDSCROLL, self->position, id);
        },
        parent);
}

QWidget* MakeEdit(Window& owner, ControlNative& c, QWidget* parent)
{
    const int id = c.id;
    if (c.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        // A multi-line edit gets no validator, so the number, case, refused and limit rules apply
        // only to one-line edits.
        edit->setReadOnly(c.style & ES_READONLY);
        edit->setPlainText(ToQString(c.text));
        // textChanged also fires when the program sets the text, so changes made while
        // programChange is nonzero send no EN_CHANGE.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [&owner, id] {
            ControlNative* self = Find(owner, id);
            if (self && self->programChange == 0)
                Notify(owner, id, EN_CHANGE);
        });
        return edit;
    }
    auto* edit = new QLineEdit(ToQString(c.text), parent);
    edit->setReadOnly(c.style & ES_READONLY);
    // The toolkit's own length limit would cut the program's texts too: the validator keeps it.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new EditValidator(owner, id, edit));
    if (c.style & ES_CENTER)
        edit->setAlignment(Qt::AlignCenter);
    else if (c.style & ES_RIGHT)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (c.style & ES_READONLY) {
        // A read-only edit shows the dialog's face, as on the original.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    // Typing reports a change; the program's own changes report theirs in SetWindowText.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [&owner, id] { Notify(owner, id, EN_CHANGE); });
    edit->installEventFilter(new EditFocusWatch(owner, id, edit));
    return edit;
}

QWidget* MakeCombo(Window& owner, ControlNative& c, QWidget* parent)
{
    const int id = c.id;
    auto* combo = new QComboBox(parent);
    // Every bit of CBS_DROPDOWNLIST must be set for a list-only box; any other style gives an
    // editable box.
    const bool list = (c.style & CBS_DROPDOWNLIST) == CBS_DROPDOWNLIST;
    combo->setEditable(!list);
    // NoInsert keeps Enter from adding the typed text as a new item.
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [&owner, id](int) {
        ControlNative* self = Find(owner, id);
        if (self && self->programChange == 0)
            Notify(owner, id, CBN_SELCHANGE);
    });
    if (!list) {
        // Only an editable box has a line edit, so typing reports CBN_EDITCHANGE only there.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
            [&owner, id] { Notify(owner, id, CBN_EDITCHANGE); });
    }
    return combo;
}

QWidget* MakeList(Window& owner, ControlNative& c, QWidget* parent)
{
    const int id = c.id;
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Scroll bars appear, when needed, only for the directions whose WS_ style is set.
    list->setVerticalScrollBarPolicy((c.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(
        (c.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    // Without LBS_NOTIFY the list sends neither selection changes nor double clicks.
    if (c.style & LBS_NOTIFY) {
        QObject::connect(list, &QListWidget::currentRowChanged, list, [&owner, id](int) {
            ControlNative* self = Find(owner, id);
            if (self && self->programChange == 0)
                Notify(owner, id, LBN_SELCHANGE);
        });
        // Double clicks are not filtered by programChange; only user clicks produce them.
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
            [&owner, id](QListWidgetItem*) { Notify(owner, id, LBN_DBLCLK); });
    }
    return list;
}

QWidget* MakeStatic(ControlNative& c, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    // Without SS_NOPREFIX the ampersand marks are removed; the label is plain text, so no markup
    // in the text is interpreted.
    label->setText((c.style & SS_NOPREFIX) ? ToQString(c.text) : WithoutMnemonics(c.text));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (c.style & SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if (c.style & SS_RIGHT)
        horizontal = Qt::AlignRight;
    // SS_CENTERIMAGE centres a single line vertically and disables wrapping.
    if (c.style & SS_CENTERIMAGE) {
        label->setAlignment(horizontal | Qt::AlignVCenter);
    } else {
        // The original's static text wraps at word ends and starts at the top.
        label->setAlignment(horizontal | Qt::AlignTop);
        label->setWordWrap(true);
    }
    // SS_SUNKEN wins over WS_BORDER when both are set.
    if (c.style & SS_SUNKEN)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    else if (c.style & WS_BORDER)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

// Clears the other automatic radio buttons of the group that holds `id`.
void ClearGroup(Window& owner, int id)
{
    // Relies on controls being in template order: a group runs from a WS_GROUP control up to, not
    // including, the next one.
    const auto& controls = owner.Native().controls;
    std::size_t at = controls.size();
    // The loop does not stop at the first match, so with duplicate ids the last automatic radio
    // button is used.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i]->id == id && controls[i]->kind == ControlKind::AutoRadioButton)
            at = i;
    if (at == controls.size())
        return;
    std::size_t first = at;
    // Walks back to the group's first control, or to index 0 if none before carries WS_GROUP. With
    // controls A (group), B, C, D (group) and id at C, the group is A to C.
    while (first > 0 && !(controls[first]->style & WS_GROUP))
        --first;
    for (std::size_t i = first; i < controls.size(); ++i) {
        if (i > first && (controls[i]->style & WS_GROUP))
            break;
        if (i != at && controls[i]->kind == ControlKind::AutoRadioButton)
            if (auto* radio = qobject_cast<QRadioButton*>(controls[i]->widget.data()))
                radio->setChecked(false);
    }
}

} // namespace

QFont ControlFont(std::string_view face, int points)
{
    // The face and size go through Font so controls use the same resolved family, pixel size,
    // weight and slant as other drawing.
    const Font font = Font::FromPointSize(points, face);
    const Font::Impl& resolved = font.Resolved();
    QFont toolkitFont(QString::fromStdString(resolved.family));
    // The pixel size is at least 1, and the weight is clamped to the toolkit's 100 to 900 range.
    toolkitFont.setPixelSize(std::max(1, resolved.pixelSize));
    toolkitFont.setWeight(static_cast<QFont::Weight>(std::clamp(resolved.weight, 100, 900)));
    toolkitFont.setItalic(resolved.italic);
    return toolkitFont;
}

// Removes ampersand marks: "&File" gives "File", "A&&B" gives "A&B", and a lone trailing "&" is
// dropped.
QString WithoutMnemonics(std::string_view text)
{
    const QString in = ToQString(text);
    QString out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == QLatin1Char('&') && i + 1 < in.size())
            ++i; // the marked letter (or the second "&") stays
        else if (in[i] == QLatin1Char('&'))
            continue;
        out += in[i];
    }
    return out;
}

QString ShownItemText(const QString& item, const ControlNative& list)
{
    // Only list boxes with LBS_USETABSTOPS expand tabs; all other text is shown as given.
    if (list.kind != ControlKind::ListBox || !(list.style & LBS_USETABSTOPS))
        return item;
    // Tab stops every 32 dialog units, which is every 8 average characters.
    QString out;
    for (const QChar c : item) {
        if (c == QLatin1Char('\t')) {
            // A tab always adds at least one space and fills to the next multiple of 8: "ab\tc"
            // becomes "ab", six spaces, "c"; a tab at column 8 adds 8 spaces.
            do
                out += QLatin1Char(' ');
            while (out.size() % 8 != 0);
        } else {
            out += c;
        }
    }
    return out;
}

void Notify(Window& owner, int id, int code)
{
    // Any positive lockout count drops the notification entirely; it is not queued for later.
    if (owner.Native().notifyLockout > 0)
        return;
    owner.OnCommand(id, code);
}

QScrollBar* MakeDrivenScrollBar(Qt::Orientation orientation, QWidget* parent,
    std::function<void(unsigned code, int position)> deliver, QWidget* wheelTarget)
{
    // Shared by the callbacks so all of them see one pending flag that lives as long as the
    // longest of them.
    auto pending = std::make_shared<bool>(false);
    auto* bar = new DrivenScrollBar(
        orientation,
        [deliver, pending] {
            if (!*pending)
                return;
            *pending = false;
            deliver(SB_ENDSCROLL, 0);
        },
        wheelTarget, parent);
    // The value is the program's position; a dragged thumb only shows where it is dragged.
    bar->setTracking(false);
    // deliver may destroy the bar, so the guard is checked before the bar is touched again.
    QPointer<QScrollBar> guard(bar);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, guard, deliver, pending](int action) {
        if (action == QAbstractSlider::SliderMove) {
            // The end of a drag: the thumb goes back where the program keeps it.
            if (!bar->isSliderDown())
                bar->setSliderPosition(bar->value());
            return;
        }
        *pending = true;
        deliver(ActionCode(action), 0);
        if (guard)
            bar->setSliderPosition(bar->value());
    });
    QObject::connect(bar, &QAbstractSlider::sliderMoved, bar, [bar, deliver](int position) {
        // Only moves made while the thumb is held are reported as live positions.
        if (bar->isSliderDown())
            deliver(SB_THUMBTRACK, position);
    });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [bar, deliver, pending] {
        *pending = false;
        deliver(SB_THUMBPOSITION, bar->sliderPosition());
        deliver(SB_ENDSCROLL, 0);
    });
    return bar;
}

std::unique_ptr<ControlNative> MakeControl(Window& owner, const ControlTemplate& control, const Rect& rect)
{
    WindowNative& native = owner.Native();
    auto c = std::make_unique<ControlNative>();
    c->owner = &owner;
    c->id = control.id;
    c->kind = control.kind;
    c->style = control.style;
    c->text = control.text;
    // Every control widget is a child of the window's canvas.
    QWidget* parent = native.canvas;
    const int id = control.id;
    QWidget* widget = nullptr;

    switch (control.kind) {
    case ControlKind::Static:
        widget = MakeStatic(*c, parent);
        break;
    case ControlKind::Picture:
        widget = new QLabel(parent);
        break;
    case ControlKind::GroupBox:
        widget = new QGroupBox(ToQString(control.text), parent);
        break;
    case ControlKind::PushButton: {
        auto* button = new QPushButton(ToQString(control.text), parent);
        // Auto-default is off so focus alone never makes a button the default; only
        // BS_DEFPUSHBUTTON does.
        button->setAutoDefault(false);
        button->setDefault(control.style & BS_DEFPUSHBUTTON);
        QObject::connect(
            button, &QPushButton::clicked, button, [&owner, id] { Notify(owner, id, BN_CLICKED); });
        widget = button;
        break;
    }
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox: {
        auto* box
            = new ClickCheckBox(ToQString(control.text), control.kind == ControlKind::AutoCheckBox, parent);
        QObject::connect(box, &QCheckBox::clicked, box, [&owner, id] { Notify(owner, id, BN_CLICKED); });
        widget = box;
        break;
    }
    case ControlKind::RadioButton:
    case ControlKind::AutoRadioButton: {
        auto* radio = new ClickRadioButton(
            ToQString(control.text), control.kind == ControlKind::AutoRadioButton,
            [&owner, id] { ClearGroup(owner, id); }, parent);
        QObject::connect(
            radio, &QRadioButton::clicked, radio, [&owner, id] { Notify(owner, id, BN_CLICKED); });
        widget = radio;
        break;
    }
    case ControlKind::Edit:
        widget = MakeEdit(owner, *c, parent);
        break;
    case ControlKind::ComboBox:
        widget = MakeCombo(owner, *c, parent);
        break;
    case ControlKind::ListBox:
        widget = MakeList(owner, *c, parent);
        break;
    case ControlKind::Trackbar:
        widget = MakeTrackbar(owner, *c, parent);
        break;
    case ControlKind::UpDown:
        widget = MakeUpDown(owner, *c, parent);
        break;
    case ControlKind::Progress: {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        widget = bar;
        break;
    }
    case ControlKind::ScrollBar: {
        const bool vertical = control.style & SBS_VERT;
        widget = MakeDrivenScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, parent,
            [&owner, id, vertical](
                unsigned code, int position) { Scroll(owner, vertical, code, position, id); });
        auto* bar = static_cast<QScrollBar*>(widget);
        // The blocker keeps the range setup from emitting value or range signals before the
        // program is connected.
        const QSignalBlocker block(bar);
        bar->setRange(0, 100);
        // A page step of 0 leaves the page size to the program.
        bar->setPageStep(0);
        break;
    }
    case ControlKind::BitmapButton: {
        auto* button = new BitmapButtonWidget(parent);
        QObject::connect(
            button, &QAbstractButton::clicked, button, [&owner, id] { Notify(owner, id, BN_CLICKED); });
        widget = button;
        break;
    }
    }

    widget->setFont(ControlFont(native.controlFace, native.controlPoints));
    // Negative widths and heights from the rectangle become 0.
    widget->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
    c->widget = widget;
    // Runs after c->widget is set, because ApplyPicture returns at once without a widget.
    if (control.kind == ControlKind::Picture || control.kind == ControlKind::BitmapButton)
        ApplyPicture(*c);

    if (control.kind == ControlKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(widget);
        // Raised around the fill so the index changes it causes send no CBN_SELCHANGE.
        ++c->programChange;
        for (const std::string& item : control.items)
            combo->addItem(ToQString(item));
        if (control.style & CBS_SORT)
            combo->model()->sort(0);
        // An index of -1 leaves the box with no selection after the items are added.
        combo->setCurrentIndex(-1);
        --c->programChange;
        // The template's height includes the dropped list; the box itself is one line high.
        const int lineHeight = combo->sizeHint().height();
        combo->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), lineHeight);
        const int itemHeight = std::max(1, combo->fontMetrics().height());
        combo->setMaxVisibleItems(std::max(1, (rect.Height() - lineHeight) / itemHeight));
    } else if (control.kind == ControlKind::ListBox) {
        auto* list = static_cast<QListWidget*>(widget);
        for (const std::string& item : control.items) {
            auto* entry = new QListWidgetItem(ShownItemText(ToQString(item), *c));
            // The shown text may have its tabs expanded; the text as given is kept under
            // Qt::UserRole.
            entry->setData(Qt::UserRole, ToQString(item));
            list->addItem(entry);
        }
        if (control.style & LBS_SORT)
            list->sortItems();
    }
    // The enabled and visible states are set last, after size and contents are in place.
    widget->setEnabled(!(control.style & WS_DISABLED));
    widget->setVisible(!(control.style & WS_HIDDEN));
    return c;
}

void AttachBuddy(ControlNative& upDown, ControlNative* buddy)
{
    // A null buddy records id 0, which ShowBuddyPosition and StepUpDown treat as no buddy.
    upDown.buddy = buddy ? buddy->id : 0;
    if (!buddy || !buddy->widget || !upDown.widget)
        return;
    QWidget* arrows = upDown.widget;
    QWidget* partner = buddy->widget;
    if (upDown.style & UDS_ALIGNRIGHT) {
        // The arrows sit in the buddy's right end, which gives up their width.
        const QRect b = partner->geometry();
        // The arrows are never wider than the buddy: a buddy 100 wide with arrows 16 wide becomes
        // 84 wide, with the arrows at its x plus 84 and the buddy's full height.
        const int w = std::min(arrows->width(), b.width());
        partner->setGeometry(b.x(), b.y(), b.width() - w, b.height());
        arrows->setGeometry(b.x() + b.width() - w, b.y(), w, b.height());
    }
    if (upDown.style & UDS_ARROWKEYS)
        partner->installEventFilter(new BuddyKeys(static_cast<UpDownWidget*>(arrows)));
    ShowBuddyPosition(upDown);
}

void ShowBuddyPosition(ControlNative& upDown)
{
    // Does nothing without a buddy, without UDS_SETBUDDYINT, or without an owner.
    if (upDown.buddy == 0 || !(upDown.style & UDS_SETBUDDYINT) || !upDown.owner)
        return;
    // The position is written as a plain decimal number, such as "-3".
    Control(upDown.owner, upDown.buddy).SetWindowText(std::to_string(upDown.position));
}

void ApplyPicture(ControlNative& control)
{
    if (!control.widget || !control.owner)
        return;
    PictureRegistry* pictures = control.owner->GetApp().Pictures();
    // A missing registry or name gives an empty pixmap, so the control shows nothing rather than
    // failing.
    const auto pixmapOf = [pictures](const std::string& name) {
        const Image* image = pictures ? pictures->Find(name) : nullptr;
        return image ? ToPixmap(*image) : QPixmap();
    };
    if (control.kind == ControlKind::Picture) {
        auto* label = static_cast<QLabel*>(control.widget.data());
        const QPixmap picture = pixmapOf(control.text);
        label->setPixmap(picture);
        // As on the original, a picture control takes its picture's size.
        if (!picture.isNull())
            label->resize(picture.size());
    } else if (control.kind == ControlKind::BitmapButton) {
        auto* button = static_cast<BitmapButtonWidget*>(control.widget.data());
        // A bitmap button's text is a base name: for "OK" the pictures "OKU" and "OKD" are used,
        // and the size follows the up picture only.
        const QPixmap up = pixmapOf(control.text + "U");
        button->SetPictures(up, pixmapOf(control.text + "D"));
        if (!up.isNull())
            button->resize(up.size());
    }
}

} // namespace platform::internal
