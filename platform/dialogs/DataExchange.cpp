/*
 * Carries values between a dialog's members and its controls, and parses and formats numbers
 * itself so that text is read and written the same way in every locale. Each exchange method
 * returns at once after a field has failed, then records its id and whether it is an edit through
 * Field. The range checks and Fail that follow act on that recorded field, so they must come right
 * after the exchange they check. NumberText gives each number type a formatter, a parser and a
 * refusal message, so Number serves int, double and float alike.
 */
#include "platform/dialogs/DataExchange.h"

#include "platform/windows/App.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/Window.h"
#include "platform/windows/WindowNative.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <string_view>

namespace platform {

namespace {

// The framework's messages.
constexpr const char* ParseIntText = "Please enter an integer.";
constexpr const char* ParseRealText = "Please enter a number.";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view SkipBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    return s;
}

// As the original read an integer: blanks around it, an optional sign, decimal digits. A
// result of 0 counts only when the text starts with "0", and a value past the 32-bit range
// stops at its end.
bool ParseInt(std::string_view text, int& value)
{
    // Blanks are dropped before `first` is taken, so "  0" still counts as a text that starts with
    // 0.
    text = SkipBlanks(text);
    const char first = text.empty() ? '\0' : text.front();
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long magnitude = 0;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Capping the running magnitude at 2^32 keeps a long run of digits from overflowing long
        // long. The clamp below then pins the value to the int range, so "5000000000" gives
        // 2147483647 and "-5000000000" gives INT_MIN.
        magnitude = std::min<long long>(magnitude * 10 + (text[i] - '0'), 1LL << 32);
        ++i;
        ++digits;
    }
    long long result = negative ? -magnitude : magnitude;
    result = std::clamp<long long>(result, INT_MIN, INT_MAX);
    // A signed zero such as "-0" or "+0" is refused, because `first` is then the sign and not '0'.
    if (digits == 0 || (result == 0 && first != '0'))
        return false;
    // Only blanks may follow the digits: "12 " is read, while "12a" and "1 2" are refused.
    if (!SkipBlanks(text.substr(i)).empty())
        return false;
    value = static_cast<int>(result);
    return true;
}

// As the original read a real number; the decimal point is always ".".
bool ParseReal(std::string_view text, double& value)
{
    text = SkipBlanks(text);
    const char first = text.empty() ? '\0' : text.front();
    std::string_view number = text;
    bool negative = false;
    // The sign is taken here because std::from_chars accepts a leading '-' but never '+'.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // A second sign is refused, so "+-1" and "--1" never reach from_chars as a negative number.
    if (number.empty() || number.front() == '+' || number.front() == '-')
        return false;
    double parsed = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // from_chars also reads "inf" and "nan", which isfinite refuses; a value outside double's
    // range comes back as an error and is refused too.
    if (error != std::errc() || !std::isfinite(parsed))
        return false;
    if (negative)
        parsed = -parsed;
    // As in ParseInt, zero counts only when the first non-blank is '0': "0.0" is read, while ".0"
    // and "-0" are refused.
    if (parsed == 0.0 && first != '0')
        return false;
    // Only blanks may follow the part of the text that from_chars consumed.
    if (!SkipBlanks(std::string_view(end, static_cast<std::size_t>(number.data() + number.size() - end)))
             .empty())
        return false;
    value = parsed;
    return true;
}

// "%.*g" with the type's digits, in the C locale.
std::string FormatReal(double value, int digits)
{
    char buffer[64];
    const auto [end, error]
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    // On a conversion error the text is empty.
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 sequence and are not counted, so "é" is two
    // bytes but counts once.
    for (const unsigned char c : text)
        count += (c & 0xC0) != 0x80;
    return count;
}

void SetTextIfDifferent(Control control, const std::string& text)
{
    if (control.GetWindowText() != text)
        control.SetWindowText(text);
}

