// Program text through the ladder viewer's classification and layout only: an AWL file read as
// Load Program reads it, every line given its ladder code and placed on its network's grid, and
// every cell handed to its painter on a canvas that draws nothing, without program status. The
// ladder target draws what this one lays out; this one tries many more programs a second.
//
// Input: the ladder target's (one byte of choices, bit 1 the V3.1 reformat, the other bits
// unused here; then the file's text), so the two share their inputs.

#include "fuzz/support/Check.h"
#include "quarel/engine/PlcState.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/window/core/AwlReader.h"

#include <cstdint>
#include <memory>
#include <string_view>

using namespace quarel;

namespace {

class BlankCanvas : public ladder::LadderCanvas {
public:
    void Line(int, int, int, int) override { }
    void Box(int, int, int, int) override { }
    void Text(int, int, ladder::TextAlignment, std::string_view, platform::Colour) override { }
    void Arc(int, int, int, int, int, int, int, int) override { }
    void PowerFlowSquare(int, int, int, int) override { }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto plc = std::make_unique<engine::PlcState>();
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    window::AwlReader::ReadAwlText(text, (data[0] & 2) != 0, plc->Program);

    BlankCanvas canvas;
    ladder::LadderPaintPass pass(canvas, *plc, false);
    pass.Run();
    FUZZ_CHECK(pass.CursorY() >= 10);
    return 0;
}
