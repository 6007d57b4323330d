#pragma once
// Whether a program line is an instruction the interpreter runs: its first word, from column 0,
// is a mnemonic of the engine's instruction chain (a compare contact with its relation, "LDB=").
// The lines that frame a program (block headers and ends, titles, networks, declarations) are
// no instructions: a paste of such lines alone holds no program.

#include <string_view>

namespace quarel::files {

class AwlStatement {
public:
    static bool IsInstruction(std::string_view line);
    // A DB1 text's first line, blanks before it allowed: such a text is data, not a program.
    static bool IsDataBlockHeader(std::string_view line);
};

} // namespace quarel::files
