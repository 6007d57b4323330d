#pragma once
// Turns the program text into the ladder's drawings: walks every program line, gives each its
// ladder code and lays it out on its network's grid with the wires the placement implies. A
// drawing is one network, or one rung of it, handed on as it ends; the block, network and
// declaration lines between drawings are handed on as headings. Where an output stands partway
// along a rung, each drawing is laid out in the way it is asked for.

#include "quarel/engine/memory/ProgramText.h"
#include "quarel/ladder/layout/LadderGrid.h"
#include "quarel/ladder/layout/LadderLayoutValues.h"
#include "quarel/ladder/layout/LadderRung.h"
#include "quarel/ladder/text/LadderCodes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace quarel::ladder {

// What the layout hands on, in the order of the text.
class LadderLayoutListener {
public:
    enum class Heading {
        Block, // ORGANIZATION_BLOCK
        Subroutine, // SUBROUTINE_BLOCK
        Interrupt, // INTERRUPT_BLOCK
        Declaration, // a line of a VAR block
        DeclarationsEnd, // the END_VAR that closes it
        Network, // NETWORK
        Rung, // a rung of a network begins, with no heading of its own
    };

    virtual ~LadderLayoutListener() = default;
    virtual void OnHeading(Heading heading, int line) = 0;
    virtual void OnDrawing(const LadderRung& rung) = 0;
    // Asked after each line by RunFrom: the listener has all it needs, so the layout stops.
    virtual bool Enough() const { return false; }
};

class LadderLayout {
public:
    // The way drawing d is laid out.
    using Choice = std::function<LadderRung::Layout(int drawing)>;

    LadderLayout(const engine::ProgramText& program, LadderLayoutListener& listener, Choice choice);

    // Lays out the whole text, handing on each heading and drawing.
    void Run();
    // Lays out the text from line `first` on, a NETWORK heading, counting the drawings from
    // `drawing`, with the values the lines before it left (as the last drawing before it was
    // handed on with them), until the listener has enough: a repaint lays out the networks in
    // view. A network heading starts the layout afresh but for those values, so the drawings come
    // out as Run lays them out.
    void RunFrom(int first, int drawing, const LadderLayoutValues& before);

    // The layout's values after the last line.
    const LadderLayoutValues& Values() const { return values_; }

private:
    enum class Outcome { None, Ald, Old, Counter, Call, Sr, Rs };

    static constexpr int Depth = LadderLayoutValues::StackDepth;

    // A box of the previous line: its row and the filler below it.
    static bool IsBoxCode(int code);
    // The previous line placed a box, or a CALL laid out as one with its data pins below it.
    bool PreviousIsBox() const
    {
        return IsBoxCode(previousCode_) || (previousCode_ == codes::Call && callBox_);
    }
    // An element drawn as a coil: nothing leaves its right side.
    static bool IsCoilCode(int code);
    // The line reads the bit that carries a rung into a CALL.
    static bool ReadsL60(engine::LineView line);
    static bool IsNetworkHeading(engine::LineView line);
    // The row after a network's last instruction that has the network drawn.
    static bool ClosesNetwork(engine::LineView next);
    using Stack = std::array<int, Depth>;

