#pragma once
// Menu 129 and toolbar 129 of the main frame.

#include "platform/windows/AcceleratorTable.h"
#include "platform/windows/MenuTemplate.h"
#include "platform/windows/ToolbarTemplate.h"

namespace quarel::res {

platform::MenuTemplate QuarelMenu();

// 21 buttons of 21 x 19 pixels; picture "TB_<id>" for each.
platform::ToolbarTemplate QuarelToolbar();

// The keys the Program menu's texts name: Ctrl+N deletes the program, Ctrl+A loads one.
platform::AcceleratorTable QuarelAccelerators();

} // namespace quarel::res
