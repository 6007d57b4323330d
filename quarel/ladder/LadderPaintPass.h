#pragma once
// One paint of the whole program: the layout turns the text into drawings, the circuit check
// decides which of them show what the PLC runs, and the pass draws block and network headings
// and declaration blocks as text, each drawing that stands wires first and then every occupied
// cell through its painter, and "No valido" in place of each one refused. Nothing outlives the
// pass but the verdicts it is given to keep, with the height and text rows of each drawing it
// drew: the next paint reads the program again, and draws and places the labels of a drawing
// out of view only where no paint of this text has drawn it before.

#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/LadderVerdicts.h"
#include "quarel/ladder/layout/LadderLayout.h"
#include "quarel/ladder/layout/LadderLayoutValues.h"
#include "quarel/ladder/layout/LadderRung.h"
#include "quarel/ladder/painters/LadderCanvas.h"

#include <functional>
#include <limits>
#include <optional>

namespace quarel::ladder {

class LadderPaintPass : private LadderLayoutListener {
public:
    static constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
    static constexpr platform::Colour Green = platform::Rgb(0, 128, 0);

    // With `verdicts`, the check's verdicts are read from there while the program text is
    // unchanged and kept there when given; without, each drawing is checked.
    LadderPaintPass(LadderCanvas& canvas, const engine::PlcState& plc, bool programStatus,
        LadderVerdicts* verdicts = nullptr);

    // Lays out and draws the whole program. With the check on, the drawings are planned first,
    // once for each text when the verdicts are kept: each laid out straight and checked, and
    // those refused that have an output partway along laid out going on below their outputs
    // and checked again. Once a paint has drawn the whole text, a repaint lays out the networks
    // from the heading at or above the view down to the view's foot.
    void Run();

    // Called for each drawing as it ends, before it is drawn or refused, with whether it is drawn
    // and its top (for tests and tools).
    std::function<void(const LadderRung& rung, bool drawn, int top)> OnNetwork;
    // Off, every drawing stands but those after a jump, whatever its circuit (for tests).
    bool CheckCircuits = true;
    // With the check off, every drawing is laid out this way (for tests).
    LadderRung::Layout UncheckedLayout = LadderRung::Layout::Straight;
    // The part of the drawing in view, in the pass's coordinates (before scrolling), top
    // included and bottom not: nothing is drawn outside it.
    int ViewTop = std::numeric_limits<int>::min();
    int ViewBottom = std::numeric_limits<int>::max();

    int CursorY() const { return cursorY_; }
    const LadderLayoutValues& Values() const { return values_; }

private:
    void Plan();
    void OnHeading(Heading heading, int line) override;
    void OnDrawing(const LadderRung& rung) override;
    // A repaint has laid out down to the foot of the view.
    bool Enough() const override { return !whole_ && cursorY_ >= ViewBottom; }
    bool Draws(const LadderRung& rung);
    void Heading(int h, platform::Colour colour);
    bool InView(int top, int bottom) const { return bottom > ViewTop && top < ViewBottom; }
    // A heading, a drawing or a rung starts below what stands above it and a last CALL's
    // parameters.
    void StartDrawingBelow();

    LadderCanvas& canvas_;
    const engine::PlcState& plc_;
    bool programStatus_;
    LadderVerdicts* verdicts_;
    LadderVerdicts ownVerdicts_;

    LadderLayoutValues values_;
    int cursorY_ = 10;
    // The last CALL box's height beyond one row; the next heading moves down by it.
    int callExtraHeight_ = 0;
    // Below the lowest row anything drawn so far covers.
    int reach_ = 10;
    // The paint lays out the whole text, as no paint of it has before: what it finds is kept.
    bool whole_ = true;
    // The network heading just passed, kept with the drawing after it, and the values the last
    // drawing was handed on with.
    std::optional<LadderVerdicts::Start> start_;
    LadderLayoutValues lastValues_;
    // The header of the routine being drawn, whose L memory its live values read; -1 in the
    // main program.
    int routineRow_ = -1;
};

} // namespace quarel::ladder