// The entry whose text starts with `prefix`, letters in any case; -1 when none.
int FindPrefix(const Control& control, const std::string& prefix)
{
    const int count = control.GetCount();
    for (int i = 0; i < count; ++i) {
        const std::string item = control.GetItemText(i);
        // An empty prefix matches the first entry whenever the control has one.
        if (item.size() >= prefix.size()
            && std::equal(prefix.begin(), prefix.end(), item.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a))
                       == std::tolower(static_cast<unsigned char>(b));
               }))
            return i;
    }
    return -1;
}

// How each number type is written to an edit and read back, and the message when it is not one.
template <class T> struct NumberText;

template <> struct NumberText<int> {
    static constexpr const char* Refusal = ParseIntText;
    static std::string Format(int value) { return std::to_string(value); }
    static bool Parse(std::string_view text, int& value) { return ParseInt(text, value); }
};

template <> struct NumberText<double> {
    static constexpr const char* Refusal = ParseRealText;
    static std::string Format(double value) { return FormatReal(value, 15); }
    static bool Parse(std::string_view text, double& value) { return ParseReal(text, value); }
};

template <> struct NumberText<float> {
    static constexpr const char* Refusal = ParseRealText;
    static std::string Format(float value) { return FormatReal(value, 6); }
    static bool Parse(std::string_view text, float& value)
    {
        double parsed = 0;
        // A magnitude above the bound is refused with the number message rather than narrowed to
        // float.
        if (!ParseReal(text, parsed) || std::abs(parsed) > 3.4028234663852886e38)
            return false;
        value = static_cast<float>(parsed);
        return true;
    }
};

} // namespace

DataExchange::DataExchange(Window& window, bool saveAndValidate, RefusalFilter showRefusal)
    : window_(window)
    , save_(saveAndValidate)
    , showRefusal_(std::move(showRefusal))
{
}

void DataExchange::Field(int id, bool isEdit)
{
    lastId_ = id;
    lastIsEdit_ = isEdit;
}

void DataExchange::Fail(const std::string& message)
{
    // Only the first refusal is recorded and shown; later calls, such as a second check on the
    // same field, return here.
    if (failed_)
        return;
    failed_ = true;
    failedId_ = lastId_;
    // The focus still moves below even when the filter hides the message.
    if (!showRefusal_ || showRefusal_(lastId_, message))
        window_.GetApp().MessageBox(message, {}, MessageButtons::Ok, MessageIcon::Exclamation);
    // The field that was refused takes the focus (an edit with its text selected).
    Control control = window_.GetDlgItem(lastId_);
    control.SetFocus();
    if (lastIsEdit_)
        control.SetSel(0, -1);
}

template <class T> void DataExchange::Number(int id, T& value)
{
    if (Skip())
        return;
    // Field is recorded before the control is looked up, so a range check that follows acts on
    // this id even when the control is missing.
    Field(id, true);
    const Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (!save_) {
        SetTextIfDifferent(control, NumberText<T>::Format(value));
        return;
    }
    T parsed {};
    if (!NumberText<T>::Parse(control.GetWindowText(), parsed)) {
        Fail(NumberText<T>::Refusal);
        return;
    }
    value = parsed;
}

void DataExchange::Text(int id, int& value)
{
    Number(id, value);
}

void DataExchange::Text(int id, double& value)
{
    Number(id, value);
}

void DataExchange::Text(int id, float& value)
{
    Number(id, value);
}

void DataExchange::Text(int id, std::string& value)
{
    if (Skip())
        return;
    Field(id, true);
    const Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (save_)
        value = control.GetWindowText();
    else
        SetTextIfDifferent(control, value);
}

void DataExchange::Check(int id, int& value)
{
    if (Skip())
        return;
    Field(id, false);
    Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (save_) {
        value = control.GetCheck();
        return;
    }
    // A value outside 0..2 is reset to 0 in the member as well, so the member matches what the box
    // shows.
    if (value < 0 || value > 2)
        value = 0;
    control.SetCheck(value);
}

