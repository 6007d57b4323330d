#pragma once
// The unit of a graphic display or potentiometer: up to two characters kept as the signed 8-bit
// codes of the program's code page (1250), so that a character above 127 is a negative number
// and a missing one 0.

#include <string>
#include <string_view>
#include <utility>

namespace morvane::dialogs {

// The codes of the first two characters of `unit`; a character the code page lacks is "?".
std::pair<int, int> UnitCodes(std::string_view unit);
// The text of two codes as "%c%c" prints them: it ends at the first 0.
std::string UnitText(int first, int second);

} // namespace morvane::dialogs
