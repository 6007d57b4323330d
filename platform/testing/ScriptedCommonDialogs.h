#pragma once
// Answers file and colour dialogs from a script and records what each was asked, for tests.
// Install it with App::SetCommonDialogHandler. With nothing left in the script a dialog answers
// Cancel.

#include "platform/dialogs/CommonDialogHandler.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {

class ScriptedCommonDialogs : public CommonDialogHandler {
public:
    // The path the user picks or types (a bare name is taken in the current folder), with the
    // dialog's filter entry `filter` shown (the first, as a dialog opens).
    void PushFile(std::string path, std::size_t filter = 0)
    {
        files_.push_back(Pick { std::move(path), filter });
    }
    void PushFileCancel() { files_.push_back(std::nullopt); }
    void PushColour(Colour colour) { colours_.push_back(colour); }
    void PushColourCancel() { colours_.push_back(std::nullopt); }

    std::optional<FileDialogAnswer> ShowFileDialog(
        const FileDialogRequest& request, ModalLoop& loop) override;
    std::optional<Colour> ShowColourDialog(Colour initial, ModalLoop& loop) override;

    const std::vector<FileDialogRequest>& FileRequests() const { return fileRequests_; }
    const std::vector<Colour>& ColourRequests() const { return colourRequests_; }
    int Unscripted() const { return unscripted_; }

private:
    struct Pick {
        std::string path;
        std::size_t filter = 0;
    };
    std::deque<std::optional<Pick>> files_;
    std::deque<std::optional<Colour>> colours_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<Colour> colourRequests_;
    int unscripted_ = 0;
};

} // namespace platform::testing
