#pragma once
// What a double-click hands a placed element's property dialog: the columns of the element
// that its dialog shows, copied into the edit buffer with the element's name.

#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/ElementEditBuffer.h"
#include "morvane/scene/ElementTable.h"

#include <vector>

namespace morvane::scene {

// The columns (numbers and texts) the kind's dialog shows; none for the drawing objects.
std::vector<ElementColumn> ColumnsShownByDialog(int type, int variant);

// The element's name (not a caption's) and the columns its dialog shows, into the buffer; the
// buffer's other columns keep what they held.
void LoadEditBuffer(const ElementTable& table, int slot, ElementEditBuffer& buffer);

} // namespace morvane::scene
