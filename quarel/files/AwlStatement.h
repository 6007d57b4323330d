#pragma once
// Whether a program line is one the interpreter knows: its first word, from column 0, is a
// mnemonic of the engine's instruction chain (a compare contact with its relation, "LDB="), a
// block keyword or a network header. A paste in which no line is one holds no program.

#include <string_view>

namespace quarel::files {

class AwlStatement {
public:
    static bool IsKnown(std::string_view line);
};

} // namespace quarel::files
