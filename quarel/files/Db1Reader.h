#pragma once
// DB1 text into DataBlockText and V memory: VB, VW and VD lines (or B, W, D) with decimal,
// 16# hexadecimal, quoted text and real values, as Microwin exports a data block.

#include "quarel/engine/memory/MemoryImage.h"
#include "quarel/files/DataBlockText.h"

#include <string_view>

namespace quarel::files {

struct Db1LoadResult {
    // Lines stored; the "MEND" row stands in this row.
    int LineCount = 0;
    // The text held more lines than fit before the MEND row; the first ones were kept.
    bool Cut = false;
};

class Db1Reader {
public:
    static constexpr int MaxLines = DataBlockText::RowCount - 1;

    // Clears all of V memory, then fills the rows and V from the text. `fromFile` adds the
    // file's comment rule: a "/" hides the rest of its line. Stores outside VB0..VB10239 are
    // dropped.
    static Db1LoadResult ReadDb1Text(
        std::string_view text, bool fromFile, DataBlockText& rows, engine::MemoryImage& memory);

    // Whether a line of the clipboard's text, as the paste reads it, is a data line (IsDataLine):
    // a text without one holds no data.
    static bool PasteHoldsDataLine(std::string_view text);

    // A row, after the first-blank rule, that names a byte, word or double word by its address:
    // "VB", "VW", "VD", "B", "W" or "D", then only digits up to a TAB, a blank or the end.
    static bool IsDataLine(std::string_view row);

    // The first-blank rule: Microwin writes the values from column 7; the blanks up to column 6
    // go, and a blank in column 6 becomes a TAB.
    static void ApplyFirstBlankRule(std::string& row);

    // Stores the values of one row into V memory.
    static void ParseRow(std::string_view row, engine::MemoryImage& memory);
};

} // namespace quarel::files
