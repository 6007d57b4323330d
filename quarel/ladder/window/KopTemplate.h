#pragma once
// Dialog template 241, "KOP": the ladder window, a sizable pop-up with its own scroll bars and
// no controls, hidden when made.

#include "platform/dialogs/DialogTemplate.h"

namespace quarel::ladder {

inline constexpr int IDD_KOP = 241;

platform::DialogTemplate KopTemplate();

} // namespace quarel::ladder
