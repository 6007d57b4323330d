/*
 * Carries out each Control operation on the Qt widget behind a control. Every call starts with
 * Native(), which looks the ControlNative entry up by id in the owning window, so a handle to a
 * removed control falls through to a neutral answer. Behaviour is picked per control, either by a
 * switch on its kind or by casting the widget to the Qt class it must be. Changes the program
 * makes to lists and combos run inside ProgramChange, which raises the entry's programChange
 * counter; sliders and buttons are silenced with QSignalBlocker instead. List boxes show one text
 * but keep the program's raw text in Qt::UserRole, and every read of an item goes through RawItem.
 */
#include "platform/windows/Control.h"

#include "platform/windows/ControlCodes.h"
#include "platform/windows/ControlFactory.h"
#include "platform/windows/ControlNative.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

namespace platform {

namespace {

using internal::ControlNative;

QString ToQString(std::string_view text)
{
    // The explicit length means a string_view that is not null-terminated, or holds embedded
    // nulls, converts in full.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsButton(ControlKind kind)
{
    // Only check boxes and radio buttons carry a check state, so SetCheck and GetCheck ignore push
    // buttons.
    return kind == ControlKind::CheckBox || kind == ControlKind::AutoCheckBox
        || kind == ControlKind::RadioButton || kind == ControlKind::AutoRadioButton;
}

// Runs a change of the program's own on a list or combo without user notifications.
template <typename F> void ProgramChange(ControlNative& c, F&& change)
{
    // A counter rather than a flag, so a program change made inside another keeps the mark until
    // the outermost one ends.
    ++c.programChange;
    change();
    --c.programChange;
}

bool Sorted(const ControlNative& c)
{
    // Sorting is tested per kind because the low style bits mean different things for each kind of
    // control.
    return (c.kind == ControlKind::ComboBox && (c.style & CBS_SORT))
        || (c.kind == ControlKind::ListBox && (c.style & LBS_SORT));
}

int Count(const ControlNative& c)
{
    // Any widget that is neither a combo nor a list counts as empty, so the item operations fail
    // or do nothing on it.
    if (auto* combo = qobject_cast<QComboBox*>(c.widget.data()))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(c.widget.data()))
        return list->count();
    return 0;
}

QString RawItem(const ControlNative& c, int index)
{
    // A combo's item is read as given. A list item is read from Qt::UserRole, since its shown text
    // may differ. An index out of range yields an empty string.
    if (auto* combo = qobject_cast<QComboBox*>(c.widget.data()))
        return combo->itemText(index);
    if (auto* list = qobject_cast<QListWidget*>(c.widget.data()))
        if (QListWidgetItem* item = list->item(index))
            return item->data(Qt::UserRole).toString();
    return {};
}

} // namespace

// Stores only the window and id; nothing is looked up until an operation is called.
Control::Control(const Window* window, int id)
    : window_(window)
    , id_(id)
{
}

internal::ControlNative* Control::Native() const
{
    // Null when there is no window, no entry with this id, or an entry whose widget is already
    // gone.
    if (!window_)
        return nullptr;
    ControlNative* c = window_->Native().FindControl(id_);
    return c && c->widget ? c : nullptr;
}

bool Control::IsValid() const
{
    return Native() != nullptr;
}

ControlKind Control::GetKind() const
{
    const ControlNative* c = Native();
    // A missing control answers Static, so kind alone cannot tell it from a real static text;
    // IsValid can.
    return c ? c->kind : ControlKind::Static;
}

void Control::SetWindowText(std::string_view text)
{
    ControlNative* c = Native();
    if (!c)
        return;
    // The text is stored first, so GetWindowText's fallback, and ApplyPicture for pictures, see
    // the new value.
    c->text = std::string(text);
    QWidget* w = c->widget;
    switch (c->kind) {
    case ControlKind::Static:
        // Without SS_NOPREFIX the mnemonic ampersands are stripped for display; the stored text
        // keeps them.
        static_cast<QLabel*>(w)->setText(
            (c->style & SS_NOPREFIX) ? ToQString(text) : internal::WithoutMnemonics(text));
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(w)->setTitle(ToQString(text));
        break;
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::RadioButton:
    case ControlKind::AutoRadioButton:
        static_cast<QAbstractButton*>(w)->setText(ToQString(text));
        break;
    case ControlKind::Edit: {
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            line->setText(ToQString(text));
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
            // The multi-line edit's own change signal is marked as the program's, and EN_CHANGE is
            // then sent explicitly for both edit widgets.
            ++c->programChange;
            multi->setPlainText(ToQString(text));
            --c->programChange;
        }
        // The original reports the change of every text set, even an equal one.
        const int id = id_;
        // Locals stay usable even if a handler reached through Notify removes the control and its
        // entry.
        Window* owner = c->owner;
        internal::Notify(*owner, id, EN_CHANGE);
        break;
    }
    case ControlKind::ComboBox:
        // Only an editable combo takes the text; a drop-down list keeps its selection, though
        // c->text still changes.
        if (auto* combo = static_cast<QComboBox*>(w); combo->isEditable())
            combo->setEditText(ToQString(text));
        break;
    case ControlKind::Picture:
    case ControlKind::BitmapButton:
        // For pictures and bitmap buttons the text is the picture name.
        internal::ApplyPicture(*c);
        break;
    default:
        break;
    }
}

