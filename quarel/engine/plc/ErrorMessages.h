#pragma once
// The texts of the boxes that stop the PLC. The program is built in English; the Spanish
// twins are kept beside them.

#include <string>
#include <string_view>

namespace quarel::engine {

// Watchdog: a pass that would not end (a loop that never finishes).
enum class LineError { Parameter, Unrecognised, Subroutine, Goal, NotExecutable, Watchdog };

class ErrorMessages {
public:
    static constexpr bool English = true;

    // The text with "%s" holding its place for the line.
    static std::string_view Template(LineError error);

    // The text with the line quoted in place of "%s".
    static std::string Format(LineError error, std::string_view line);
};

} // namespace quarel::engine
