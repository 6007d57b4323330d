#pragma once
// What the Edit menu does to the element table: one element into and out of the program's own
// clipboard, and a quarter turn.

#include "morvane/scene/ElementClipboard.h"
#include "morvane/scene/ElementTable.h"
#include "morvane/scene/PictureStore.h"

#include <optional>
#include <string>

namespace morvane::scene {

// The slot's columns into the clipboard (the id only when `withId`); the filled flag is left to
// the caller.
void CopyToClipboard(const ElementTable& table, int slot, ElementClipboard& clipboard, bool withId);

// The clipboard's element into `slot` as a new element with its top-left corner at (x1, y1) and
// the copied size.
void PasteFromClipboard(ElementTable& table, int slot, const ElementClipboard& clipboard, int x1, int y1);

// A picture element's pictures into the clipboard with it; none for any other kind.
void CopyPicturesToClipboard(
    const PictureStore& pictures, const ElementTable& table, int slot, ElementClipboard& clipboard);

// For a picture element about to be pasted into `slot`: a picture index of its own, holding the
// clipboard's pictures. Whatever the slot held before does not keep an index from it. Nothing
// when the clipboard holds no picture element, or (only with every other slot's index taken) when
// no index is free.
std::optional<int> TakePastedPictures(
    PictureStore& pictures, ElementTable& table, int slot, const ElementClipboard& clipboard);

// The width of a caption: 8 pixels a character.
int CaptionWidth(const std::string& text);

// Turns the element a quarter turn, counter-clockwise when `left`: a pipe turns its corner, any
// other element takes the next orientation and exchanges width and height about its top-left
// corner. False for the kinds that do not turn (lines, captions, conveyors, doors, tanks, cups,
// grippers, machines).
bool RotateSlot(ElementTable& table, int slot, bool left);

} // namespace morvane::scene
