#pragma once
// Text written on this system ends its lines in LF alone, the texts the readers were made for
// in CR LF. The readers take either: every LF without a CR before it gets one.

#include <string>
#include <string_view>

namespace quarel::files {

class LineEnds {
public:
    static std::string WithCrLf(std::string_view text);
};

} // namespace quarel::files
