#pragma once
// Whether a program line is a statement the interpreter runs: its first word, from column 0, is
// a mnemonic of the engine's instruction chain (a compare contact with its relation, "LDB="), and
// what follows is written as that instruction takes it: an operand of its kind at column 7
// (a bit for a contact or coil, a value for a box, a subroutine for CALL, an interrupt routine
// for ATCH), or nothing for an instruction without one; after it a comma, or only blanks up to
// the end or a "//" comment.
// The lines that frame a program (block headers and ends, titles, networks, declarations) are
// no statements, nor is prose whose first word happens to be a mnemonic ("A reminder for the
// lab on Monday:"): a paste of such lines alone holds no program.

#include <string_view>

namespace quarel::files {

class AwlStatement {
public:
    static bool IsInstruction(std::string_view line);
    // A mnemonic and an operand its instruction takes, but the operand stands elsewhere than
    // where the interpreter reads it: after a TAB ("LD<TAB>I0.0") or past column 7.
    static bool HasOperandOutOfPlace(std::string_view line);
    // A mnemonic and an operand its instruction takes with a TAB between them ("AN<TAB>I0.1",
    // "=  <TAB>Q0.0"): the interpreter stops on the line as an instruction it does not know.
    static bool HasTabBeforeOperand(std::string_view line);
    // CALL (or ATCH) and one name after it, as a routine is written, but a name that is no
    // subroutine (no interrupt routine): "CALL Anna", "CALL SBR_".
    static bool NamesNoSubroutine(std::string_view line);
    static bool NamesNoInterruptRoutine(std::string_view line);
    // The line's first word is a mnemonic of the interpreter or a word that frames a program
    // (a block header or end, a title, a network, a declaration).
    static bool OpensWithKnownWord(std::string_view line);
    // A DB1 text's first line, blanks before it allowed: such a text is data, not a program.
    static bool IsDataBlockHeader(std::string_view line);
};

} // namespace quarel::files
