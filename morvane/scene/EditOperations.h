#pragma once
// What the Edit menu does to the element table: one element into and out of the program's own
// clipboard, and a quarter turn.

#include "morvane/scene/ElementClipboard.h"
#include "morvane/scene/ElementTable.h"

#include <string>

namespace morvane::scene {

// The slot's columns into the clipboard (the id only when `withId`); the filled flag is left to
// the caller.
void CopyToClipboard(const ElementTable& table, int slot, ElementClipboard& clipboard, bool withId);

// The clipboard's element into `slot` as a new element with its top-left corner at (x1, y1) and
// the copied size.
void PasteFromClipboard(ElementTable& table, int slot, const ElementClipboard& clipboard, int x1, int y1);

// The width of a caption: 8 pixels a character.
int CaptionWidth(const std::string& text);

// Turns the element a quarter turn, counter-clockwise when `left`: a pipe turns its corner, any
// other element takes the next orientation and exchanges width and height about its top-left
// corner. False for the kinds that do not turn (lines, captions, conveyors, doors, tanks, cups,
// grippers, machines).
bool RotateSlot(ElementTable& table, int slot, bool left);

} // namespace morvane::scene