    // The walk over line h; gives the last line it consumed.
    int LayOutLine(int h);
    // Its steps. An empty row ends the instruction before it.
    int PassEmptyRow(int h);
    // ORGANIZATION_BLOCK, SUBROUTINE_BLOCK and INTERRUPT_BLOCK headings; false for any other line.
    bool LayOutBlockHeading(int h, engine::LineView line);
    static bool OpensDeclarations(engine::LineView line);
    // Hands on a VAR block's lines from line h; gives the line of its END_VAR.
    int LayOutDeclarations(int h);
    // A line that begins the next rung, is refused after a jump or goes on below an output.
    void StartRungOrGoOn(int h);
    // The subtraction written as INVW, INCW and an add, and a move merged with the operation on
    // its destination, fold into one box; true for the merge.
    bool FoldIdioms(int h, bool continuation);
    void CollapseSubtraction(int h);
    // The layout rules for line h. May move h past a pattern.
    void Layout(int& h, int code, bool merged);
    // Its steps. After AENO the chain goes on from the box's ENO.
    void GoOnFromEno();
    // A counter's box, right of the rungs of its inputs.
    void PlaceCounter(int h, int code);
    // Coils right before a counter stand on its last input, which goes on below them.
    void GoOnBelowLamps();
    // After a counter whose inputs were laid out apart, what follows goes on from the rows used
    // before them.
    void GoOnAboveParkedInputs(int h, int code);
    // The NOT of an SR or RS latch shape places its box and moves h past the shape; false for
    // any other NOT.
    bool PlaceBistable(int& h);
    // ALD, OLD, LPS, LRD and LPP.
    void LayOutStackLine(int h);
    void JoinAld();
    void OpenStackPoint(engine::LineView before);
    void NextStackBranch();
    void LastStackBranch(int h);
    void LayOutLd(int h, int code);
    // Its steps. The network's first LD starts at the rail; a later one reads ahead for what
    // joins its block to the logic before it (ALD, OLD, a counter, a CALL or a latch).
    void StartAtTheRail();
    void ReadWhatJoinsTheBlock(int h);
    // Then it starts below or beside the logic before it: a counter's further input from its
    // node or at the rail, on a clear row, or laid out apart where stack branches follow it.
    void HangCounterInputFromItsNode(engine::LineView before, bool counterInput);
    void StartAfterContacts(engine::LineView before, bool stopping);
    void StartAfterStackLine(int h, engine::LineView before, bool stopping, bool counterInput);
    void StartCounterInputAtTheRail(int h, bool counterInput);
    void MoveCounterInputToAClearRow();
    void ParkCounterInputs();
    void LayOutA(int h, int code);
    // A contact joined in parallel opens a row below what it joins: an LD, contacts in series, a
    // NOT or edge, an O, or a block joined by ALD or OLD.
    void LayOutO(int h, int code);
    void ParallelToLd();
    void ParallelToSeries();
    void ParallelToNot();
    void ParallelToO();
    void ParallelToJoinedBlock();
    void ParallelToOrBlock();
    // An output or box: the wire from the output above it, its row by what stands before it, its
    // cell and the fillers under a box.
    void LayOutOutput(int h, int code, bool merged);
    void WireFromOutputAbove(int code, bool merged);
    void RowAfterWhatStandsBefore(int h, int code);
    void PlaceFillers(int h, int code);
    void LayOutNot(int h, int code);
    // A CALL with data pins and no rung carrying power into them stands in its cell as a box,
    // its pins in the rows below; one with power-flow pins stands from the network's top.
    void LayOutCall(int h);
    void LayOutOld();
    // A stack branch after a counter that left its inputs on the stack starts at its first
    // input's node.
    void HangFromCounterInput();
    // The wire down to a stack branch, drawn once something stands on the branch: an empty
    // branch joins nothing.
    void BranchWire(int column, int fromRow, int toRow);
    // Moves a counter's inputs laid out apart below the stack branches after it.
    void UnparkCounterInputs();
    // The line after a stack branch: LRD or LPP.
    static bool EndsStackBranch(engine::LineView line);
    // What follows the counter on line `counter` up to the end of its stack branch is contacts,
    // NOTs, edges and coils, a lamp on its last input, or nothing.
    bool LampsEndItsStackBranch(int counter) const;
    // The next stack branch after a lamp on a counter's inputs laid out apart starts where the
    // branches before them end.
    void LeaveParkedChain();
    // The next counter's inputs laid out apart start below those laid out apart so far.
    void LowerNextParkingRow();
    // A counter's input wire runs left over empty cells to what stands before it. Where that is
    // a coil, which hands nothing on, the wire starts at the node it reads instead; where it is
    // a box, at the box's right edge.
    void StartCounterInputsAtTheirNodes();
    // How many columns from its own the element in the cell reaches: a timer's box two, any other
    // box three with its output's operand, a contact or coil one.
    int ColumnsReached(int column, int row) const;
    // Hands on the drawing that ends on line `last`.
    void EndDrawing(int last);
    // A wire reaches a row below every element of the drawing.
    bool WireBelowEveryElement() const;
    // Hands on what was placed since the last drawing, before another one begins.
    void EndPending(int h);
    // A new drawing begins on line h: the layout starts over on an empty grid.
    void ResetNetwork(int h, bool afterHeading);
    // The lines after the LD on line h up to the end of its network, one at a time, each with
    // its ladder code and the logic-stack levels above the LD's own that stand before it. Both
    // look-aheads count the stack through it: an LD contact or LPS adds a level, ALD, OLD and
    // LPP take one, and a counter ends the chains of its inputs but the first.
    class StackWalk {
    public:
        StackWalk(const LadderLayout& layout, int h);
        // Moves on to the next line; false past the network's end or deeper than the branch
        // stacks reach.
        bool Next();
        int Line() const { return line_; }
        engine::LineView Text() const { return layout_.Row(line_); }
        int Code() const { return code_; }
        int Levels() const { return levels_; }

