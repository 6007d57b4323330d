// One paint of the ladder window with program status on: every program line classified and laid
// out and every network drawn, as timer 4 asks five times a second. The window keeps the
// circuit check's verdicts while the text is unchanged, with each network's height and text
// rows, so a repaint reads them; the first paint after a change of the text checks every network
// as well. Texts are measured with the window's fonts, as its canvas measures them: a paint makes
// a canvas afresh that draws nothing but measures through the window's, a repaint with the sizes
// the window keeps from paint to paint, a first paint with none known.
//
// Programs: N networks of contacts, coils, a timer, moves, arithmetic and a compare; programs
// of about 1,000 and 8,000 lines of either kind, networks under headings or chains typed
// without them (LD, LD, = repeated, each leaving a level on the stack); the examples; and
// networks hard on the check: 18 contacts in series and then 18 or 20 rows of two contacts in
// parallel to them (the rows' second contacts on inputs of their own), 150 networks of 12 such
// rows, 1,000 contacts in series (on V bits, each its own), 8,000 lines of distinct copies of
// the 18-row network, and the same network with the series written after the rows, whose
// diagrams grow past the check's budget, alone and as 8,000 lines of distinct copies; 40
// rows of 39 contacts in parallel, which fill the grid; and programs that try the budget of a
// network: one rung of 20 rows, then the series, padded with comment lines to 1,030 lines so that
// its lines earn the largest budget, a network of 40 rungs of 18 rows, then the series, a network
// of 6 such padded rungs, and 7 networks of one padded rung each (about 7,200 lines); and
// networks the budget must draw: a selector of nine pairs in parallel ANDed with their first
// inputs again (37 lines), 800 seven-line rungs typed without headings, 1,500 rungs of a
// contact and a coil in one network, a network of 40 rungs that are selectors of eight pairs, and
// one of 40 to 60 rungs of eight pairs ANDed with their 16 inputs in parallel (41 lines each).
// Networks hard on the labels' placing: 8, 20 or 39 compares of double words against constants of
// ten characters or more, each joined in parallel to those before, every constant taking a text
// row; 20 word compares against a 16-digit binary mask into a move; ten networks of four such
// double-word compares; and StatusRepaintScrolled, a repaint of 150 networks (of the mix above,
// or of four such compares) scrolled to the middle of the drawing, which draws the networks in
// view only. Programs dense in long constants, each its own: 100 networks of 16 double-word
// compares in parallel against constants of ten digits, 40 networks of ten against 32-digit
// masks, 150 networks of four compares of each size, one network of eight word compares in
// series against masks, and one of 39 rows in parallel of six long-constant compares in series.
//
// heap_MB is the most memory the paint held beyond what the program itself takes. The check keeps
// its diagrams' tables from paint to paint, so they count where a benchmark first grows them.
// refused is how many drawings the first paint refused.
//
// FirstPaintInAFreshProcess measures what the others cannot: the first paint in a process that
// has painted nothing before, whose heap has yet to grow and whose pages are touched for the
// first time. Each iteration starts this program afresh, which makes the toolkit's application,
// loads the program and the fonts, paints it once, as the window paints a program just loaded:
// through a view of the window's height at the top of the drawing, the networks below it laid out
// for their heights alone. It says how much CPU time that paint took (the figure the benchmark
// gives), how long it took (wall_ms) and how many pages it faulted in; max_ms and median_ms are
// the most and the median CPU time of them.
#include "base/TextLines.h"
#include "platform/drawing/Dc.h"
#include "platform/windows/App.h"
#include "quarel/ladder/LadderPaintPass.h"
#include "quarel/ladder/LadderVerdicts.h"
#include "quarel/ladder/window/DcLadderCanvas.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <memory>
#include <new>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

// Every allocation is counted, so a benchmark can give the most memory its paint held.
namespace {
std::atomic<long long> heapNow { 0 };
std::atomic<long long> heapPeak { 0 };

void* Counted(void* p)
{
    if (!p)
        throw std::bad_alloc();
    const long long now = heapNow += static_cast<long long>(malloc_usable_size(p));
    long long peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) { }
    return p;
}
} // namespace

void* operator new(std::size_t size)
{
    return Counted(std::malloc(size == 0 ? 1 : size));
}