void DataExchange::Radio(int id, int& value)
{
    if (Skip())
        return;
    Field(id, false);
    const auto& controls = window_.Native().controls;
    // The group starts at the first control with this id that has a widget; when none has one, the
    // member is left as it is, even when reading.
    std::size_t first = controls.size();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->id == id && controls[i]->widget) {
            first = i;
            break;
        }
    }
    if (first == controls.size())
        return;
    // Reading starts from -1, so a group with no checked button gives -1; when several are
    // checked, the last one wins.
    if (save_)
        value = -1;
    int index = 0;
    for (std::size_t i = first; i < controls.size(); ++i) {
        const internal::ControlNative& c = *controls[i];
        // A later control with WS_GROUP ends the group. Controls that are not radio buttons are
        // skipped without ending it or taking an index, so in radio, static text, radio the second
        // radio has index 1.
        if (i > first && (c.style & WS_GROUP))
            break;
        if (c.kind != ControlKind::RadioButton && c.kind != ControlKind::AutoRadioButton)
            continue;
        Control button(&window_, c.id);
        if (save_) {
            if (button.GetCheck())
                value = index;
        } else {
            // Writing -1, or an index past the last button, clears every button.
            button.SetCheck(index == value ? 1 : 0);
        }
        ++index;
    }
}

void DataExchange::CBIndex(int id, int& index)
{
    if (Skip())
        return;
    Field(id, false);
    Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (save_)
        index = control.GetCurSel();
    else
        control.SetCurSel(index);
}

void DataExchange::CBString(int id, std::string& value)
{
    if (Skip())
        return;
    Field(id, false);
    Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (save_) {
        value = control.GetWindowText();
        return;
    }
    // A text that matches no entry is shown only when the style is not the full drop-down-list
    // mask; a drop-down list keeps its selection unchanged.
    const int found = FindPrefix(control, value);
    if (found >= 0)
        control.SetCurSel(found);
    else if ((control.Native()->style & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST)
        control.SetWindowText(value);
}

void DataExchange::LBIndex(int id, int& index)
{
    CBIndex(id, index);
}

void DataExchange::LBString(int id, std::string& value)
{
    if (Skip())
        return;
    Field(id, false);
    Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (save_) {
        const int selected = control.GetCurSel();
        // With nothing selected, the member reads as an empty string.
        value = selected >= 0 ? control.GetItemText(selected) : std::string();
    } else if (const int found = FindPrefix(control, value); found >= 0) {
        control.SetCurSel(found);
    }
}

void DataExchange::Slider(int id, int& position)
{
    if (Skip())
        return;
    Field(id, false);
    Control control = window_.GetDlgItem(id);
    if (!control)
        return;
    if (save_)
        position = control.GetPos();
    else
        control.SetPos(position);
}

void DataExchange::Scroll(int id, int& position)
{
    Slider(id, position);
}

void DataExchange::MinMaxInt(int value, int min, int max)
{
    // Range checks act only when reading; writing and a field already refused return at once.
    if (Skip() || !save_)
        return;
    // MinMaxInt(75, 0, 59) shows "Please enter an integer between 0 and 59." and refuses the field
    // recorded last.
    if (value < min || value > max)
        Fail("Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".");
}

void DataExchange::MinMaxDouble(double value, double min, double max)
{
    if (Skip() || !save_)
        return;
    // The limits are written with 15 significant digits, as the double edit formats them, so 0.5
    // shows as "0.5".
    if (value < min || value > max)
        Fail("Please enter a number between " + FormatReal(min, 15) + " and " + FormatReal(max, 15) + ".");
}

void DataExchange::MinMaxFloat(float value, float min, float max)
{
    if (Skip() || !save_)
        return;
    if (value < min || value > max)
        Fail("Please enter a number between " + FormatReal(min, 6) + " and " + FormatReal(max, 6) + ".");
}

void DataExchange::MaxChars(const std::string& value, int count)
{
    if (Skip())
        return;
    if (!save_) {
        // When writing, the typing limit is set only if the field exchanged last was an edit, and
        // the value itself is not checked.
        if (lastIsEdit_)
            window_.GetDlgItem(lastId_).LimitText(count);
        return;
    }
    // Characters are counted, not bytes, and a negative count acts as 0: with a count of 5,
    // "héllo" (six bytes) passes.
    if (CharacterCount(value) > static_cast<std::size_t>(std::max(0, count)))
        Fail("Please enter no more than " + std::to_string(count) + " characters.");
}

} // namespace platform
