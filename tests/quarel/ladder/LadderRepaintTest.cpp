// Repaints from the middle of a program, as the window makes them five times a second with
// program status on: what they draw in view, pixel for pixel with the window's fonts, and what
// they keep.
#include "LadderTestSupport.h"

#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "quarel/ladder/window/DcLadderCanvas.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace laddertest {
namespace {

namespace fs = std::filesystem;

struct Program {
    std::string Name;
    std::vector<std::string> Lines;
};

// The AWL files of a folder, each copied into a folder of the test's own and read as the loader
// reads it: line ends dropped, empty lines left out.
std::vector<Program> ProgramsIn(const fs::path& folder)
{
    const fs::path copies = fs::path(::testing::TempDir())
        / ("repaint-" + std::to_string(::getpid()) + "-" + folder.filename().string());
    fs::create_directories(copies);
    std::vector<Program> programs;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".awl")
            continue;
        const fs::path copy = copies / entry.path().filename();
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
        std::ifstream file(copy);
        Program program { entry.path().filename().string(), {} };
        for (std::string line; std::getline(file, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                program.Lines.push_back(line);
        }
        programs.push_back(std::move(program));
    }
    fs::remove_all(copies);
    std::sort(
        programs.begin(), programs.end(), [](const Program& a, const Program& b) { return a.Name < b.Name; });
    return programs;
}

// The examples, the pictures' programs (CALL boxes with parameters among them) and every network
// of the layout's shape tables, one after another under headings of their own.
std::vector<Program> GatheredPrograms()
{
    std::vector<Program> programs = ProgramsIn(WB_EXAMPLES);
    for (Program& p : ProgramsIn(WB_LADDER_PICTURES))
        programs.push_back(std::move(p));
    // In programs of a few networks each: a whole picture of them all would be tall.
    const std::vector<std::vector<std::string>> networks = LayoutShapeNetworks();
    for (std::size_t first = 0; first < networks.size(); first += 16) {
        Program shapes { "the shape tables from network " + std::to_string(first + 1), {} };
        for (std::size_t n = first; n < std::min(first + 16, networks.size()); ++n) {
            shapes.Lines.push_back("NETWORK " + std::to_string(n + 1));
            for (const std::string& line : networks[n])
                shapes.Lines.push_back(enginetest::Row(line));
        }
        programs.push_back(std::move(shapes));
    }
    return programs;
}

constexpr int Width = 1100;

// The rows from `top` on, as many as the image holds, as the ladder window paints them with
// program status on: with its fonts, 10 pixels right of the left edge as it first stands. With a
// view, only what meets the image is drawn. Gives where the drawing ends.
int Paint(platform::Image& image, const PlcState& s, LadderVerdicts& verdicts, int top, bool view)
{
    platform::Dc dc(image);
    DcLadderCanvas canvas(dc, -10, top);
    LadderPaintPass pass(canvas, s, true, &verdicts);
    if (view) {
        pass.ViewTop = top;
        pass.ViewBottom = top + image.Height();
    }
    pass.Run();
    return pass.CursorY() + pass.Values().CallExtraHeight;
}

// Where the view differs from the rows of the whole picture it shows: how many pixels, and the
// first of them.
std::string Difference(const platform::Image& view, const platform::Image& whole, int top)
{
    const std::size_t width = static_cast<std::size_t>(view.Width());
    int count = 0;
    std::string first;
    for (int y = 0; y < view.Height(); ++y) {
        const auto seen = view.Words().subspan(width * static_cast<std::size_t>(y), width);
        const auto drawn = whole.Words().subspan(width * static_cast<std::size_t>(top + y), width);
        if (std::equal(seen.begin(), seen.end(), drawn.begin()))
            continue;
        for (std::size_t x = 0; x < width; ++x)
            if (seen[x] != drawn[x] && count++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(top + y) + ")";
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

// The programs are shared out among so many parts, which run side by side.
constexpr int Parts = 4;

class ARepaintFromTheMiddleDrawsWhatAWholePaintDraws : public ::testing::TestWithParam<int> { };

// Wherever the view stands, a repaint draws what a paint of the whole program draws there: a
// network is drawn whenever anything it draws reaches into the view, a CALL's parameter rows
// below its rung too, and a repaint that starts at a heading below the view's top draws what
// the networks above it reach down into the view. It keeps no more than the first paint kept.
TEST_P(ARepaintFromTheMiddleDrawsWhatAWholePaintDraws, Part)
{
    constexpr int ViewHeight = 90;
    auto state = std::make_unique<PlcState>();
    PlcState& s = *state;
    const std::vector<Program> programs = GatheredPrograms();
    for (std::size_t k = static_cast<std::size_t>(GetParam()); k < programs.size(); k += Parts) {
        const Program& program = programs[k];
        s.Program.Clear();
        for (std::size_t row = 0; row < program.Lines.size(); ++row)
            s.Program.SetLine(static_cast<int>(row), program.Lines[row]);
        s.Program.SetLine(static_cast<int>(program.Lines.size()), "***");
        // The window's first paint, at the top, keeps what its repaints read.
        LadderVerdicts kept;
        platform::Image view(Width, ViewHeight, platform::White);
        const platform::Image blank = view;
        const int foot = Paint(view, s, kept, 0, true);
        const std::size_t starts = kept.StartsKept();
        LadderVerdicts fresh;
        platform::Image whole(Width, foot + ViewHeight, platform::White);
        ASSERT_EQ(Paint(whole, s, fresh, 0, false), foot) << program.Name;
        int faults = 0;
        for (int top = 0; top < foot && faults < 5; top += 4) {
            // One view whitened again for each paint: a new picture each time costs more than
            // the paint.
            std::copy(blank.Words().begin(), blank.Words().end(), view.Words().begin());
            EXPECT_EQ(Paint(view, s, kept, top, true), foot) << program.Name;
            const std::string difference = Difference(view, whole, top);
            if (difference.empty())
                continue;
            ++faults;
            ADD_FAILURE() << program.Name << ", view from y = " << top << ": " << difference;
        }
        EXPECT_EQ(kept.StartsKept(), starts) << program.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    LadderRepaint, ARepaintFromTheMiddleDrawsWhatAWholePaintDraws, ::testing::Range(0, Parts));

} // namespace
} // namespace laddertest
