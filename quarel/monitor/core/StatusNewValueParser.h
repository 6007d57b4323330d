#pragma once
// The new-value grammar of the status table: a row's new-value text, read by its prefix, the
// row's width and its chosen format.
//
//   "16#" hex, "2#" binary, "'" chars (each character after the apostrophe, a closing one
//                left out as the table shows it, 'A', a Latin-1 byte shifted in from the right):
//                read so under any format
//   real         a decimal text under the "Eat floating" format of a double word ("1.5", "-2e3"),
//                stored as its single-precision pattern, no range check
//   decimal      anything else: a sign and digits
//
// The blanks around the text are no part of it; any other character after the number makes the
// text invalid.
//
// A bit takes 0 or 1. A byte, word or double word takes a prefixed text as a pattern of its bits
// (0..255, 0..65535, 0..2147483647) and a decimal one in the range of its format. A number that
// leaves 32 bits and a character outside Latin-1 make the text invalid.

#include <string_view>

namespace quarel::monitor {

struct StatusNewValue {
    bool Valid = true;
    // The text holds something: not empty and not only blanks. A valid present value is what a
    // write or force passes on.
    bool Present = false;
    int Value = 0;
};

StatusNewValue ParseStatusNewValue(std::string_view text, std::string_view formatLabel, int widthCode);

} // namespace quarel::monitor
