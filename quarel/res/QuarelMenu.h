#pragma once
// Menu 129 and toolbar 129 of the main frame.

#include "platform/MenuTemplate.h"
#include "platform/ToolbarTemplate.h"

namespace quarel::res {

platform::MenuTemplate QuarelMenu();

// 21 buttons of 21 x 19 pixels; picture "TB_<id>" for each.
platform::ToolbarTemplate QuarelToolbar();

} // namespace quarel::res
