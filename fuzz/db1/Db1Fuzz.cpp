// DB1 data block text, from a file (with its comment rule) or pasted, into the listing's rows
// and V memory; for a paste, whether it holds a data line, which must agree with the rows stored.
//
// Input: one byte of choices (bit 0 from a file), then the text.

#include "fuzz/support/Check.h"
#include "quarel/files/Db1Reader.h"

#include <cstdint>
#include <memory>
#include <string_view>

using quarel::engine::Area;
using quarel::files::Db1Reader;

namespace {

// Outside the coverage: the loop is the same for every input.
__attribute__((no_sanitize("coverage"))) bool VHoldsBytes(const quarel::engine::MemoryImage& memory)
{
    for (int i = 0; i < quarel::engine::CellCount(Area::V); ++i) {
        const int cell = memory.Cell(Area::V, i);
        if (cell < -128 || cell > 255)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto rows = std::make_unique<quarel::files::DataBlockText>();
    static const auto memory = std::make_unique<quarel::engine::MemoryImage>();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto result = Db1Reader::ReadDb1Text(text, data[0] & 1, *rows, *memory);
    FUZZ_CHECK(result.LineCount >= 0 && result.LineCount <= Db1Reader::MaxLines);
    FUZZ_CHECK(rows->Row(result.LineCount) == "MEND");
    // V memory holds bytes; quoted text stores signed ones.
    FUZZ_CHECK(VHoldsBytes(*memory));
    if (!(data[0] & 1)) {
        bool anyData = false;
        for (int row = 0; row < result.LineCount; ++row)
            anyData = anyData || Db1Reader::IsDataLine(rows->Row(row));
        FUZZ_CHECK(Db1Reader::PasteHoldsDataLine(text) == anyData);
    }
    return 0;
}
