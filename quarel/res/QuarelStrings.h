#pragma once
// The string table of Quarel: the document string, the title and idle texts, and every
// command's status prompt and tooltip (prompt, line break, tooltip).

#include "platform/windows/Frame.h"
#include "platform/windows/StringTable.h"

#include <vector>

namespace quarel::res {

platform::StringTable QuarelStrings();

// The four panes of the status bar: prompts, run state, scan count, CPU clock.
std::vector<platform::StatusPane> QuarelStatusPanes();

} // namespace quarel::res
