#include "platform/testing/ScriptedCommonDialogs.h"

namespace platform::testing {

std::optional<std::string> ScriptedCommonDialogs::ShowFileDialog(const FileDialogRequest& request, ModalLoop&)
{
    fileRequests_.push_back(request);
    if (files_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    std::optional<std::string> answer = std::move(files_.front());
    files_.pop_front();
    return answer;
}

std::optional<Colour> ScriptedCommonDialogs::ShowColourDialog(Colour initial, ModalLoop&)
{
    colourRequests_.push_back(initial);
    if (colours_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    const std::optional<Colour> answer = colours_.front();
    colours_.pop_front();
    return answer;
}

} // namespace platform::testing