void operator delete(void* p) noexcept
{
    if (p)
        heapNow -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

using namespace quarel;

namespace {

// The height of the window's view in the benchmarks that paint through one: the bench's window
// surface, a window opened tall.
constexpr int WindowHeight = 700;

// Draws nothing, but measures texts as the window does: through the window's canvas on an image
// of one pixel, with its fonts. A paint makes one afresh, as the window makes its canvas; the
// window's repaints measure with the fonts it keeps from paint to paint (`kept`), a first paint
// after a load with fonts that have measured nothing yet.
class FontCanvas : public ladder::LadderCanvas {
public:
    explicit FontCanvas(ladder::LadderFonts* kept = nullptr)
        : dc_(image_)
        , fonts_(dc_, 0, 0, kept)
    {
    }
    long long Calls = 0;
    void Line(int, int, int, int) override { ++Calls; }
    void Box(int, int, int, int) override { ++Calls; }
    void Text(int, int, ladder::TextAlignment, std::string_view, platform::Colour) override { ++Calls; }
    void Arc(int, int, int, int, int, int, int, int) override { ++Calls; }
    void PowerFlowSquare(int, int, int, int) override { ++Calls; }
    ladder::LadderTextSize Measure(std::string_view text) const override { return fonts_.Measure(text); }
    ladder::LadderTextSize MeasureSmall(std::string_view text) const override
    {
        return fonts_.MeasureSmall(text);
    }

private:
    platform::Image image_ { 1, 1 };
    platform::Dc dc_;
    ladder::DcLadderCanvas fonts_;
};

std::unique_ptr<engine::PlcState> Running(std::unique_ptr<engine::PlcState> state)
{
    state->PlcRunFlag = 1;
    state->InputSwitchImage.Set(0, 0, 1);
    return state;
}

constexpr const char* const Network[]
    = { "LD     I0.0", "O      Q0.0", "AN     I0.1", "=      Q0.0", "TON    T37, +50", "LDW>=  T37, +30",
          "MOVW   VW10, VW12", "+I     +5, VW12", "LD     SM0.0", "INCW   VW16", "=      M0.1" };

// Networks of the mix above, stopping before the given number of lines.
std::unique_ptr<engine::PlcState> Networks(int networks, int maxLines = 8190)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    for (int n = 0; n < networks && row + 13 < maxLines; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        for (const char* line : Network)
            state->Program.SetLine(row++, line);
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// Chains typed without headings, each leaving its first contact on the stack.
std::unique_ptr<engine::PlcState> Chains(int lines)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    while (row + 3 < lines) {
        state->Program.SetLine(row++, "LD     I0.0");
        state->Program.SetLine(row++, "LD     I0.1");
        state->Program.SetLine(row++, "=      Q0.2");
    }
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

std::string Input(int bit)
{
    return "I" + std::to_string(bit / 8) + "." + std::to_string(bit % 8);
}

void Add(engine::PlcState& state, int& row, const std::string& mnemonic, const std::string& operand = {})
{
    std::string line = mnemonic;
    line.resize(7, ' ');
    state.Program.SetLine(row++, line + operand);
}

// 18 contacts in series, then rows of a contact on one of them and one on an input of its own
// in parallel to all before. With `seriesLast` the series comes after the rows, so that no
// order of the lines keeps the diagrams small. Inputs from `first` on; `comments` comment lines
// between the rows and the series.
void HardNetwork(
    engine::PlcState& state, int& row, int rows, bool seriesLast, int first = 0, int comments = 0)
{
    constexpr int Series = 18;
    auto series = [&](bool load) {
        for (int k = 0; k < Series; ++k)
            Add(state, row, k == 0 && load ? "LD" : "A", Input(first + k));
    };
    if (!seriesLast)
        series(true);
    for (int k = 0; k < rows; ++k) {
        Add(state, row, "LD", Input(first + k % Series));
        Add(state, row, "A", Input(first + Series + k));
        if (k > 0 || !seriesLast)
            Add(state, row, "OLD");
    }
    for (int k = 0; k < comments; ++k)
        state.Program.SetLine(row++, "// the rows above, in parallel");
    if (seriesLast)
        series(false);
    Add(state, row, "=", "Q0.0");
}

// Lines of a rung past any budget: 20 rows, then the series, with enough comment lines that the
// rung's 1,030 lines earn it the most the check ever gives.
constexpr int CappedRungLines = 1030;

void CappedRung(engine::PlcState& state, int& row, int first)
{
    HardNetwork(state, row, 20, true, first, CappedRungLines - (3 * 20 - 1 + 18 + 1));
}

// Networks under headings, each of `rungs` rungs of the given kind (a capped rung, or the 18-row
// network with the series last), as many as `networks` or as fit before `maxLines`; each rung
// reads other inputs than the one before.
std::unique_ptr<engine::PlcState> RungsInNetworks(bool capped, int rungs, int networks, int maxLines = 8190)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    const int length = rungs * (capped ? CappedRungLines : 3 * 18 + 20);
    for (int n = 0, copy = 0; n < networks && row + length + 2 < maxLines; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        for (int r = 0; r < rungs; ++r, ++copy) {
            if (capped)
                CappedRung(*state, row, copy % 50);
            else
                HardNetwork(*state, row, 18, true, copy % 50);
        }
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// Networks of the hard kind under headings, as many as `networks` or as fit before `maxLines`;
// each copy reads other inputs, so no two are alike.
std::unique_ptr<engine::PlcState> HardNetworks(int rows, bool seriesLast, int networks, int maxLines = 8190)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    const int length = 3 * rows + 20;
    for (int n = 0; n < networks && row + length + 2 < maxLines; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        HardNetwork(*state, row, rows, seriesLast, n % 50);
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

std::unique_ptr<engine::PlcState> LongSeries(int contacts)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "Network 1");
    for (int k = 0; k < contacts; ++k)
        Add(*state, row, k == 0 ? "LD" : "A", "V" + std::to_string(k / 8) + "." + std::to_string(k % 8));
    Add(*state, row, "=", "Q0.0");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// A network that fills the grid: 40 rows of 39 contacts in parallel.
std::unique_ptr<engine::PlcState> FullGrid()
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "Network 1");
    for (int r = 0; r < 40; ++r) {
        for (int k = 0; k < 39; ++k)
            Add(*state, row, k == 0 ? "LD" : "A", Input((r + k) % 128));
        if (r > 0)
            Add(*state, row, "OLD");
    }
    Add(*state, row, "=", "Q0.0");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// Pairs of contacts in parallel, then the first contact of each pair again in parallel (with
// `bothInputs`, then the second contact of each pair too), ANDed with them, and a coil; inputs
// from `first` on.
void Selector(engine::PlcState& state, int& row, int pairs, int first, int coil, bool bothInputs = false)
{
    for (int k = 0; k < pairs; ++k) {
        Add(state, row, "LD", Input(first + 2 * k));
        Add(state, row, "A", Input(first + 2 * k + 1));
        if (k > 0)
            Add(state, row, "OLD");
    }
    for (int k = 0; k < (bothInputs ? 2 * pairs : pairs); ++k)
        Add(state, row, k == 0 ? "LD" : "O", Input(first + 2 * (k % pairs) + k / pairs));
    Add(state, row, "ALD");
    Add(state, row, "=", "Q" + std::to_string(coil / 8 % 16) + "." + std::to_string(coil % 8));
}

// A network of `rungs` selectors of `pairs` pairs, each on other inputs than the one before.
std::unique_ptr<engine::PlcState> Selectors(int rungs, int pairs, bool bothInputs = false)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "Network 1");
    for (int r = 0; r < rungs; ++r)
        Selector(*state, row, pairs, 2 * pairs * r % 112, r, bothInputs);
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// Compares joined in parallel, each of its own word or double word against a long constant:
// double words against constants of ten characters or more into a coil, or words against a
// 16-digit binary mask into a move.
void Compares(engine::PlcState& state, int& row, int compares, bool words)
{
    static const char* const Relations[] = { ">=", "<", "<=", ">", "=", "<>" };
    static const char* const Constants[]
        = { "+100000000", "-2147483648", "+2147483647", "-1000000000", "+1234567890", "-123456789" };
    for (int k = 0; k < compares; ++k) {
        const std::string mnemonic
            = std::string(k == 0 ? "LD" : "O") + (words ? "W" : "D") + Relations[k % 6];
        const std::string operand = words ? "VW" + std::to_string(2 * k) : "VD" + std::to_string(4 * k);
        Add(state, row, mnemonic, operand + ", " + (words ? "2#1010101010101010" : Constants[k % 6]));
    }
    if (words)
        Add(state, row, "MOVW", "+1, VW0");
    else
        Add(state, row, "=", "Q0.0");
}

// Networks under headings, each of `compares` compares in parallel.
std::unique_ptr<engine::PlcState> CompareNetworks(int networks, int compares, bool words)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    for (int n = 0; n < networks; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        Compares(*state, row, compares, words);
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// `networks` networks under headings in the main block, each of the lines `network` adds.
std::unique_ptr<engine::PlcState> HeadedNetworks(
    int networks, const std::function<void(engine::PlcState&, int& row, int network)>& network)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "ORGANIZATION_BLOCK MAIN:OB1");
    for (int n = 0; n < networks; ++n) {
        state->Program.SetLine(row++, "Network " + std::to_string(n + 1));
        network(*state, row, n);
        Add(*state, row, "=", "Q" + std::to_string(n / 8 % 16) + "." + std::to_string(n % 8));
    }
    state->Program.SetLine(row++, "END_ORGANIZATION_BLOCK");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// Programs dense in long constants, each constant its own: `networks` networks of `compares`
// double-word compares in parallel against constants of ten digits and a sign or none, or against
// 32-digit binary masks, into a coil.
std::unique_ptr<engine::PlcState> DistinctConstants(int networks, int compares, bool masks)
{
    return HeadedNetworks(networks, [&](engine::PlcState& state, int& row, int n) {
        for (int c = 0; c < compares; ++c) {
            const int k = n * compares + c;
            const unsigned bits = 0x9E3779B9u * static_cast<unsigned>(k + 1);
            std::string constant;
            if (masks) {
                constant = "2#";
                for (int b = 31; b >= 0; --b)
                    constant += (bits >> b & 1) ? '1' : '0';
            } else {
                constant = (k % 3 == 0          ? "-"
                                   : k % 3 == 1 ? "+"
                                                : "")
                    + std::to_string(1000000000 + static_cast<int>(bits % 1000000000u));
            }
            Add(state, row, (c == 0 ? "LDD" : "OD") + std::string(c % 2 ? "<" : ">="),
                "VD" + std::to_string(4 * (c % 64)) + ", " + constant);
        }
    });
}

// Networks of four compares of each size, two in parallel and two in series after them, against
// a word's mask, a long double word, a real and a byte, into a coil.
std::unique_ptr<engine::PlcState> MixedCompares(int networks)
{
    return HeadedNetworks(networks, [](engine::PlcState& state, int& row, int n) {
        const std::string v = std::to_string(4 * (n % 64));
        Add(state, row, "LDW>=", "VW" + v + ", 2#" + std::string(8, '1') + std::string(8, '0'));
        Add(state, row, "OD<", "VD" + v + ", +" + std::to_string(2000000000 + n));
        Add(state, row, "AR>", "VD" + v + ", +1.234568E+10");
        Add(state, row, "AB<>", "VB" + v + ", 16#FF");
    });
}

// One network of the lines `body` adds, into a coil.
std::unique_ptr<engine::PlcState> OneNetwork(const std::function<void(engine::PlcState&, int& row)>& body)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "Network 1");
    body(*state, row);
    Add(*state, row, "=", "Q0.0");
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// One network: `compares` word compares in series against 16-digit masks, or `rows` rows in
// parallel of six double-word compares in series against long constants.
std::unique_ptr<engine::PlcState> MasksInSeries(int compares)
{
    return OneNetwork([&](engine::PlcState& state, int& row) {
        for (int k = 0; k < compares; ++k)
            Add(state, row, k == 0 ? "LDW>=" : "AW<",
                "VW" + std::to_string(2 * k) + ", 2#" + std::string(k + 1, '1')
                    + std::string(15 - k % 16, '0'));
    });
}

std::unique_ptr<engine::PlcState> RowsOfCompares(int rows)
{
    return OneNetwork([&](engine::PlcState& state, int& row) {
        for (int r = 0; r < rows; ++r) {
            for (int k = 0; k < 6; ++k)
                Add(state, row, k == 0 ? "LDD>=" : "AD<",
                    "VD" + std::to_string(4 * k) + ", " + (k % 2 ? "-" : "+")
                        + std::to_string(2147483000 - 97 * (6 * r + k)));
            if (r > 0)
                Add(state, row, "OLD");
        }
    });
}

// Rungs of seven lines typed without headings: a motor held on, stopped, and enabled from
// either of two inputs.
std::unique_ptr<engine::PlcState> SevenLineRungs(int rungs)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    for (int r = 0; r < rungs; ++r) {
        const int in = 3 * r % 120;
        const std::string out = "Q" + std::to_string(r / 8 % 16) + "." + std::to_string(r % 8);
        Add(*state, row, "LD", Input(in));
        Add(*state, row, "O", out);
        Add(*state, row, "AN", Input(in + 1));
        Add(*state, row, "LD", Input(in + 2));
        Add(*state, row, "O", Input(in + 3));
        Add(*state, row, "ALD");
        Add(*state, row, "=", out);
    }
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

// A network of rungs of one contact and one coil.
std::unique_ptr<engine::PlcState> ContactRungs(int rungs)
{
    auto state = std::make_unique<engine::PlcState>();
    int row = 0;
    state->Program.SetLine(row++, "Network 1");
    for (int r = 0; r < rungs; ++r) {
        Add(*state, row, "LD", Input(r % 64));
        Add(*state, row, "=", "Q" + std::to_string(r / 8 % 8) + "." + std::to_string(r % 8));
    }
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

std::unique_ptr<engine::PlcState> Example(const char* name)
{
    auto state = std::make_unique<engine::PlcState>();
    std::ifstream file(std::string(WB_EXAMPLES) + "/" + name + ".awl", std::ios::binary);
    const std::string text { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
    base::TextLines lines(text);
    std::string_view line;
    int row = 0;
    while (lines.Next(line) && row < engine::ProgramText::RowCount - 1) {
        if (!line.empty())
            state->Program.SetLine(row++, line);
    }
    state->Program.SetLine(row, "***");
    return Running(std::move(state));
}

std::unique_ptr<engine::PlcState> Program(int kind, int size)
{
    switch (kind) {
    case 0:
        return Networks(size);
    case 1:
        return Networks(size, size);
    case 2:
        return Chains(size);
    case 3:
        return Example("conveyor");
    case 4:
        return Example("ladder-live");
    case 5:
        return Example("ladder-tour");
    case 6:
        return HardNetworks(size, false, 1);
    case 7:
        return HardNetworks(12, false, 150);
    case 8:
        return LongSeries(size);
    case 9:
        return HardNetworks(18, false, 1000);
    case 10:
        return HardNetworks(18, true, 1);
    case 12:
        return FullGrid();
    case 13:
        return RungsInNetworks(true, 1, 1);
    case 14:
        return RungsInNetworks(false, 40, 1);
    case 15:
        return RungsInNetworks(true, 6, 1);
    case 16:
        return RungsInNetworks(true, 1, 7);
    case 11:
        return HardNetworks(18, true, 1000);
    case 17:
        return Selectors(1, 9);
    case 18:
        return SevenLineRungs(800);
    case 19:
        return ContactRungs(1500);
    case 20:
        return Selectors(40, 8);
    case 21:
        return Selectors(size > 0 ? size : 40, 8, true);
    case 22:
        return CompareNetworks(1, size, false);
    case 23:
        return CompareNetworks(1, 20, true);
    case 24:
        return CompareNetworks(10, 4, false);
    case 25:
        return CompareNetworks(150, 4, false);
    case 26:
        return DistinctConstants(100, 16, false);
    case 27:
        return DistinctConstants(40, 10, true);
    case 28:
        return MixedCompares(150);
    case 29:
        return MasksInSeries(8);
    case 30:
        return RowsOfCompares(39);
    }
    return nullptr;
}

void Label(benchmark::State& bench)
{
    static const char* const Kinds[] = { "networks", "lines under headings", "lines without headings",
        "conveyor", "ladder-live", "ladder-tour", "rows in parallel to 18 contacts",
        "150 networks of 12 rows", "contacts in series", "8,000 lines of 18-row networks",
        "18 rows, then the series", "8,000 lines of rows, then the series", "40 rows of 39 contacts",
        "one rung at the cap", "a network of 40 refused rungs", "a network of 6 capped rungs",
        "7,200 lines of capped rungs", "a selector of nine pairs", "800 seven-line rungs without headings",
        "1,500 one-contact rungs in a network", "a network of 40 rungs of eight-pair selectors",
        "a network of rungs of eight pairs and their 16 inputs", "double-word compares in parallel",
        "20 word compares against a binary mask", "ten networks of four compares",
        "150 networks of four compares", "100 networks of 16 compares, distinct constants",
        "40 networks of 10 compares against masks", "150 networks of four mixed compares",
        "8 word compares in series against masks", "39 rows of 6 long-constant compares" };
    bench.SetLabel(Kinds[bench.range(0)]);
}

void HeapCounter(benchmark::State& bench, long long before)
{
    bench.counters["heap_MB"] = static_cast<double>(heapPeak.load() - before) / (1024.0 * 1024.0);
}

// A repaint: the verdicts of the unchanged text are read.
void LayoutOnly(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    ladder::LadderVerdicts verdicts;
    ladder::LadderFonts fonts;
    {
        FontCanvas canvas(&fonts);
        ladder::LadderPaintPass(canvas, *plc, true, &verdicts).Run();
    }
    const long long before = heapPeak = heapNow.load();
    long long calls = 0;
    for (auto _ : bench) {
        FontCanvas canvas(&fonts);
        ladder::LadderPaintPass(canvas, *plc, true, &verdicts).Run();
        calls += canvas.Calls;
    }
    HeapCounter(bench, before);
    bench.counters["calls"] = static_cast<double>(calls) / static_cast<double>(bench.iterations());
    Label(bench);
}

// The first paint after the text changed: every network checked as well.
void LayoutAndCheck(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    const long long before = heapPeak = heapNow.load();
    long long refused = 0;
    for (auto _ : bench) {
        FontCanvas canvas;
        ladder::LadderPaintPass pass(canvas, *plc, true);
        refused = 0;
        pass.OnNetwork = [&](const ladder::LadderRung&, bool drawn, int) { refused += drawn ? 0 : 1; };
        pass.Run();
    }
    HeapCounter(bench, before);
    bench.counters["refused"] = static_cast<double>(refused);
    Label(bench);
}

void PaintOnWindowSurface(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    platform::Image surface(900, WindowHeight);
    ladder::LadderVerdicts verdicts;
    for (auto _ : bench) {
        platform::Dc dc(surface);
        ladder::DcLadderCanvas canvas(dc, -10, 0);
        ladder::LadderPaintPass(canvas, *plc, true, &verdicts).Run();
    }
    Label(bench);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (const int networks : { 10, 100, 600 })
        b->Args({ 0, networks });
    for (const int kind : { 1, 2 })
        for (const int lines : { 1000, 8000 })
            b->Args({ kind, lines });
    for (const int example : { 3, 4, 5 })
        b->Args({ example, 0 });
    for (const int rows : { 18, 20 })
        b->Args({ 6, rows });
    b->Args({ 7, 0 });
    b->Args({ 8, 1000 });
    for (const int kind : { 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20 })
        b->Args({ kind, 0 });
    for (const int rungs : { 40, 45, 50, 60 })
        b->Args({ 21, rungs });
    for (const int compares : { 8, 20, 39 })
        b->Args({ 22, compares });
    for (const int kind : { 23, 24, 26, 27, 28, 29, 30 })
        b->Args({ kind, 0 });
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(LayoutOnly)->Apply(Sizes);
BENCHMARK(LayoutAndCheck)->Apply(Sizes);
BENCHMARK(PaintOnWindowSurface)->Apply(Sizes);

// A repaint with program status of a program of 150 networks scrolled to the middle of its
// drawing, through a view as tall as the bench's window surface.
void StatusRepaintScrolled(benchmark::State& bench)
{
    const auto plc = Program(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    ladder::LadderVerdicts verdicts;
    ladder::LadderFonts fonts;
    int foot = 0;
    {
        FontCanvas canvas(&fonts);
        ladder::LadderPaintPass pass(canvas, *plc, true, &verdicts);
        pass.Run();
        foot = pass.CursorY();
    }
    const int top = foot / 2 - WindowHeight / 2;
    long long calls = 0;
    for (auto _ : bench) {
        FontCanvas canvas(&fonts);
        ladder::LadderPaintPass pass(canvas, *plc, true, &verdicts);
        pass.ViewTop = top;
        pass.ViewBottom = top + WindowHeight;
        pass.Run();
        calls += canvas.Calls;
    }
    bench.counters["calls"] = static_cast<double>(calls) / static_cast<double>(bench.iterations());
    Label(bench);
}

BENCHMARK(StatusRepaintScrolled)->Args({ 0, 150 })->Args({ 25, 0 })->Unit(benchmark::kMillisecond);

constexpr std::string_view FirstPaintFlag = "--first-paint";

// In the child: the first paint of the program, as the window paints it after a load, and the
// pages the process faulted in meanwhile; printed as "nanoseconds faults".
int FirstPaint(int& argc, char** argv)
{
    platform::App app(argc, argv, "bench_ladder");
    const auto plc = Program(std::atoi(argv[2]), std::atoi(argv[3]));
    if (!plc)
        return 2;
    // The window's fonts are loaded by the time it paints: the toolkit has drawn its menus.
    FontCanvas().Measure("Network 1");
    ladder::LadderVerdicts verdicts;
    rusage before {};
    rusage after {};
    getrusage(RUSAGE_SELF, &before);
    timespec cpuStart {};
    timespec cpuEnd {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    const auto start = std::chrono::steady_clock::now();
    {
        FontCanvas canvas;
        ladder::LadderPaintPass pass(canvas, *plc, true, &verdicts);
        pass.ViewTop = 0;
        pass.ViewBottom = WindowHeight;
        pass.Run();
    }
    const auto end = std::chrono::steady_clock::now();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    getrusage(RUSAGE_SELF, &after);
    const long long cpu
        = (cpuEnd.tv_sec - cpuStart.tv_sec) * 1000000000LL + (cpuEnd.tv_nsec - cpuStart.tv_nsec);
    std::printf("%lld %lld %ld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()),
        cpu, after.ru_minflt - before.ru_minflt);
    return 0;
}

struct ChildPaint {
    double Seconds = 0;
    double CpuSeconds = 0;
    long Faults = 0;
};

// Starts this program afresh for one first paint; false when it could not say.
bool PaintInAChild(int kind, int size, ChildPaint& paint)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The toolkit's notes on its setting up would be printed once for each child.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string kindText = std::to_string(kind);
    const std::string sizeText = std::to_string(size);
    std::string self = "/proc/self/exe";
    char* const args[] = { self.data(), const_cast<char*>(FirstPaintFlag.data()),
        const_cast<char*>(kindText.c_str()), const_cast<char*>(sizeText.c_str()), nullptr };
    pid_t child = 0;
    const bool started = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, args, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; started && (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    long long nanoseconds = 0;
    long long cpu = 0;
    if (std::sscanf(text.c_str(), "%lld %lld %ld", &nanoseconds, &cpu, &paint.Faults) != 3)
        return false;
    paint.Seconds = static_cast<double>(nanoseconds) * 1e-9;
    paint.CpuSeconds = static_cast<double>(cpu) * 1e-9;
    return true;
}

void FirstPaintInAFreshProcess(benchmark::State& bench)
{
    double most = 0;
    double wall = 0;
    double faults = 0;
    std::vector<double> cpu;
    for (auto _ : bench) {
        ChildPaint paint;
        if (!PaintInAChild(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)), paint)) {
            bench.SkipWithError("the child process gave no figure");
            return;
        }
        bench.SetIterationTime(paint.CpuSeconds);
        most = std::max(most, paint.CpuSeconds);
        cpu.push_back(paint.CpuSeconds);
        wall += paint.Seconds;
        faults += static_cast<double>(paint.Faults);
    }
    std::sort(cpu.begin(), cpu.end());
    bench.counters["max_ms"] = most * 1000.0;
    bench.counters["median_ms"] = (cpu[(cpu.size() - 1) / 2] + cpu[cpu.size() / 2]) * 500.0;
    bench.counters["wall_ms"] = wall * 1000.0 / static_cast<double>(bench.iterations());
    bench.counters["faults"] = faults / static_cast<double>(bench.iterations());
    Label(bench);
}

// The examples, long programs, the networks the budget must draw and those that reach it.
void FirstPaintSizes(benchmark::internal::Benchmark* b)
{
    b->Args({ 0, 100 });
    b->Args({ 2, 8000 });
    for (const int kind : { 3, 4, 5, 10, 12, 13, 14, 15, 17, 18, 19, 20, 23, 24, 26, 27, 28, 29, 30 })
        b->Args({ kind, 0 });
    for (const int rungs : { 40, 45, 50, 60 })
        b->Args({ 21, rungs });
    for (const int compares : { 8, 20, 39 })
        b->Args({ 22, compares });
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(FirstPaintInAFreshProcess)->Apply(FirstPaintSizes)->UseManualTime()->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    // Text needs the toolkit's fonts; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc == 4 && argv[1] == FirstPaintFlag)
        return FirstPaint(argc, argv);
    platform::App app(argc, argv, "bench_ladder");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