    private:
        const LadderLayout& layout_;
        int line_;
        int code_ = 0;
        int levels_ = 0;
        // What the current line does to the levels once it is passed.
        int change_ = 0;
    };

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
    // A contact, NOT, edge, coil or box right after a counter: the rung goes on from the node of
    // the counter's last input, on a row of its own below the counter's box.
    void GoOnBelowCounter();
    // An LD that feeds a counter right after a counter.
    void HangBelowCounter();
    // The LD on line h follows contacts, edges or NOTs on a last stack branch, after its LPP.
    bool FollowsLastStackBranch(int h) const;
    // An LD right after an output inside a stack branch, whose block the branch's LRD or LPP
    // drops again: the PLC pushes it above the branch's value and takes it off unjoined, so it is
    // a rung of its own. It is laid out apart from the rail, below all the rest of the drawing,
    // and what follows that LRD or LPP goes on as right after the output.
    bool BeginsRungApart(int h) const;
    void StartRungApart(int h);
    void LeaveRungApart(engine::LineView line);
    // The current line is an LD contact right after a jump: a network that cannot be drawn.
    bool RefusedAfterJump() const;

    engine::LineView Row(int h) const { return program_.RawRow(h); }
    void Place(int code, int line);
    void Advance(int h);
    void Down();
    void Right();
    void PushBranch();
    void PopBranch();
    void VWire(int column, int rowA, int rowB);
    void HWire(int row, int columnA, int columnB);

    const engine::ProgramText& program_;
    LadderLayoutListener& listener_;
    Choice choice_;

    // The drawing being laid out; its grid is the network's grid.
    LadderRung rung_;
    LadderGrid& grid_ = rung_.Grid;
    LadderLayoutValues values_;
    // Drawings handed on so far.
    int drawings_ = 0;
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
    // The network's first LD has been laid out: a later one looks ahead for what joins it.
    bool ldLaidOut_ = false;
    // The last program row that is not empty.
    int lastUsedRow_ = 0;
    Outcome outcome_ = Outcome::None;
    bool ldSeen_ = false;
    int lowestBranchRow_ = 0;
    // By branch level as the open branches: the row of the LPS that opened it, where LRD and LPP
    // hang their wire.
    Stack lpsRows_ {};
    int subtractPatternFlag_ = 0;
    // A NETWORK heading has been met in the current block.
    bool headed_ = false;
    // The line before placed a coil or box.
    bool afterOutput_ = false;
    // Something has been placed since the last drawing.
    bool placed_ = false;
    // The row of the last box placed: a contact that goes on below it hangs from its enable.
    int boxRow_ = 0;
    // The rows it takes, its filler's included.
    int boxRows_ = 2;
    // The last CALL was laid out as a box with its data pins in the rows below it.
    bool callBox_ = false;
    // Where a counter's further inputs are laid out apart, until the drawing ends.
    static constexpr int ParkingRow = 24;
    // LPS lines not yet closed by LPP.
    int openStackPoints_ = 0;
    // The counter the look-ahead of the last LD met.
    int counterLine_ = 0;
    // The counters whose inputs are laid out apart, in the order laid out, each with the first
    // row its inputs took there, and the rungs begun inside stack branches (Rung, the line of
    // their LD). The straight layout parks one counter, and gives up on a second counter.
    struct ParkedCounter {
        int Line = 0;
        int Row = 0;
        bool Rung = false;
    };
    std::vector<ParkedCounter> parked_;
    bool parkingGivenUp_ = false;
    // Some counter's inputs are parked.
    bool CountersParked() const
    {
        return std::any_of(parked_.begin(), parked_.end(), [](const ParkedCounter& p) { return !p.Rung; });
    }
    // The row the next counter's inputs laid out apart take.
    int nextParkingRow_ = ParkingRow;
    // The counter whose inputs are being laid out apart (-1 none), and the rows in use before.
    int parkingLine_ = -1;
    int rowBeforeParking_ = 0;
    int lowestBeforeParking_ = 0;
    // The counter's first input rung, which the stack branches after it read, ends here.
    bool counterInputsLeft_ = false;
    // Contacts and coils go on from the last input of the counter laid out apart, on that
    // input's row.
    bool chainBelowParked_ = false;
    int parkedInputRow_ = 0;
    int counterNodeColumn_ = 0;
    int counterNodeRow_ = 0;
    LadderWire branchWire_;
    bool branchWirePending_ = false;
    // The wire from a box's ENO after AENO, drawn with what follows it in the box's branch.
    LadderWire enoWire_;
    bool enoWirePending_ = false;
    // The line at which the rung went on below an output.
    int wentOnBelowLine_ = -1;
    // The LD that begins a rung apart; the rung apart is being laid out, and where the stack
    // branch it began in stood.
    int rungApartLine_ = -1;
    bool inRungApart_ = false;
    int columnBeforeApart_ = 0;
    int rowBeforeApart_ = 0;
    // The row of the output before the rung apart, a box's enable's.
    int outputRowBeforeApart_ = 0;
    int lowestBeforeApart_ = 0;
    int codeBeforeApart_ = 0;
    // The drawing being laid out goes on below its outputs.
    bool goOnBelow_ = false;
};

} // namespace quarel::ladder
