// AWL program files and pasted program text: the file reader (with and without the reformat
// of V3.1 exports) and the paste splitter, into one program table; for a paste, whether it holds
// a program, which must agree with the rows stored.
//
// Input: one byte of choices (bit 0 reformat, bit 1 paste), then the text.

#include "fuzz/support/Check.h"
#include "quarel/files/AwlReader.h"
#include "quarel/files/AwlStatement.h"

#include <cstdint>
#include <memory>
#include <string_view>

using quarel::engine::ProgramText;
using quarel::files::AwlReader;
using quarel::files::AwlStatement;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto program = std::make_unique<ProgramText>();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto result = (data[0] & 2) ? AwlReader::PasteAwlText(text, *program)
                                      : AwlReader::ReadAwlText(text, data[0] & 1, *program);
    FUZZ_CHECK(result.LineCount >= 0 && result.LineCount <= AwlReader::MaxLines);
    FUZZ_CHECK(program->RawRow(result.LineCount).Equals("***"));
    bool known = false;
    bool tabbed = false; // a statement with a TAB where its operand stands refuses the paste
    for (int row = 0; row < result.LineCount; ++row) {
        FUZZ_CHECK(program->RawRow(row).Text().size() <= ProgramText::MaxLineLength);
        known = known || AwlStatement::IsInstruction(program->RawRow(row).Text());
        tabbed = tabbed || AwlStatement::HasTabBeforeOperand(program->RawRow(row).Text());
    }
    if (result.LineCount > 0 && AwlStatement::IsDataBlockHeader(program->RawRow(0).Text()))
        known = false;
    if (data[0] & 2)
        FUZZ_CHECK(AwlReader::PasteHoldsStatement(text) == (known && !tabbed));
    return 0;
}
