#pragma once
// One paint of the whole program: walks every program line, draws block and network headings
// and declaration blocks as text, gives each line its ladder code and lays it out on the
// network's grid with the wires the placement implies. When a network (or a rung of it) ends,
// it is drawn, wires first and then every occupied cell through its painter, if the circuit
// check finds that it shows what the PLC runs; otherwise "No valido" stands in its place.
// Nothing outlives the pass but the verdicts it is given to keep: the next paint reads the
// program again.

#include "quarel/engine/PlcState.h"
#include "quarel/ladder/LadderCanvas.h"
#include "quarel/ladder/LadderGrid.h"
#include "quarel/ladder/LadderLayoutValues.h"
#include "quarel/ladder/LadderRung.h"
#include "quarel/ladder/LadderVerdicts.h"

#include <array>
#include <functional>
#include <vector>

namespace quarel::ladder {

class LadderPaintPass {
public:
    static constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
    static constexpr platform::Colour Green = platform::Rgb(0, 128, 0);

    // With `verdicts`, the check's verdicts are read from there while the program text is
    // unchanged and kept there when given; without, each drawing is checked.
    LadderPaintPass(LadderCanvas& canvas, const engine::PlcState& plc, bool programStatus,
        LadderVerdicts* verdicts = nullptr);

    // Lays out and draws the whole program. With the check on, the layout of each drawing is
    // planned first, once for each text when the verdicts are kept: as before, unless that is
    // refused and going on below its outputs draws it true.
    void Run();

    // Called for each network or rung as it ends, before it is drawn or refused, with whether
    // it is drawn and its top (for tests and tools).
    std::function<void(const LadderRung& rung, bool drawn, int top)> OnNetwork;
    // Off, every drawing stands but those after a jump, whatever its circuit (for tests).
    bool CheckCircuits = true;

    int CursorY() const { return cursorY_; }
    const LadderLayoutValues& Values() const { return values_; }

private:
    enum class Outcome { None, Ald, Old, Counter, Call, Sr, Rs };
    enum class Layouts { AsBefore, BelowOutputs, AsPlanned };

    void Plan();
    // The pass over every line.
    void Walk();
    static constexpr int Depth = LadderLayoutValues::StackDepth;
    using Stack = std::array<int, Depth>;

    // The pass over line h; gives the last line it consumed.
    int PaintLine(int h);
    // The layout rules for line h; false when a rule ended the line. May move h past a pattern.
    bool Layout(int& h, int code, bool merged);
    void LayOutLd(int h, int code);
    void LayOutA(int h, int code);
    void LayOutO(int h, int code);
    void LayOutOutput(int h, int code, bool merged);
    void LayOutNot(int h, int code);
    void LayOutOld();
    // Draws or refuses the network that ends on line `last`.
    void DrawNetwork(int last);
    // Draws what was placed since the last drawing, before another one begins.
    void DrawPending(int h);
    bool Draws();
    // A new drawing begins on line h: the layout starts over on an empty grid.
    void ResetNetwork(int h, bool afterHeading);
    // An LD group line right after a coil or box begins the next rung, placed as a heading would
    // place it but with no heading drawn, unless what it opens is later joined to the logic
    // before it (an ALD, OLD or counter that reaches below it).
    bool OpensRung(int h) const;
    bool JoinsLogicBefore(int h) const;
    void BeginRung(int h);
    // An LD block that the logic before joins back, or LPS branches, right after a coil or a box:
    // the rung goes on from the node the output reads, on a row of its own below the output.
    bool GoesOnBelowOutput(int h) const;
    void GoOnBelowOutput();
    // The current line is an LD contact right after a jump: a network that cannot be drawn.
    bool RefusedAfterJump() const;
    void Heading(int h, platform::Colour colour);

    engine::LineView Row(int h) const { return plc_.Program.RawRow(h); }
    void Place(int code, int line);
    void Advance(int h);
    void Down();
    void Right();
    void PushBranch();
    void PopBranch();
    void VWire(int column, int rowA, int rowB);
    void HWire(int row, int columnA, int columnB);

    LadderCanvas& canvas_;
    const engine::PlcState& plc_;
    bool programStatus_;
    LadderVerdicts* verdicts_;
    LadderVerdicts ownVerdicts_;

    // The drawing being laid out; its grid is the network's grid.
    LadderRung rung_;
    LadderGrid& grid_ = rung_.Grid;
    LadderLayoutValues values_;
    // Drawings ended so far in this paint.
    int drawings_ = 0;
    int cursorY_ = 10;
    int currentCode_ = 0;
    int previousCode_ = 0;

    // The grid cell the next element goes to.
    int cursorColumn_ = 0;
    int cursorRow_ = 0;
    // The open branches, the innermost at index 0: the column each starts in and has reached,
    // and the first and last row it uses.
    Stack branchStartColumns_ {};
    Stack branchEndColumns_ {};
    Stack branchTopRows_ {};
    Stack branchBottomRows_ {};
    // 0 until the network's first LD; the look-ahead of a later LD counts the LDs it passes.
    int lookAheadDepth_ = 0;
    // The last program row that is not empty.
    int lastUsedRow_ = 0;
    Outcome outcome_ = Outcome::None;
    bool ldSeen_ = false;
    int lowestBranchRow_ = 0;
    // The row of the last LPS, where LRD and LPP hang their wire.
    int lpsRow_ = 0;
    int subtractPatternFlag_ = 0;
    // A NETWORK heading has been met in the current block.
    bool headed_ = false;
    // The line before placed a coil or box.
    bool afterOutput_ = false;
    // Something has been placed since the last drawing.
    bool placed_ = false;
    // The row of the last box placed: a contact that goes on below it hangs from its enable.
    int boxRow_ = 0;
    // The line at which the rung went on below an output.
    int wentOnBelowLine_ = -1;
    Layouts layouts_ = Layouts::AsBefore;
    // The drawing being laid out goes on below its outputs.
    bool goOnBelow_ = false;
    // It has a line that may go on below an output; and so for each drawing ended.
    bool belowOutputs_ = false;
    std::vector<bool> belowOutputsIn_;
};

} // namespace quarel::ladder
