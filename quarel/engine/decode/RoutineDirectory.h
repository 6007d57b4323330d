#pragma once
// The headers of the subroutine and interrupt blocks of a program, with the names that call
// them, taken from the text once: "SUBROUTINE_BLOCK SBR_0:SBR0" is named from column 17 up to
// the ':' and by its alias after it up to a TAB; "INTERRUPT_BLOCK INT_0:INT0" likewise from
// column 16. Names compare exactly, case included.

#include <string>
#include <string_view>
#include <vector>

namespace quarel::engine {

class ProgramText;

class RoutineDirectory {
public:
    explicit RoutineDirectory(const ProgramText& program);

    // CALL's search from row 0 up to the limit (none when negative): the header's row when
    // found, otherwise the row where the search stopped (the end row, or the row after the limit).
    // `slot` is the routine's place among all the program's routines, for its L memory.
    int FindSubroutine(std::string_view name, int limit, bool& found, int& slot) const;

    // An interrupt's search among the blocks after the main block's end: the header's row when
    // found, otherwise the end row (or the end row met before any end of the main block).
    int FindInterrupt(std::string_view name, bool& found, int& slot) const;

private:
    struct Header {
        int Row;
        std::string Name;
        bool HasAlias;
        std::string Alias;
        bool Names(std::string_view name) const { return Name == name || (HasAlias && Alias == name); }
    };

    int endRow_ = 0; // the first row that begins with "***"
    int mainEndRow_ = 0; // the first row of the form END.., or the end row
    std::vector<Header> subroutines_;
    std::vector<Header> interrupts_;
};

} // namespace quarel::engine
