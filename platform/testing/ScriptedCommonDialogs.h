#pragma once
// Answers file and colour dialogs from a script and records what each was asked, for tests.
// Install it with App::SetCommonDialogHandler. With nothing left in the script a dialog answers
// Cancel.

#include "platform/CommonDialogHandler.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

class ScriptedCommonDialogs : public CommonDialogHandler {
public:
    // The path the user picks or types (a bare name is taken in the current folder).
    void PushFile(std::string path) { files_.push_back(std::move(path)); }
    void PushFileCancel() { files_.push_back(std::nullopt); }
    void PushColour(Colour colour) { colours_.push_back(colour); }
    void PushColourCancel() { colours_.push_back(std::nullopt); }

    std::optional<std::string> ShowFileDialog(const FileDialogRequest& request, ModalLoop& loop) override;
    std::optional<Colour> ShowColourDialog(Colour initial, ModalLoop& loop) override;

    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<Colour>& ColourRequests() const { return colourRequests_; }
    int Unscripted() const { return unscripted_; }

private:
    std::deque<std::optional<std::string>> files_;
    std::deque<std::optional<Colour>> colours_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<Colour> colourRequests_;
    int unscripted_ = 0;
};

} // namespace platform::testing
