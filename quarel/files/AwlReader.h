#pragma once
// Statement-list text into ProgramText: the reader of AWL files exported by Microwin (with the
// reformat of V3.1 exports) and the splitting of pasted text. Both write the program lines from
// row 0 and the end row "***" after them.

#include "quarel/engine/memory/ProgramText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::files {

struct AwlLoadResult {
    // A file passes when its last line begins "MEND", "RET" or "END_"; a paste always.
    bool Loaded = false;
    // Program lines stored; the end row stands in this row.
    int LineCount = 0;
    // The text held more lines than fit before the end row; the first ones were kept.
    bool Cut = false;
};

// What Paste Program finds in the clipboard's text.
enum class PasteCheck : std::uint8_t {
    Program,
    NoStatement,
    OperandOutOfPlace, // a statement's operand after a TAB, or no statement and one past column 7
    NoSubroutine, // no statement, and a CALL of something that is no subroutine
    NoInterruptRoutine, // no statement, and an ATCH of something that is no interrupt routine
};

// The check, and for a refusal that one line explains, that line as the paste would store it.
struct PasteVerdict {
    PasteCheck Check = PasteCheck::NoStatement;
    std::string Line;
};

class AwlReader {
public:
    // The end row must fit into the table.
    static constexpr int MaxLines = engine::ProgramText::RowCount - 1;
    static constexpr int MaxLineLength = engine::ProgramText::MaxLineLength;

    // The file reader. The lines are those of base::TextLines; a TAB is dropped with the
    // character after it (right before a line's end it takes nothing: the line ends there),
    // leading blanks and lines beginning "//" are dropped. A text that fails the end check
    // leaves an empty program: the end row alone in row 0.
    static AwlLoadResult ReadAwlText(std::string_view text, bool reformatV31, engine::ProgramText& program);

    // The file reader's TAB rule over one line: a TAB is dropped with the character after it. A
    // TAB right before the line's end (CR, LF or the text's end) stands as a blank there: it takes
    // nothing with it, the line ends, and the next one is read whole, as a paste reads it. Each
    // character kept goes to `keep`, which ends the line by returning false.
    template <typename Keep> static void ReadFileLine(std::string_view line, Keep keep)
    {
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '\t') {
                ++k;
            } else if (!keep(line[k])) {
                return;
            }
        }
    }

    // The clipboard's text: only the lines and the line length apply; there is no end check
    // and no reformat, but a line whose operand is typed before column 7 ("LD I0.0",
    // "LD  I0.0") gets it moved to column 7 as the V3.1 reformat moves it.
    static AwlLoadResult PasteAwlText(std::string_view text, engine::ProgramText& program);
    // Whether the clipboard's text, as the paste stores it, holds a program: a line that is a
    // statement the interpreter knows, its operand one its instruction takes (AwlStatement), no
    // statement with a TAB where its operand stands (the interpreter stops on it), and no DB1
    // header as its first line. Frame lines alone (headers, titles, BEGIN, block ends) hold
    // none, nor does prose that opens with a mnemonic. A text refused for a line of its own (a
    // TAB before an operand, or no statement but operands past their column or a CALL of no
    // subroutine) is told apart with that line, so that the user hears why and where.
    static PasteVerdict CheckPaste(std::string_view text);
    static bool PasteHoldsStatement(std::string_view text)
    {
        return CheckPaste(text).Check == PasteCheck::Program;
    }

    // Microwin V3.1 wrote its operands one blank after the mnemonic and without commas: the
    // first operand goes to column 7 and a comma goes between the first two operands.
    static void ReformatV31(std::vector<std::string>& rows);
};

} // namespace quarel::files