std::string Control::GetWindowText() const
{
    const ControlNative* c = Native();
    if (!c)
        return {};
    QWidget* w = c->widget;
    // Edits, combos and lists answer from live widget state; every other kind answers the text
    // last stored.
    switch (c->kind) {
    case ControlKind::Edit:
        if (auto* line = qobject_cast<QLineEdit*>(w))
            return line->text().toStdString();
        if (auto* multi = qobject_cast<QPlainTextEdit*>(w))
            return multi->toPlainText().toStdString();
        return {};
    case ControlKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(w);
        // A non-editable combo with no current item answers an empty string.
        return combo->isEditable()
            ? combo->currentText().toStdString()
            : (combo->currentIndex() < 0 ? std::string() : combo->currentText().toStdString());
    }
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        // The current row's raw text, not the shown one; with no current row, an empty string.
        return list->currentRow() < 0 ? std::string() : RawItem(*c, list->currentRow()).toStdString();
    }
    default:
        return c->text;
    }
}

void Control::EnableWindow(bool enable)
{
    if (ControlNative* c = Native())
        c->widget->setEnabled(enable);
}

bool Control::IsWindowEnabled() const
{
    const ControlNative* c = Native();
    // Qt's isEnabled is false under a disabled parent too, so such a control reports disabled.
    return c && c->widget->isEnabled();
}

void Control::ShowWindow(bool show)
{
    if (ControlNative* c = Native())
        c->widget->setVisible(show);
}

bool Control::IsWindowVisible() const
{
    const ControlNative* c = Native();
    // isHidden, not isVisible: the control counts as shown by its own flag, even while its window
    // is not yet on screen.
    return c && !c->widget->isHidden();
}

Rect Control::GetWindowRect() const
{
    const ControlNative* c = Native();
    if (!c)
        return {};
    const QRect g = c->widget->geometry();
    // QRect's position and size become left, top, right, bottom with right and bottom past the
    // edge: a 10 by 5 widget at (2, 3) gives {2, 3, 12, 8}.
    return { g.x(), g.y(), g.x() + g.width(), g.y() + g.height() };
}

