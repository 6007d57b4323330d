#pragma once
// The new-value grammar of the status table: a row's new-value text, read by the row's width
// and its chosen format.
//
//   real         the "Eat floating" format of a double word: a decimal real, stored as its
//                single-precision pattern, no check
//   "16#" hex    under "Hexadecimal"        "2#" binary under "Binary"
//   "'" chars    under "ASCII": each character after the apostrophe (a closing one included)
//                is a Latin-1 byte shifted in from the right
//   decimal      anything else: a sign, digits up to the first other character
//
// The blanks around the text are no part of it.
//
// A bit takes 0 or 1; bytes, words and double words the range of their format. A prefixed text
// that the row's format does not read, a number that leaves 32 bits and a character outside
// Latin-1 make the text invalid.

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
