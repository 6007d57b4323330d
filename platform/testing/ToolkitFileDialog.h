#pragma once
// Answers the toolkit's own file dialog (the one a program shows without a scripted handler)
// as a user does: once the dialog is up it shows one of its filter entries, types a name into
// its name field and presses Open or Save.

#include <string>
#include <vector>

namespace platform::testing {

// Arms an answer for the next file dialog: shows its filter entry `filter`, types `typed` and
// accepts; an empty `typed` (or a filter it does not have) cancels. The folder the dialog showed
// is added to `shownIn` when given.
void AnswerToolkitFileDialog(std::string typed, int filter = 0, std::vector<std::string>* shownIn = nullptr);

} // namespace platform::testing