void Control::MoveWindow(const Rect& rect)
{
    if (ControlNative* c = Native())
        c->widget->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

void Control::SetFocus()
{
    if (ControlNative* c = Native()) {
        c->widget->setFocus(Qt::OtherFocusReason);
        // Focusing a one-line edit also selects all of its text.
        if (auto* line = qobject_cast<QLineEdit*>(c->widget.data()))
            line->selectAll();
    }
}

bool Control::HasFocus() const
{
    const ControlNative* c = Native();
    if (!c)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    // Focus on a child widget counts too, such as the line edit inside an editable combo.
    return focus && (focus == c->widget || c->widget->isAncestorOf(focus));
}

void Control::DestroyWindow()
{
    if (!window_)
        return;
    auto& controls = window_->Native().controls;
    // The list is searched directly so the found entry can be erased; entries with a null widget
    // are passed over.
    const auto it = std::find_if(
        controls.begin(), controls.end(), [this](const auto& c) { return c->id == id_ && c->widget; });
    if (it == controls.end())
        return;
    if (QWidget* w = (*it)->widget) {
        // Nothing it still has queued may reach the window.
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->hide();
        // deleteLater rather than delete, so a call made from inside the widget's own signal
        // handler does not free it while that code still runs.
        w->deleteLater();
    }
    // Once the entry is gone, every handle with this id answers as no control.
    controls.erase(it);
}

void Control::SetCheck(int check)
{
    ControlNative* c = Native();
    if (!c || !IsButton(c->kind))
        return;
    auto* button = static_cast<QAbstractButton*>(c->widget.data());
    // Signals are blocked so the program's change of the check state sends no click or toggle
    // notification.
    const QSignalBlocker block(button);
    button->setChecked(check != 0);
}

int Control::GetCheck() const
{
    const ControlNative* c = Native();
    if (!c || !IsButton(c->kind))
        return 0;
    return static_cast<QAbstractButton*>(c->widget.data())->isChecked() ? 1 : 0;
}

void Control::LimitText(int maxCharacters)
{
    ControlNative* c = Native();
    if (!c || c->kind != ControlKind::Edit)
        return;
    // Typing is held to it by the edit's validator; texts the program sets are not.
    c->limit = std::max(0, maxCharacters);
}

int Control::GetLimitText() const
{
    const ControlNative* c = Native();
    return c ? c->limit : 0;
}

void Control::RefuseCharacters(std::string_view characters)
{
    ControlNative* c = Native();
    // Only stored here; the characters are not removed from text already in the edit.
    if (c && c->kind == ControlKind::Edit)
        c->refused = std::string(characters);
}

void Control::SetReadOnly(bool readOnly)
{
    ControlNative* c = Native();
    if (!c)
        return;
    // Acts on either edit widget; other widgets are left as they are.
    if (auto* line = qobject_cast<QLineEdit*>(c->widget.data()))
        line->setReadOnly(readOnly);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(c->widget.data()))
        multi->setReadOnly(readOnly);
}

void Control::SetSel(int start, int end)
{
    ControlNative* c = Native();
    if (!c)
        return;
    if (auto* line = qobject_cast<QLineEdit*>(c->widget.data())) {
        const int length = static_cast<int>(line->text().size());
        // (0, -1) selects all; any negative start removes the selection; otherwise both ends are
        // clamped to the text, end -1 meaning its end, e.g. (2, 99) on "hello" selects "llo".
        // Multi-line edits are left alone.
        if (start == 0 && end == -1) {
            line->selectAll();
        } else if (start < 0) {
            line->deselect();
        } else {
            const int from = std::clamp(start, 0, length);
            const int to = end < 0 ? length : std::clamp(end, 0, length);
            line->setSelection(from, to - from);
        }
    }
}

int Control::AddString(std::string_view text)
{
    ControlNative* c = Native();
    if (!c)
        return CB_ERR;
    // An unsorted box appends.
    int index = Count(*c);
    if (Sorted(*c)) {
        // Before the first entry that sorts after it, letters in any case.
        const QString item = ToQString(text);
        // A linear scan, ignoring case, for the first entry after the new text. Equal entries are
        // passed, so a duplicate goes after them: adding "beta" to Alpha, Beta, gamma gives index
        // 2.
        index = 0;
        while (index < Count(*c) && QString::compare(RawItem(*c, index), item, Qt::CaseInsensitive) <= 0)
            ++index;
    }
    return InsertString(index, text);
}

int Control::InsertString(int index, std::string_view text)
{
    ControlNative* c = Native();
    if (!c)
        return CB_ERR;
    const int count = Count(*c);
    // Any negative index appends; an index past the end fails without inserting.
    if (index < 0)
        index = count;
    if (index > count)
        return CB_ERR;
    const QString item = ToQString(text);
    bool done = false;
    ProgramChange(*c, [&] {
        if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
            combo->insertItem(index, item);
            done = true;
        } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
            // The list shows ShownItemText of the item but keeps the raw text in UserRole, where
            // RawItem, GetItemText and FindStringExact read it.
            auto* entry = new QListWidgetItem(internal::ShownItemText(item, *c));
            entry->setData(Qt::UserRole, item);
            list->insertItem(index, entry);
            done = true;
        }
    });
    // CB_ERR when the widget is neither a combo nor a list.
    return done ? index : CB_ERR;
}

