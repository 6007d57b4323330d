// Program text through the ladder viewer: an AWL file read as Load Program reads it, then one
// paint of the ladder window (every line classified, laid out on its network's grid and drawn),
// with program status on or off over the PLC's memory.
//
// Input: one byte of choices (bit 0 program status, bit 1 the V3.1 reformat; the byte also
// fills the memory the live operands show), then the file's text.

#include "fuzz/support/Check.h"
#include "quarel/engine/PlcState.h"
#include "quarel/files/AwlReader.h"
#include "quarel/ladder/LadderPaintPass.h"

#include <cstdint>
#include <memory>
#include <string_view>

using namespace quarel;

namespace {

// Takes every draw as the window's canvas would, reading each text whole.
class TouchingCanvas : public ladder::LadderCanvas {
public:
    void Line(int, int, int, int) override { ++draws_; }
    void Box(int left, int top, int right, int bottom) override { draws_ += left + top + right + bottom; }
    void Text(int, int, ladder::TextAlignment, std::string_view text, platform::Colour) override
    {
        for (const char c : text)
            draws_ += static_cast<unsigned char>(c);
    }
    void Arc(int, int, int, int, int, int, int, int) override { ++draws_; }
    void PowerFlowSquare(int, int, int, int) override { ++draws_; }

private:
    unsigned draws_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static const auto plc = std::make_unique<engine::PlcState>();
    const int choices = data[0];
    for (const engine::Area area : { engine::Area::I, engine::Area::Q, engine::Area::M, engine::Area::V })
        for (int i = 0; i < 64; ++i)
            plc->Memory.SetCell(area, i, (i * choices) & 0xFF);
    plc->PlcRunFlag = choices & 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    files::AwlReader::ReadAwlText(text, (choices & 2) != 0, plc->Program);

    TouchingCanvas canvas;
    ladder::LadderPaintPass pass(canvas, *plc, (choices & 1) != 0);
    pass.Run();
    FUZZ_CHECK(pass.CursorY() >= 10);
    return 0;
}
