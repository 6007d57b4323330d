#pragma once
// The parameter text of the kind-19 actuators (ParamText): seven numbers at fixed positions,
// written as ".%3d.%3d.%3d.%1d.%3d.%1d.%1d" (22 characters). Field 1 is the return speed, 2 and 3
// the middle sensor's byte and bit, 4 the middle sensor (0 none), 5 the analog position word,
// 6 whether the analog sensor is on, 7 its range (0 unipolar, 1 bipolar).

#include <array>
#include <string>
#include <string_view>

namespace morvane::scene {

inline constexpr int ElementParamCount = 7;
inline constexpr int ElementParamsLength = 22;
using ElementParamFields = std::array<int, ElementParamCount>;

// The text of the seven fields. A value too wide for its field is clamped into it (-99..999
// for the three-character fields, 0..9 for the one-character ones) so that the layout holds.
std::string FormatElementParams(const ElementParamFields& fields);

// Field 1..7 read at its fixed characters as the C library's atoi would read them: leading
// blanks, an optional sign, digits up to the first other character; 0 without digits. Characters
// past the end of the text read as blanks; a field number outside 1..7 reads 0.
int ReadElementParam(std::string_view text, int field);
ElementParamFields ReadElementParams(std::string_view text);

} // namespace morvane::scene