int Control::DeleteString(int index)
{
    ControlNative* c = Native();
    if (!c || index < 0 || index >= Count(*c))
        return CB_ERR;
    ProgramChange(*c, [&] {
        if (auto* combo = qobject_cast<QComboBox*>(c->widget.data()))
            combo->removeItem(index);
        else if (auto* list = qobject_cast<QListWidget*>(c->widget.data()))
            delete list->takeItem(index);
    });
    // The count left after removal, e.g. 2 after deleting one of 3.
    return Count(*c);
}

void Control::ResetContent()
{
    ControlNative* c = Native();
    if (!c)
        return;
    ProgramChange(*c, [&] {
        if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
            combo->clear();
            // An editable combo's typed text is cleared as well as its items.
            if (combo->isEditable())
                combo->setEditText({});
        } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
            list->clear();
        }
    });
}

int Control::GetCount() const
{
    const ControlNative* c = Native();
    return c ? Count(*c) : 0;
}

int Control::SetCurSel(int index)
{
    ControlNative* c = Native();
    if (!c)
        return CB_ERR;
    // Any index outside the items, -1 included, clears the selection and answers CB_ERR.
    const bool valid = index >= 0 && index < Count(*c);
    ProgramChange(*c, [&] {
        if (auto* combo = qobject_cast<QComboBox*>(c->widget.data())) {
            combo->setCurrentIndex(valid ? index : -1);
        } else if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
            list->setCurrentRow(valid ? index : -1);
            // The selection is cleared as well as the current row.
            if (!valid)
                list->clearSelection();
        }
    });
    return valid ? index : CB_ERR;
}

int Control::GetCurSel() const
{
    const ControlNative* c = Native();
    if (!c)
        return CB_ERR;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget.data()))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(c->widget.data())) {
        const int row = list->currentRow();
        // A current row that is not selected counts as no selection.
        return row >= 0 && list->item(row)->isSelected() ? row : LB_ERR;
    }
    return CB_ERR;
}

std::string Control::GetItemText(int index) const
{
    const ControlNative* c = Native();
    if (!c || index < 0 || index >= Count(*c))
        return {};
    return RawItem(*c, index).toStdString();
}

