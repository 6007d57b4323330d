/*
 * Answers file and colour dialogs from two queues, recording every request first, including those
 * left unanswered.
 */
#include "platform/testing/ScriptedCommonDialogs.h"

namespace platform::testing {

std::optional<FileDialogAnswer> ScriptedCommonDialogs::ShowFileDialog(
    const FileDialogRequest& request, ModalLoop&)
{
    fileRequests_.push_back(request);
    // An empty script is counted as unscripted and cancels; a scripted cancel, below, cancels
    // without being counted.
    if (files_.empty()) {
        ++unscripted_;
        return std::nullopt;
    }
    std::optional<Pick> pick = std::move(files_.front());
    files_.pop_front();
    if (!pick)
        return std::nullopt;
    FileDialogAnswer answer { std::move(pick->path), {} };
    // An index past the request's filter list leaves the patterns empty; with two filters, index 1
    // takes the second filter's patterns.
    if (pick->filter < request.filters.size())
        answer.patterns = request.filters[pick->filter].patterns;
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
