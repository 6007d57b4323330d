#pragma once
// The current-value texts of the status table, and the entries of a row's format list.

#include <string>
#include <string_view>
#include <vector>

namespace quarel::monitor {

// Labels of the format lists, as the user sees them.
inline constexpr std::string_view FormatBit = "Bit";
inline constexpr std::string_view FormatSigned = "With sign";
inline constexpr std::string_view FormatUnsigned = "Without sign";
inline constexpr std::string_view FormatHex = "Hexadecimal";
inline constexpr std::string_view FormatBinary = "Binary";
inline constexpr std::string_view FormatReal = "Eat floating";
inline constexpr std::string_view FormatAscii = "ASCII";

// The entries of a row's format list for its width code.
std::vector<std::string> StatusFormatEntries(int widthCode);

// The value of an evaluated row as its current-value text: six blanks and the number in the
// format the label names, at the row's width (0 none, 1 bit, 2 byte, 4 word, 8 double word,
// 3 timer or counter, whose value carries current value x 256 + done bit). Width 0 and an
// empty label (nothing chosen) give the empty text, except that a bit always shows.
std::string FormatStatusValue(int value, std::string_view label, int widthCode);

} // namespace quarel::monitor