int Control::FindStringExact(int startAfter, std::string_view text) const
{
    const ControlNative* c = Native();
    if (!c)
        return CB_ERR;
    const int count = Count(*c);
    const QString wanted = ToQString(text);
    // The search starts after `startAfter` and wraps round to it.
    for (int n = 0; n < count; ++n) {
        // Wraps modulo the count: startAfter 3 in 5 items checks 4, 0, 1, 2, 3; a negative
        // startAfter starts at 0. An empty box skips the loop, so the modulo never divides by 0.
        const int i = ((startAfter < 0 ? -1 : startAfter) + 1 + n) % count;
        if (QString::compare(RawItem(*c, i), wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return CB_ERR;
}

int Control::SetTopIndex(int index)
{
    ControlNative* c = Native();
    auto* list = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr;
    if (!list || index < 0 || index >= list->count())
        return LB_ERR;
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    // Success answers 0, not the index.
    return 0;
}

int Control::GetTopIndex() const
{
    const ControlNative* c = Native();
    auto* list = c ? qobject_cast<QListWidget*>(c->widget.data()) : nullptr;
    if (!list || list->count() == 0)
        return 0;
    // The item at viewport point (1, 1) is the first visible row; where no item lies there, 0.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void Control::SetRange(int min, int max)
{
    ControlNative* c = Native();
    if (!c)
        return;
    switch (c->kind) {
    case ControlKind::UpDown:
        // An up-down keeps its range unordered, so a backward range stays backward; the position
        // is clamped either way: range 10 to 0 with position 15 becomes 10.
        c->lower = min;
        c->upper = max;
        c->position = std::clamp(c->position, std::min(min, max), std::max(min, max));
        break;
    case ControlKind::Trackbar:
    case ControlKind::ScrollBar: {
        auto* slider = static_cast<QAbstractSlider*>(c->widget.data());
        const QSignalBlocker block(slider);
        // A slider's range is made forward: a max below min gives min to min.
        slider->setRange(min, std::max(min, max));
        // A trackbar's page is a fifth of its range until the program sets one.
        if (c->kind == ControlKind::Trackbar)
            slider->setPageStep(std::max(1, (slider->maximum() - slider->minimum()) / 5));
        break;
    }
    case ControlKind::Progress: {
        auto* bar = static_cast<QProgressBar*>(c->widget.data());
        bar->setRange(min, std::max(min, max));
        break;
    }
    default:
        break;
    }
}

int Control::GetRangeMin() const
{
    const ControlNative* c = Native();
    if (!c)
        return 0;
    if (c->kind == ControlKind::UpDown)
        return c->lower;
    if (auto* slider = qobject_cast<QAbstractSlider*>(c->widget.data()))
        return slider->minimum();
    if (auto* bar = qobject_cast<QProgressBar*>(c->widget.data()))
        return bar->minimum();
    return 0;
}

int Control::GetRangeMax() const
{
    const ControlNative* c = Native();
    if (!c)
        return 0;
    if (c->kind == ControlKind::UpDown)
        return c->upper;
    if (auto* slider = qobject_cast<QAbstractSlider*>(c->widget.data()))
        return slider->maximum();
    if (auto* bar = qobject_cast<QProgressBar*>(c->widget.data()))
        return bar->maximum();
    return 0;
}

int Control::SetPos(int position)
{
    ControlNative* c = Native();
    if (!c)
        return 0;
    // The previous position is read through GetPos before anything changes, so the same per-kind
    // rules apply to it.
    const int previous = GetPos();
    switch (c->kind) {
    case ControlKind::UpDown:
        // Clamped to the range whichever way it runs, then shown in the buddy.
        c->position = std::clamp(position, std::min(c->lower, c->upper), std::max(c->lower, c->upper));
        internal::ShowBuddyPosition(*c);
        break;
    case ControlKind::Trackbar:
    case ControlKind::ScrollBar: {
        auto* slider = static_cast<QAbstractSlider*>(c->widget.data());
        const QSignalBlocker block(slider);
        slider->setValue(position);
        // setValue clamps to the range; the slider position is then matched to it, since GetPos
        // reads sliderPosition for trackbars.
        slider->setSliderPosition(slider->value());
        break;
    }
    case ControlKind::Progress: {
        auto* bar = static_cast<QProgressBar*>(c->widget.data());
        // An out-of-range position moves the bar to the nearer end.
        bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
        break;
    }
    default:
        break;
    }
    return previous;
}

int Control::GetPos() const
{
    const ControlNative* c = Native();
    if (!c)
        return 0;
    switch (c->kind) {
    case ControlKind::UpDown:
        return c->position;
    case ControlKind::Trackbar:
        // Inside its own notification the trackbar is already where the action took it.
        return static_cast<QAbstractSlider*>(c->widget.data())->sliderPosition();
    case ControlKind::ScrollBar:
        return static_cast<QAbstractSlider*>(c->widget.data())->value();
    case ControlKind::Progress: {
        auto* bar = static_cast<QProgressBar*>(c->widget.data());
        // value() can lie below the minimum while the bar shows no progress, as after reset; that
        // answers the minimum.
        return std::max(bar->value(), bar->minimum());
    }
    default:
        return 0;
    }
}

void Control::SetPageSize(int size)
{
    ControlNative* c = Native();
    // Negative page and line sizes are clamped to 0; other kinds ignore both.
    if (c && (c->kind == ControlKind::Trackbar || c->kind == ControlKind::ScrollBar))
        static_cast<QAbstractSlider*>(c->widget.data())->setPageStep(std::max(0, size));
}

int Control::GetPageSize() const
{
    const ControlNative* c = Native();
    if (c && (c->kind == ControlKind::Trackbar || c->kind == ControlKind::ScrollBar))
        return static_cast<QAbstractSlider*>(c->widget.data())->pageStep();
    return 0;
}

void Control::SetLineSize(int size)
{
    ControlNative* c = Native();
    if (c && (c->kind == ControlKind::Trackbar || c->kind == ControlKind::ScrollBar))
        static_cast<QAbstractSlider*>(c->widget.data())->setSingleStep(std::max(0, size));
}

void Control::SetTic(int position)
{
    ControlNative* c = Native();
    if (!c || c->kind != ControlKind::Trackbar)
        return;
    auto* slider = static_cast<QSlider*>(c->widget.data());
    // Marks outside the current range are ignored, and a duplicate is not added again.
    if (position < slider->minimum() || position > slider->maximum())
        return;
    if (std::find(c->tics.begin(), c->tics.end(), position) == c->tics.end())
        c->tics.push_back(position);
    std::sort(c->tics.begin(), c->tics.end());
    // The toolkit draws ticks at a fixed interval: the narrowest gap between the marks set.
    int interval = 0;
    // Marks 0, 10 and 25 give an interval of 10; a single mark leaves it 0.
    for (std::size_t i = 1; i < c->tics.size(); ++i) {
        const int gap = c->tics[i] - c->tics[i - 1];
        interval = interval == 0 ? gap : std::min(interval, gap);
    }
    slider->setTickInterval(interval);
}

void Control::ClearTics()
{
    ControlNative* c = Native();
    if (!c || c->kind != ControlKind::Trackbar)
        return;
    c->tics.clear();
    // Clearing falls back to an interval of 1 with TBS_AUTOTICKS, otherwise 0.
    static_cast<QSlider*>(c->widget.data())->setTickInterval((c->style & TBS_AUTOTICKS) ? 1 : 0);
}

std::vector<int> Control::GetTics() const
{
    const ControlNative* c = Native();
    return c ? c->tics : std::vector<int> {};
}

void Control::SetStep(int step)
{
    // Only stored; StepIt adds it to the position.
    if (ControlNative* c = Native(); c && c->kind == ControlKind::Progress)
        c->step = step;
}

int Control::StepIt()
{
    ControlNative* c = Native();
    if (!c || c->kind != ControlKind::Progress)
        return 0;
    auto* bar = static_cast<QProgressBar*>(c->widget.data());
    const int previous = GetPos();
    const int min = bar->minimum();
    const int max = bar->maximum();
    // Summed in long long so a large step cannot overflow an int.
    long long next = static_cast<long long>(previous) + c->step;
    // Past either end it starts again from the other, as on the original.
    if (max > min && (next > max || next < min)) {
        const long long span = static_cast<long long>(max) - min;
        // Wraps into [min, max): with range 0 to 100, 95 plus 10 is 105 and becomes 5, and -5
        // becomes 95. A sum landing exactly on max is kept.
        next = ((next - min) % span + span) % span + min;
    }
    // The clamp covers a range with max equal to min, where no wrapping is done.
    bar->setValue(static_cast<int>(std::clamp<long long>(next, min, max)));
    return previous;
}

void Control::SetBuddy(int id)
{
    ControlNative* c = Native();
    if (!c || c->kind != ControlKind::UpDown)
        return;
    // Id 0 detaches the buddy; an id with no control also passes null.
    internal::AttachBuddy(*c, id != 0 ? window_->Native().FindControl(id) : nullptr);
}

int Control::GetBuddy() const
{
    const ControlNative* c = Native();
    // Non-up-down kinds answer 0, the same as no buddy.
    return c && c->kind == ControlKind::UpDown ? c->buddy : 0;
}

void Control::SetPicture(std::string_view name)
{
    ControlNative* c = Native();
    if (!c || (c->kind != ControlKind::Picture && c->kind != ControlKind::BitmapButton))
        return;
    // The name is kept as the control's text, the same field SetWindowText fills for pictures, and
    // then applied.
    c->text = std::string(name);
    internal::ApplyPicture(*c);
}

} // namespace platform
