/*
 * Checks an answer against a button set and gives the answer of a box dismissed without a button;
 * each nonzero EscapeAnswer is an answer IsAnswerOf accepts for the same set.
 */
#include "platform/windows/MessageBox.h"

namespace platform {

bool IsAnswerOf(MessageButtons buttons, int answer)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == IDOK;
    case MessageButtons::OkCancel:
        return answer == IDOK || answer == IDCANCEL;
    case MessageButtons::YesNo:
        // For Yes/No, IDCANCEL is not an answer.
        return answer == IDYES || answer == IDNO;
    case MessageButtons::YesNoCancel:
        return answer == IDYES || answer == IDNO || answer == IDCANCEL;
    case MessageButtons::RetryCancel:
        return answer == IDRETRY || answer == IDCANCEL;
    case MessageButtons::AbortRetryIgnore:
        return answer == IDABORT || answer == IDRETRY || answer == IDIGNORE;
    }
    // A value outside the enum accepts no answer, and EscapeAnswer then gives 0.
    return false;
}

int EscapeAnswer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
        return IDOK;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
    case MessageButtons::RetryCancel:
        return IDCANCEL;
    case MessageButtons::YesNo:
    case MessageButtons::AbortRetryIgnore:
        return 0;
    }
    return 0;
}

} // namespace platform
