/*
 * Answers message boxes from a queue: each box is recorded, then takes the next scripted code if
 * that code is one of its buttons, and a default answer otherwise.
 */
#include "platform/testing/ScriptedMessageBoxes.h"

namespace platform::testing {

namespace {

int FirstButton(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return IDOK;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return IDYES;
    case MessageButtons::RetryCancel:
        return IDRETRY;
    case MessageButtons::AbortRetryIgnore:
        return IDABORT;
    }
    // Reached only for a value outside the listed enumerators.
    return IDOK;
}

int DefaultAnswer(MessageButtons buttons)
{
    // A nonzero Esc answer wins; when EscapeAnswer gives 0 the first button is used, such as IDYES
    // for YesNo.
    const int escape = EscapeAnswer(buttons);
    return escape != 0 ? escape : FirstButton(buttons);
}

} // namespace

int ScriptedMessageBoxes::Show(const MessageBoxRequest& request, ModalLoop& loop)
{
    shown_.push_back(request);
    if (script_.empty()) {
        ++unscripted_;
        return DefaultAnswer(request.Buttons);
    }
    const Answer answer = script_.front();
    script_.pop_front();
    // The hold runs before the button check, so a mismatched answer still keeps the box open for
    // its ticks and is used up.
    if (answer.HoldTicks > 0)
        loop.RunForTicks(answer.HoldTicks);
    if (!IsAnswerOf(request.Buttons, answer.Code)) {
        ++mismatched_;
        return DefaultAnswer(request.Buttons);
    }
    return answer.Code;
}

} // namespace platform::testing
