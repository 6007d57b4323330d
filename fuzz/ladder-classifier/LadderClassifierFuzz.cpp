// Program text through the ladder viewer's line classification alone: an AWL file read as Load
// Program reads it, then every row given its ladder code and tested for the patterns that several
// lines draw as one element, with no layout and no painting. The ladder target lays out and draws
// the same programs; this one spends its time on the classification and tries far more a second.
//
// Input: the ladder target's (one byte of choices, bit 1 the V3.1 reformat, the other bits
// unused here; then the file's text), so the two share their inputs.

#include "fuzz/support/Check.h"
#include "quarel/engine/memory/ProgramText.h"
#include "quarel/files/AwlReader.h"
#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderCodes.h"

#include <cstdint>
#include <memory>
#include <string_view>

using namespace quarel;
using ladder::LadderClassifier;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto program = std::make_unique<engine::ProgramText>();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    files::AwlReader::ReadAwlText(text, (data[0] & 2) != 0, *program);

    // The pattern tests read rows ahead of and behind the one they are given: past both ends too.
    for (int h = -1; h <= program->UsedRows(); ++h) {
        const engine::LineView line = program->RawRow(h);
        const int code = LadderClassifier::PrefixCode(line);
        FUZZ_CHECK(code >= 0 && code <= ladder::codes::Ctud);
        FUZZ_CHECK(code == 0 || (line[0] != '\0' && line[0] != ' '));

        const int move = LadderClassifier::MergingMove(code);
        FUZZ_CHECK(move == 0 || ladder::codes::Moves.Holds(move));
        if (LadderClassifier::IsMergedWithMove(*program, h))
            FUZZ_CHECK(h > 0 && move != 0 && LadderClassifier::PrefixCode(program->RawRow(h - 1)) == move);

        // SR and RS both open with NOT; their second lines differ.
        const bool sr = LadderClassifier::IsSrPattern(*program, h);
        const bool rs = LadderClassifier::IsRsPattern(*program, h);
        FUZZ_CHECK(!(sr && rs));
        if (sr || rs)
            FUZZ_CHECK(code == ladder::codes::Not);
        if (LadderClassifier::IsNegatedSubtraction(*program, h))
            FUZZ_CHECK(h >= 2);
    }
    return 0;
}
