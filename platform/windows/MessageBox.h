#pragma once
// Message boxes: the answer codes, button sets and icons the programs use. Boxes are blocking
// and show their text as plain text. App::MessageBox shows one.

#include <string>

namespace platform {

// Answer codes, numbered as the original platform numbered them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

enum class MessageIcon { None, Information, Exclamation, Question, Stop };

struct MessageBoxRequest {
    std::string Caption;
    std::string Text;
    MessageButtons Buttons = MessageButtons::Ok;
    MessageIcon Icon = MessageIcon::None;
};

// True when `answer` is one of the buttons of `buttons`.
bool IsAnswerOf(MessageButtons buttons, int answer);

// What a box closed without choosing a button (Esc, the close box) answers, or 0 when it cannot be
// closed that way (Yes/No and Abort/Retry/Ignore must be answered).
int EscapeAnswer(MessageButtons buttons);

} // namespace platform
