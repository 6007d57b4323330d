// The grid rules of the layout: where each line's element goes on the network's grid, and the
// wires its place implies.
#include "quarel/ladder/layout/LadderLayout.h"

#include "quarel/ladder/text/LadderCall.h"
#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quarel::ladder {

void LadderLayout::Place(int code, int line)
{
    if (branchWirePending_) {
        VWire(branchWire_.At, branchWire_.From, branchWire_.To);
        branchWirePending_ = false;
    }
    if (enoWirePending_) {
        HWire(enoWire_.At, enoWire_.From, enoWire_.To);
        enoWirePending_ = false;
    }
    grid_.Place(cursorColumn_, cursorRow_, code, line);
    placed_ = true;
    if (InAny(code, { codes::Outputs, codes::Counters, codes::Bistables }))
        afterOutput_ = true;
}

void LadderLayout::VWire(int column, int rowA, int rowB)
{
    // A wire that reaches outside the grid belongs to an element that was dropped.
    if (!LadderGrid::Holds(column, rowA) || !LadderGrid::Holds(column, rowB))
        return;
    rung_.Wires.push_back({ true, column, rowA, rowB });
}

void LadderLayout::HWire(int row, int columnA, int columnB)
{
    if (!LadderGrid::Holds(columnA, row) || !LadderGrid::Holds(columnB, row))
        return;
    rung_.Wires.push_back({ false, row, columnA, columnB });
}

void LadderLayout::PushBranch()
{
    for (Stack* s :
        { &branchStartColumns_, &branchTopRows_, &branchEndColumns_, &branchBottomRows_, &lpsRows_ })
        for (int k = Depth - 1; k >= 1; --k)
            (*s)[k] = (*s)[k - 1];
}

void LadderLayout::PopBranch()
{
    for (Stack* s :
        { &branchStartColumns_, &branchTopRows_, &branchEndColumns_, &branchBottomRows_, &lpsRows_ }) {
        for (int k = 0; k < Depth - 1; ++k)
            (*s)[k] = (*s)[k + 1];
        (*s)[Depth - 1] = 0;
    }
}

void LadderLayout::Advance(int h)
{
    if (!LadderClassifier::IsO(Row(h + 1))) {
        ++cursorColumn_;
        ++branchEndColumns_[0];
    }
}

void LadderLayout::Down()
{
    cursorColumn_ = branchStartColumns_[1];
    cursorRow_ = branchBottomRows_[1] + 1;
}

void LadderLayout::Right()
{
    cursorColumn_ = branchEndColumns_[1];
    cursorRow_ = branchTopRows_[1];
}

void LadderLayout::Layout(int& h, int code, bool merged)
{
    const LineView line = Row(h);
    if (code == codes::Aeno) {
        GoOnFromEno();
        return;
    }
    if (codes::Counters.Holds(previousCode_)
        && InAny(code, { codes::AGroup, codes::NotAndEdges, codes::Outputs })
        && !LadderClassifier::IsSrPattern(program_, h) && !LadderClassifier::IsRsPattern(program_, h))
        GoOnBelowCounter();
    if (codes::LdGroup.Holds(code) && line.StartsWith("LD") && ReadsL60(line)) {
        rung_.HiddenLines.push_back(h);
        ++cursorColumn_;
        return;
    }
    if (codes::LdGroup.Holds(code)) {
        LayOutLd(h, code);
        return;
    }
    if (codes::AGroup.Holds(code)) {
        LayOutA(h, code);
        return;
    }
    if (codes::OGroup.Holds(code)) {
        LayOutO(h, code);
        return;
    }
    if (codes::Outputs.Holds(code)) {
        if (code == codes::Assign && (outcome_ == Outcome::Call || ReadsL60(line))) {
            rung_.HiddenLines.push_back(h);
            cursorColumn_ = 0;
            branchStartColumns_[0] = 0;
            return;
        }
        LayOutOutput(h, code, merged);
    }
    if (codes::Counters.Holds(code))
        PlaceCounter(h, code);
    if (code == codes::Call)
        LayOutCall(h);
    if (line.StartsWith("NOT") && PlaceBistable(h))
        return;
    if (codes::NotAndEdges.Holds(code)) {
        LayOutNot(h, code);
        return;
    }
    LayOutStackLine(h);
}

void LadderLayout::GoOnFromEno()
{
    // The chain goes on from the box's right edge; a branch below it starts below the rows the
    // box takes. A CALL's box hands on its ENO on its enable's row as a box does.
    const bool box = PreviousIsBox();
    const int row = box || previousCode_ == codes::Call ? boxRow_ : branchTopRows_[0];
    // The ENO wire is drawn once something stands after it: alone it would join nothing.
    if (enoWirePending_)
        HWire(enoWire_.At, enoWire_.From, enoWire_.To);
    enoWire_ = { false, row, cursorColumn_ + 2, cursorColumn_ + 3 };
    enoWirePending_ = true;
    // The chain is in series with the box: the branch still starts where the box's rung does,
    // so a block joined in parallel after it (OLD, O) comes in from there.
    cursorColumn_ += 3;
    branchEndColumns_[0] = cursorColumn_;
    cursorRow_ = row;
    branchTopRows_[0] = row;
    branchBottomRows_[0] = box ? row + boxRows_ - 1 : row;
}

void LadderLayout::PlaceCounter(int h, int code)
{
    // A lamp on the counter's last input hands nothing on: the input goes on below it from the
    // node it reads.
    if (codes::Coils.Holds(previousCode_)) {
        rung_.OutputPartwayAlong = true;
        if (goOnBelow_)
            GoOnBelowLamps();
    }
    if (code == codes::Ctud) {
        cursorRow_ = branchTopRows_[2];
        cursorColumn_
            = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1], branchEndColumns_[2] });
        values_.BoxColumn = cursorColumn_;
        Place(code, h);
        values_.BoxInputRows = { branchTopRows_[2], branchTopRows_[1], branchTopRows_[0] };
    } else {
        cursorRow_ = branchTopRows_[1];
        cursorColumn_ = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1] });
        values_.BoxColumn = cursorColumn_;
        Place(code, h);
        values_.BoxInputRows = { branchTopRows_[1], branchTopRows_[0], 0 };
    }
    values_.Counters.push_back({ h, values_.BoxColumn, values_.BoxInputRows });
    cursorRow_ = branchTopRows_[0];
    if (parkingLine_ == h) {
        GoOnAboveParkedInputs(h, code);
    } else if (CountersParked() && !parkingGivenUp_) {
        // Another counter: the parked one keeps its own place, so its inputs can still be
        // moved below the branches, where the straight layout leaves them apart.
        rung_.OutputPartwayAlong = true;
        if (!goOnBelow_)
            parkingGivenUp_ = true;
    }
}

void LadderLayout::GoOnAboveParkedInputs(int h, int code)
{
    parkingLine_ = -1;
    LowerNextParkingRow();
    // The counter leaves its inputs on the stack: the next stack branch reads its first
    // input's rung, which ends where the counter's wire begins.
    counterInputsLeft_ = code != codes::Ctud;
    counterNodeColumn_ = branchEndColumns_[1];
    counterNodeRow_ = branchTopRows_[1];
    // What follows is laid out as if the inputs laid out apart took no row, but for
    // contacts and coils that go on from its last input, below those inputs.
    chainBelowParked_ = !EndsStackBranch(Row(h + 1));
    parkedInputRow_ = values_.BoxInputRows[code == codes::Ctud ? 2 : 1];
    cursorRow_ = rowBeforeParking_;
    lowestBranchRow_ = lowestBeforeParking_;
    branchTopRows_[0] = rowBeforeParking_;
    branchBottomRows_[0] = rowBeforeParking_;
}

void LadderLayout::LayOutCall(int h)
{
    const int callColumn = cursorColumn_;
    const int callRow = cursorRow_;
    // Right below an output or on a box's ENO, the CALL stands in its cell, as a box does.
    const bool stacked = InAny(previousCode_, { codes::Outputs, { codes::Aeno, codes::Aeno } });
    cursorColumn_ = stacked
        ? callColumn
        : std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1], branchEndColumns_[2] });
    values_.BoxColumn = cursorColumn_;
    values_.CallRungColumns = branchEndColumns_;
    values_.CallRungRows = branchTopRows_;
    // A BOOL input whose bit no hidden = line of the rung writes is a data pin with its operand.
    std::vector<std::string> carried;
    for (const int hidden : rung_.HiddenLines)
        if (Row(hidden)[0] == '=')
            carried.push_back(LadderText::FirstOperand(Row(hidden), " ,\t"));
    const LadderCall call = LadderCall::Read(program_, h);
    values_.CallPowerPins = call.PowerPins(carried);
    callBox_ = !call.Plain && values_.CallPowerPins == 0;
    const int pins = static_cast<int>(call.DataPins(values_.CallPowerPins).size());
    // Where rungs carry power into its pins the box stands from the network's top, its cell on
    // the last rung's row; otherwise on its enable's row with its data pins below it, taking the
    // rows they need, so that what goes on below the CALL stands below them.
    const int topRow = callBox_ ? callRow : 0;
    boxRows_ = LadderCallBox::Rows(pins);
    if (goOnBelow_ && !call.Plain) {
        // Right of all that reaches into the rows it stands in (a timer or box whose enable a
        // contact below goes on from).
        const int lastRow = callBox_ ? callRow + boxRows_ - 1 : callRow + LadderCallBox::LastRow(pins);
        for (int r = topRow; r <= lastRow; ++r)
            for (int c = 0; c < LadderGrid::Size; ++c)
                if (grid_.Get(c, r).Code != 0 && grid_.Get(c, r).Line != h)
                    values_.BoxColumn = std::max(values_.BoxColumn, c + ColumnsReached(c, r));
    }
    if (!callBox_) {
        cursorRow_ = call.Plain ? callRow : branchTopRows_[0];
        if (!call.Plain)
            values_.Calls.push_back({ h, values_.BoxColumn, 0, values_.CallPowerPins, values_.CallRungColumns,
                values_.CallRungRows });
        return;
    }
    if (values_.BoxColumn != callColumn) {
        grid_.Place(callColumn, callRow, 0, 0);
        grid_.Place(values_.BoxColumn, callRow, codes::Call, h);
    }
    cursorColumn_ = values_.BoxColumn;
    // Its enable comes along the row from where the rung has reached.
    const int from = stacked ? callColumn : branchEndColumns_[0];
    values_.CallRungColumns[0] = from;
    values_.CallRungRows[0] = callRow;
    values_.Calls.push_back({ h, cursorColumn_, callRow, 0, values_.CallRungColumns, values_.CallRungRows });
    boxRow_ = callRow;
    for (int r = 1; r < boxRows_; ++r)
        grid_.SetCode(cursorColumn_, callRow + r, codes::Filler);
    cursorRow_ = callRow + boxRows_ - 1;
}

void LadderLayout::GoOnBelowLamps()
{
    GoOnBelowOutput();
    // The counter stands right of the lamps.
    branchEndColumns_[0] = cursorColumn_ + 1;
}

bool LadderLayout::PlaceBistable(int& h)
{
    const bool sr = LadderClassifier::IsSrPattern(program_, h);
    if (!sr && !LadderClassifier::IsRsPattern(program_, h))
        return false;
    const int code = sr ? codes::SrBox : codes::RsBox;
    cursorRow_ = branchTopRows_[1];
    cursorColumn_ = std::max({ cursorColumn_, branchEndColumns_[0], branchEndColumns_[1] });
    values_.BoxColumn = cursorColumn_;
    Place(code, h);
    rung_.Bistables.push_back({ h, code });
    values_.BoxInputRows = { branchTopRows_[1], branchTopRows_[0], values_.BoxInputRows[2] };
    cursorColumn_ = values_.BoxColumn + 3;
    cursorRow_ = values_.BoxInputRows[0];
    const int after = h + LadderClassifier::BistableLines(code);
    const LineView following = Row(after);
    // The wire from the box's output is drawn only where the rung goes on after the latch. It
    // starts at the box's right edge: a wire under the box would run through it.
    if (!(ClosesNetwork(following) || following.StartsWith("AEN") || OpensRung(after)))
        HWire(cursorRow_, cursorColumn_ - 1, cursorColumn_);
    h += LadderClassifier::BistableLines(code) - 1;
    return true;
}

void LadderLayout::LayOutStackLine(int h)
{
    const LineView line = Row(h);
    if (line.StartsWith("ALD")) {
        JoinAld();
    } else if (line.StartsWith("OLD")) {
        LayOutOld();
    } else if (line.StartsWith("LPS")) {
        OpenStackPoint(Row(h - 1));
    } else if (inRungApart_ && (line.StartsWith("LRD") || line.StartsWith("LPP"))) {
        LeaveRungApart(line);
    } else if (line.StartsWith("LRD") || line.StartsWith("LPP")) {
        enoWirePending_ = false; // the branch ends with the box
        if (chainBelowParked_)
            LeaveParkedChain();
        if (line.StartsWith("LRD"))
            NextStackBranch();
        else
            LastStackBranch(h);
    }
}

void LadderLayout::JoinAld()
{
    cursorColumn_ = std::max(cursorColumn_, branchEndColumns_[0]);
    PopBranch();
    // The joined block ends the chain it joins: what follows an output after it hangs there.
    branchEndColumns_[0] = std::max(branchEndColumns_[0], cursorColumn_);
}

void LadderLayout::OpenStackPoint(LineView before)
{
    if (before.StartsWith("LPP"))
        lowestBranchRow_ = cursorRow_;
    if (before.StartsWith("ALD"))
        cursorRow_ = branchTopRows_[0];
    // After an O the branches start at the node where the OR joins, right of all its rows.
    if (LadderClassifier::IsO(before))
        cursorColumn_ = std::max(cursorColumn_, branchEndColumns_[0]);
    branchStartColumns_[0] = std::max(branchEndColumns_[0], cursorColumn_);
    if (before.StartsWith("ALD"))
        lowestBranchRow_ = branchTopRows_[0];
    lpsRows_[0] = cursorRow_;
    ++openStackPoints_;
    PushBranch();
}

void LadderLayout::NextStackBranch()
{
    cursorRow_ = std::max({ cursorRow_, branchBottomRows_[0], lowestBranchRow_ });
    branchStartColumns_[0] = branchStartColumns_[1];
    branchTopRows_[0] = branchTopRows_[1];
    branchEndColumns_[0] = branchEndColumns_[1];
    branchBottomRows_[0] = branchBottomRows_[1];
    cursorColumn_ = branchStartColumns_[0];
    ++cursorRow_;
    branchTopRows_[0] = cursorRow_;
    branchBottomRows_[0] = cursorRow_;
    if (counterInputsLeft_)
        HangFromCounterInput();
    else
        BranchWire(cursorColumn_, lpsRows_[1], cursorRow_);
}

void LadderLayout::LastStackBranch(int h)
{
    openStackPoints_ = std::max(0, openStackPoints_ - 1);
    const int below = std::max({ cursorRow_, branchBottomRows_[0], lowestBranchRow_ });
    if (!Row(h + 1).StartsWith("LPS")) {
        cursorRow_ = below;
    } else if (below != cursorRow_) {
        // A stack point nested on the last branch starts there too, below a branch that
        // took more rows than its first.
        rung_.OutputPartwayAlong = true;
        if (goOnBelow_)
            cursorRow_ = below;
    }
    PopBranch();
    cursorColumn_ = branchStartColumns_[0];
    ++cursorRow_;
    branchTopRows_[0] = cursorRow_;
    branchBottomRows_[0] = cursorRow_;
    if (counterInputsLeft_) {
        HangFromCounterInput();
        counterInputsLeft_ = false;
    } else {
        BranchWire(cursorColumn_, lpsRows_[0], cursorRow_);
    }
}

void LadderLayout::LeaveParkedChain()
{
    chainBelowParked_ = false;
    cursorRow_ = rowBeforeParking_;
    branchBottomRows_[0] = rowBeforeParking_;
    lowestBranchRow_ = lowestBeforeParking_;
    LowerNextParkingRow();
}

void LadderLayout::LowerNextParkingRow()
{
    for (int r = nextParkingRow_; r < LadderGrid::Size; ++r)
        for (int c = 0; c < LadderGrid::Size; ++c)
            if (grid_.Get(c, r).Code != 0)
                nextParkingRow_ = r + 1;
}

bool LadderLayout::EndsStackBranch(LineView line)
{
    return line.StartsWith("LPP") || line.StartsWith("LRD");
}

bool LadderLayout::LampsEndItsStackBranch(int counter) const
{
    for (int k = counter + 1; k <= lastUsedRow_; ++k) {
        const LineView line = Row(k);
        if (line[0] == ' ' && line[1] == ' ')
            continue;
        if (EndsStackBranch(line))
            return true;
        if (!InAny(LadderClassifier::PrefixCode(line), { codes::AGroup, codes::NotAndEdges, codes::Coils })
            || LadderClassifier::IsSrPattern(program_, k) || LadderClassifier::IsRsPattern(program_, k))
            return false;
    }
    return false;
}

void LadderLayout::GoOnBelowCounter()
{
    // The counter leaves its last input on top of the stack: laid out apart, it stands there.
    const int node = values_.BoxColumn;
    const int input = chainBelowParked_ ? parkedInputRow_ : branchTopRows_[0];
    const int row = input + 1;
    VWire(node, input, row);
    cursorColumn_ = node;
    cursorRow_ = row;
    branchStartColumns_[0] = node;
    branchEndColumns_[0] = node;
    branchTopRows_[0] = row;
    branchBottomRows_[0] = row;
    lowestBranchRow_ = std::max(lowestBranchRow_, row);
}

void LadderLayout::HangBelowCounter()
{
    // The branch the LD was pushed over is the counter's last input: it goes on from the node
    // of that input at the box, on the row below the box, and the LD starts at the rail below.
    const int node = values_.BoxColumn;
    const int input = branchTopRows_[1];
    const int row = input + 1;
    VWire(node, input, row);
    if (node > 0 && grid_.Get(node - 1, row).Code == 0)
        grid_.Place(node - 1, row, codes::Filler, 0);
    branchStartColumns_[1] = node;
    branchEndColumns_[1] = node;
    branchTopRows_[1] = row;
    branchBottomRows_[1] = std::max(row, lowestBranchRow_);
    lowestBranchRow_ = std::max(lowestBranchRow_, row);
    cursorColumn_ = 0;
    cursorRow_ = branchBottomRows_[1] + 1;
}

void LadderLayout::StartRungApart(int h)
{
    // The branch it began in stands as it stood; the rung starts at the rail in the rows kept
    // apart, below those of the counters parked so far.
    columnBeforeApart_ = cursorColumn_;
    rowBeforeApart_ = cursorRow_;
    outputRowBeforeApart_ = PreviousIsBox() ? boxRow_ : cursorRow_;
    lowestBeforeApart_ = lowestBranchRow_;
    codeBeforeApart_ = previousCode_;
    LowerNextParkingRow();
    parked_.push_back({ h, nextParkingRow_, true });
    inRungApart_ = true;
    cursorColumn_ = 0;
    cursorRow_ = nextParkingRow_;
}

void LadderLayout::LeaveRungApart(LineView line)
{
    // The PLC has the logic it had right after the output before the rung back on top: what
    // follows goes on as it would right after that output. LPP takes the rung's level off; LRD
    // copies that logic into it and leaves it, so the branches after it, up to the LPP that takes
    // it off, read the node the output reads, as the branches of a stack point there do.
    inRungApart_ = false;
    LowerNextParkingRow();
    PopBranch();
    cursorColumn_ = columnBeforeApart_;
    cursorRow_ = rowBeforeApart_;
    lowestBranchRow_ = lowestBeforeApart_;
    currentCode_ = codeBeforeApart_;
    afterOutput_ = true;
    if (line.StartsWith("LRD")) {
        branchStartColumns_[0] = columnBeforeApart_;
        lpsRows_[0] = outputRowBeforeApart_;
        ++openStackPoints_;
        PushBranch();
    }
}

void LadderLayout::LayOutLd(int h, int code)
{
    if (!ldLaidOut_)
        StartAtTheRail();
    else
        ReadWhatJoinsTheBlock(h);
    if (rungApartLine_ == h) {
        StartRungApart(h);
        Place(code, h);
        branchStartColumns_[0] = 0;
        branchTopRows_[0] = cursorRow_;
        branchEndColumns_[0] = 0;
        branchBottomRows_[0] = cursorRow_;
        Advance(h);
        return;
    }
    // The block ends at a counter, a CALL or a latch instead of being joined back.
    const bool stopping = outcome_ == Outcome::Counter || outcome_ == Outcome::Call || outcome_ == Outcome::Sr
        || outcome_ == Outcome::Rs;
    const LineView before = Row(h - 1);
    // A counter's further input is a chain of its own from the rail. Where the straight layout
    // draws it from another node, the drawing is tried again with it at the rail.
    const bool counterInput = ldLaidOut_ && outcome_ == Outcome::Counter;
    if (wentOnBelowLine_ == h && stopping)
        Down();
    HangCounterInputFromItsNode(before, counterInput);
    StartAfterContacts(before, stopping);
    StartAfterStackLine(h, before, stopping, counterInput);
    StartCounterInputAtTheRail(h, counterInput);
    if (counterInput && cursorColumn_ == 0)
        MoveCounterInputToAClearRow();
    ParkCounterInputs();
    Place(code, h);
    branchStartColumns_[0] = cursorColumn_;
    branchTopRows_[0] = cursorRow_;
    branchEndColumns_[0] = cursorColumn_;
    branchBottomRows_[0] = cursorRow_;
    Advance(h);
    ldLaidOut_ = true;
    VWire(branchStartColumns_[0], branchTopRows_[0], branchTopRows_[1]);
}

void LadderLayout::StartAtTheRail()
{
    cursorColumn_ = 0;
    cursorRow_ = 0;
    for (int k = 1; k < Depth; ++k) {
        branchStartColumns_[k] = 0;
        branchTopRows_[k] = 0;
    }
    branchEndColumns_ = {};
    branchBottomRows_ = {};
}

void LadderLayout::ReadWhatJoinsTheBlock(int h)
{
    branchEndColumns_[0] = std::max(branchEndColumns_[0], cursorColumn_);
    branchBottomRows_[0] = std::max(branchBottomRows_[0], cursorRow_);
    PushBranch();
    outcome_ = Outcome::None;
    ldSeen_ = false;
    for (StackWalk walk(*this, h); walk.Next();) {
        const LineView l = walk.Text();
        const int k = walk.Line();
        if (walk.Levels() == 0 && (l.StartsWith("ALD") || l.StartsWith("OLD"))) {
            outcome_ = l[0] == 'A' ? Outcome::Ald : Outcome::Old;
            break;
        }
        if (walk.Levels() == 0 && l.StartsWith("LPP"))
            break; // the block is dropped
        if (codes::LdGroup.Holds(walk.Code())) {
            ldSeen_ = true;
        } else if (codes::Counters.Holds(walk.Code())) {
            outcome_ = Outcome::Counter;
            counterLine_ = k;
            break;
        } else if (l.StartsWith("CALL")) {
            ++cursorRow_;
            cursorColumn_ = 0;
            outcome_ = Outcome::Call;
            break;
        } else if (LadderClassifier::IsSrPattern(program_, k)) {
            outcome_ = Outcome::Sr;
            break;
        } else if (LadderClassifier::IsRsPattern(program_, k)) {
            outcome_ = Outcome::Rs;
            break;
        }
    }
}

void LadderLayout::HangCounterInputFromItsNode(LineView before, bool counterInput)
{
    // A counter right after a counter reads the last input of the one before: it hangs from
    // that input's node below the box.
    if (counterInput && codes::Counters.Holds(previousCode_) && !CountersParked()) {
        rung_.OutputPartwayAlong = true;
        if (goOnBelow_)
            HangBelowCounter();
    }
    // A counter that takes the last stack branch (or, in a drawing tried again, a middle one) for
    // its first input: the branch is a wire from the stack point's node, and the counter's next
    // input starts at the rail below it.
    const bool fromMiddleBranch = counterInput && before.StartsWith("LRD");
    if (fromMiddleBranch)
        rung_.OutputPartwayAlong = true;
    if (outcome_ == Outcome::Counter && (before.StartsWith("LPP") || (fromMiddleBranch && goOnBelow_))) {
        const int node = branchStartColumns_[1];
        if (node > 0 && grid_.Get(node - 1, branchTopRows_[1]).Code == 0)
            grid_.Place(node - 1, branchTopRows_[1], codes::Filler, 0);
        cursorColumn_ = 0;
        cursorRow_ = branchBottomRows_[1] + 1;
    }
}

void LadderLayout::StartAfterContacts(LineView before, bool stopping)
{
    if (LadderClassifier::IsLd(before)) {
        if (stopping || outcome_ == Outcome::Old)
            Down();
        if (outcome_ == Outcome::Ald)
            Right();
    }
    if (LadderClassifier::IsA(before) || LadderClassifier::IsO(before)) {
        if (stopping) {
            Down();
        } else {
            if (ldSeen_)
                Down();
            if (outcome_ == Outcome::Ald)
                Right();
            if (outcome_ == Outcome::Old)
                Down();
        }
    }
    // After NOT, an edge or a box's ENO as after a contact: a block joined in parallel starts at
    // the rail below.
    if (InAny(previousCode_, { codes::NotAndEdges, { codes::Aeno, codes::Aeno } })
        && (stopping || outcome_ == Outcome::Old))
        Down();
}

void LadderLayout::StartAfterStackLine(int h, LineView before, bool stopping, bool counterInput)
{
    if (before.StartsWith("ALD")) {
        // A block that OLD joins to the ALD-joined block before it stands in parallel below it.
        if ((LadderClassifier::IsO(Row(h - 2)) || Row(h - 2).StartsWith("OLD") || outcome_ == Outcome::Old)
            && outcome_ != Outcome::Ald)
            Down();
        else if (counterInput && goOnBelow_)
            Down();
        else
            Right();
    }
    if (before.StartsWith("OLD")) {
        // A block that ALD joins to the OR block before it stands in series with it.
        if ((LadderClassifier::IsA(Row(h - 2)) || outcome_ == Outcome::Ald) && outcome_ != Outcome::Old) {
            if (stopping)
                Down();
            else
                Right();
        } else {
            Down();
        }
    }
    if (before.StartsWith("LPS")) {
        cursorColumn_ = branchStartColumns_[0];
        cursorRow_ = branchTopRows_[0];
    }
}

void LadderLayout::StartCounterInputAtTheRail(int h, bool counterInput)
{
    // A counter whose first input is the last stack branch with contacts on it: its next input
    // starts at the rail below the branch, not at the stack point's node.
    if (outcome_ == Outcome::Counter && FollowsLastStackBranch(h)) {
        rung_.OutputPartwayAlong = true;
        if (goOnBelow_)
            cursorColumn_ = 0;
    }
    if (counterInput && cursorColumn_ != 0) {
        rung_.OutputPartwayAlong = true;
        if (goOnBelow_)
            cursorColumn_ = 0;
    }
}

void LadderLayout::MoveCounterInputToAClearRow()
{
    // Clear of what stands between the rail and the counter: the rows a box takes below its
    // enable, the lower rows of contacts in parallel.
    auto clear = [&](int row) {
        for (int c = 0; c <= branchEndColumns_[1]; ++c)
            if (grid_.Get(c, row).Code != 0)
                return false;
        return true;
    };
    if (!clear(cursorRow_)) {
        rung_.OutputPartwayAlong = true;
        while (goOnBelow_ && cursorRow_ < LadderGrid::Size && !clear(cursorRow_))
            ++cursorRow_;
    }
}

void LadderLayout::ParkCounterInputs()
{
    // A counter inside a stack branch with further branches after it: its next inputs start at
    // the rail, which the stack point's wire down to those branches would cross. They are laid
    // out apart, with a lamp that goes on from its last input, and moved below the branches when
    // the drawing ends; a counter on a later branch has its inputs moved there too, above those
    // of the counter before it.
    if (outcome_ == Outcome::Counter && openStackPoints_ > 0 && (!CountersParked() || goOnBelow_)
        && parkingLine_ < 0 && LampsEndItsStackBranch(counterLine_)) {
        parkingLine_ = counterLine_;
        parked_.push_back({ counterLine_, nextParkingRow_ });
        rowBeforeParking_ = std::max(branchBottomRows_[1], lowestBranchRow_);
        lowestBeforeParking_ = lowestBranchRow_;
        cursorColumn_ = 0;
        cursorRow_ = nextParkingRow_;
    }
}

bool LadderLayout::FollowsLastStackBranch(int h) const
{
    for (int k = h - 1; k > rung_.FirstLine; --k) {
        const LineView line = Row(k);
        if (line[0] == ' ' && line[1] == ' ')
            continue;
        if (line.StartsWith("LPP"))
            return true;
        if (!InAny(LadderClassifier::PrefixCode(line), { codes::AGroup, codes::NotAndEdges }))
            return false;
    }
    return false;
}

void LadderLayout::LayOutA(int h, int code)
{
    const LineView before = Row(h - 1);
    if (codes::Outputs.Holds(previousCode_)) {
        cursorColumn_ = branchEndColumns_[0];
        ++cursorRow_;
        VWire(cursorColumn_, cursorRow_, cursorRow_ - 1);
        // Below a coil or box the chain goes on from the node it reads, on the contact's row:
        // what reads the chain's top (a counter's input, a NOT) reads it there.
        if (codes::Coils.Holds(previousCode_) || PreviousIsBox()) {
            rung_.OutputPartwayAlong = true;
            if (goOnBelow_) {
                branchTopRows_[0] = cursorRow_;
                branchBottomRows_[0] = cursorRow_;
            }
        }
    }
    // A contact below a box hangs from the box's enable, whatever fillers stand between.
    if (PreviousIsBox())
        VWire(cursorColumn_, cursorRow_, boxRow_);
    // The first branch of a stack point after an O goes on along the OR's last row: what reads
    // the branch's chain (a counter, a block joined to it) reads it there.
    if (before.StartsWith("LPS") && LadderClassifier::IsO(Row(h - 2))) {
        branchTopRows_[0] = cursorRow_;
        branchBottomRows_[0] = cursorRow_;
    }
    if (LadderClassifier::IsO(before)) {
        cursorColumn_ = branchEndColumns_[0];
        cursorRow_ = branchTopRows_[0];
    }
    if (before.StartsWith("ALD")) {
        branchBottomRows_[0] = cursorRow_;
        cursorRow_ = branchTopRows_[0];
    }
    if (before.StartsWith("OLD")) {
        branchEndColumns_[0] = cursorColumn_;
        branchBottomRows_[0] = cursorRow_;
        cursorRow_ = branchTopRows_[0];
    }
    Place(code, h);
    Advance(h);
}

void LadderLayout::LayOutO(int h, int code)
{
    // The contact opens a row below what it is joined in parallel to, by what stands before it.
    const LineView before = Row(h - 1);
    if (LadderClassifier::IsLd(before))
        ParallelToLd();
    if (LadderClassifier::IsA(before))
        ParallelToSeries();
    if (codes::NotAndEdges.Holds(previousCode_))
        ParallelToNot();
    if (LadderClassifier::IsO(before))
        ParallelToO();
    if (before.StartsWith("ALD"))
        ParallelToJoinedBlock();
    if (before.StartsWith("OLD"))
        ParallelToOrBlock();
    Place(code, h);
    Advance(h);
    // After a joined block the OR closes at the block's end, not a column past it.
    if (before.StartsWith("OL") || before.StartsWith("AL"))
        --branchEndColumns_[0];
    lowestBranchRow_ = branchBottomRows_[0];
}

void LadderLayout::ParallelToLd()
{
    lowestBranchRow_ = branchTopRows_[0];
    cursorRow_ = branchTopRows_[0] + 1;
    ++branchBottomRows_[0];
    VWire(branchStartColumns_[0], branchTopRows_[0], branchBottomRows_[0]);
    VWire(branchEndColumns_[0] + 1, branchTopRows_[0], branchBottomRows_[0]);
}

void LadderLayout::ParallelToSeries()
{
    branchEndColumns_[0] = cursorColumn_;
    cursorColumn_ = branchStartColumns_[0];
    cursorRow_ = branchBottomRows_[0] + 1;
    ++branchBottomRows_[0];
    HWire(branchBottomRows_[0], branchStartColumns_[0] + 1, branchEndColumns_[0] + 1);
    VWire(branchStartColumns_[0], branchTopRows_[0], branchBottomRows_[0]);
    VWire(branchEndColumns_[0] + 1, branchTopRows_[0], branchBottomRows_[0]);
}

void LadderLayout::ParallelToNot()
{
    branchEndColumns_[0] = cursorColumn_;
    cursorColumn_ = branchStartColumns_[0];
    cursorRow_ = branchBottomRows_[0] + 1;
    ++branchBottomRows_[0];
    VWire(branchStartColumns_[0], cursorRow_ - 1, cursorRow_);
    if (branchStartColumns_[0] != branchEndColumns_[0])
        HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0] + 1);
    VWire(branchEndColumns_[0] + 1, branchTopRows_[0], branchBottomRows_[0]);
}

void LadderLayout::ParallelToO()
{
    ++cursorRow_;
    ++branchBottomRows_[0];
    VWire(branchStartColumns_[0], cursorRow_ - 1, cursorRow_);
    if (branchStartColumns_[0] != branchEndColumns_[0])
        HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0] + 1);
    VWire(branchEndColumns_[0] + 1, cursorRow_ - 1, cursorRow_);
}

void LadderLayout::ParallelToJoinedBlock()
{
    // In parallel to the joined block, from where the block starts, on the row below the lowest
    // it takes (one row for a contact in series, more for an inner block joined in parallel).
    branchEndColumns_[0] = cursorColumn_;
    cursorColumn_ = branchStartColumns_[0];
    cursorRow_ = std::max(cursorRow_, branchBottomRows_[0]) + 1;
    ++branchBottomRows_[0];
    if (cursorColumn_ > 0)
        VWire(cursorColumn_, branchTopRows_[0], cursorRow_);
    HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0]);
    // Up to the node where the block ends: its lowest row may end left of it.
    VWire(branchEndColumns_[0], branchTopRows_[0], cursorRow_);
}

void LadderLayout::ParallelToOrBlock()
{
    cursorColumn_ = branchStartColumns_[0];
    ++cursorRow_;
    ++branchBottomRows_[0];
    VWire(branchStartColumns_[0], cursorRow_ - 1, cursorRow_);
    HWire(cursorRow_, branchStartColumns_[0] + 1, branchEndColumns_[0]);
    // Up to the node where the block's rows join: its lowest row may end left of it.
    VWire(branchEndColumns_[0], branchTopRows_[0], cursorRow_);
}

void LadderLayout::LayOutOutput(int h, int code, bool merged)
{
    if (codes::Outputs.Holds(previousCode_))
        WireFromOutputAbove(code, merged);
    RowAfterWhatStandsBefore(h, code);
    Place(code, h);
    if (IsBoxCode(code) || code == codes::Call)
        boxRow_ = cursorRow_;
    if (IsBoxCode(code))
        boxRows_ = 2;
    PlaceFillers(h, code);
}

void LadderLayout::WireFromOutputAbove(int code, bool merged)
{
    int y = cursorRow_ < 0 ? 0 : cursorRow_;
    if (previousCode_ == codes::Call && callBox_) {
        // From the CALL's enable, past the rows its data pins take.
        VWire(cursorColumn_, boxRow_, y + 1);
    } else if (IsBoxCode(previousCode_)) {
        if (y == 0 || merged)
            return;
        if (code == codes::Atch)
            --y;
        // From the enable of the box above, whatever fillers stand between; the collapsed
        // subtraction drew its own.
        if (subtractPatternFlag_)
            subtractPatternFlag_ = 0;
        else
            VWire(cursorColumn_, std::min(y - 1, boxRow_), y + 1);
    } else {
        VWire(cursorColumn_, y, y + 1);
    }
}

void LadderLayout::RowAfterWhatStandsBefore(int h, int code)
{
    const LineView before = Row(h - 1);
    if (codes::LdGroup.Holds(previousCode_))
        cursorRow_ = branchTopRows_[0];
    // The CALL's cell stands past the contacts of its last parameter's rung, not on them.
    if (code == codes::Call && ReadsL60(before))
        cursorColumn_ = std::max(cursorColumn_, branchEndColumns_[0]);
    if (codes::OGroup.Holds(previousCode_)) {
        cursorRow_ = branchTopRows_[0];
        cursorColumn_ = branchEndColumns_[0];
    }
    // Below the output before, a row under a coil or flow coil, two under a box.
    if (codes::Coils.Holds(previousCode_))
        ++cursorRow_;
    if (InAny(previousCode_,
            { { codes::Next, codes::End }, { codes::Reti, codes::Disi }, { codes::Call, codes::Call } })) {
        ++cursorRow_;
        if (code == codes::Hsc)
            --cursorRow_;
    }
    if (InAny(previousCode_, { codes::TimersAndBoxes, { codes::Eni, codes::Cevnt } })) {
        ++cursorRow_;
        if (code == codes::Atch)
            --cursorRow_;
    }
    if (before.StartsWith("OLD") || before.StartsWith("ALD"))
        cursorRow_ = branchTopRows_[0];
}

void LadderLayout::PlaceFillers(int h, int code)
{
    if (IsBoxCode(code) || code == codes::For || code == codes::Dled) {
        ++cursorRow_;
        grid_.SetCode(cursorColumn_, cursorRow_, codes::Filler);
    }
    // A box before a new rung leaves an empty row under its filler; a rung apart stands below
    // the whole drawing.
    const LineView next = Row(h + 1);
    const bool newRung = (next[0] == 'L' || next[0] == 'A' || next.StartsWith("NO") || next[0] == 'E')
        && !OpensRung(h + 1) && !BeginsRungApart(h + 1);
    const bool excluded = next.StartsWith("AND") || next.StartsWith("ORD") || next.StartsWith("ATH ")
        || next.StartsWith("ENCO") || next.StartsWith("END") || next.StartsWith("ENI");
    if (((codes::TimersAndBoxes.Holds(code) && newRung) || codes::InterruptBoxes.Holds(code)) && !excluded
        && code != codes::Lifo && code != codes::Fifo && code != codes::Tan && code != codes::Ln) {
        ++cursorRow_;
        grid_.SetCode(cursorColumn_, cursorRow_, codes::Filler);
    }
}

void LadderLayout::LayOutNot(int h, int code)
{
    const LineView before = Row(h - 1);
    if (LadderClassifier::IsO(before)) {
        cursorColumn_ = branchEndColumns_[0];
        cursorRow_ = branchTopRows_[0];
    }
    if (before.StartsWith("ALD")) {
        branchBottomRows_[0] = cursorRow_;
        cursorRow_ = branchTopRows_[1];
    }
    if (before.StartsWith("OLD"))
        cursorRow_ = branchTopRows_[1];
    // After a contact or a logic-stack line; ANDW, ATCH, ORW and the like are boxes.
    const bool afterContact = (before[0] == 'L' || before[0] == 'A' || before[0] == 'O')
        && !IsBoxCode(LadderClassifier::PrefixCode(before));
    // Below a coil the NOT reads the node at the coil's left, from the coil's row down: a wire
    // from higher up would join nothing.
    // Below a box it reads the box's enable, whatever fillers stand between.
    const int from = codes::Coils.Holds(previousCode_) ? std::max(branchBottomRows_[0], cursorRow_)
        : PreviousIsBox()                              ? std::min(branchBottomRows_[0], boxRow_)
                                                       : branchBottomRows_[0];
    if (!afterContact && codes::Outputs.Holds(previousCode_))
        VWire(cursorColumn_, from, cursorRow_);
    if (afterContact)
        cursorRow_ = branchTopRows_[0];
    if (codes::Outputs.Holds(previousCode_)) {
        ++cursorRow_;
        VWire(cursorColumn_, from, cursorRow_);
        // As a contact there: what reads the chain's top (a counter's input) reads it on this row.
        if (codes::Coils.Holds(previousCode_) || PreviousIsBox()) {
            rung_.OutputPartwayAlong = true;
            if (goOnBelow_) {
                branchTopRows_[0] = cursorRow_;
                branchBottomRows_[0] = cursorRow_;
            }
        }
    }
    Place(code, h);
    Advance(h);
}

void LadderLayout::LayOutOld()
{
    lowestBranchRow_ = branchBottomRows_[0];
    const int t = branchTopRows_[0];
    cursorColumn_ = std::max(cursorColumn_, branchEndColumns_[0]);
    branchEndColumns_[1] = std::max(branchEndColumns_[1], branchEndColumns_[0]);
    cursorRow_ = std::max(cursorRow_, branchBottomRows_[0]);
    branchBottomRows_[1] = std::max(branchBottomRows_[1], branchBottomRows_[0]);
    if (cursorColumn_ < branchEndColumns_[1]) {
        HWire(branchTopRows_[0], branchEndColumns_[1], cursorColumn_);
        cursorColumn_ = branchEndColumns_[1];
    }
    cursorRow_ = std::max(cursorRow_, branchBottomRows_[1]);
    PopBranch();
    VWire(cursorColumn_, branchTopRows_[0], t);
    if (cursorColumn_ > branchEndColumns_[0])
        HWire(branchTopRows_[0], branchEndColumns_[0], cursorColumn_);
    // The wire runs left from the node over the empty cells of its row to what stands there. A
    // coil hands nothing on: beside it the wire would read as if the coil fed the node, so it
    // starts where a wire up or down meets the row, at the node at the latest.
    const int row = branchTopRows_[0];
    int from = cursorColumn_;
    while (from >= 1 && grid_.Get(from - 1, row).Code == 0)
        --from;
    if (from >= 1 && IsCoilCode(grid_.Get(from - 1, row).Code)) {
        const auto meets = [&](int column) {
            return std::any_of(rung_.Wires.begin(), rung_.Wires.end(), [&](const LadderWire& w) {
                return w.Vertical && w.At == column && std::min(w.From, w.To) <= row
                    && row <= std::max(w.From, w.To);
            });
        };
        while (from < cursorColumn_ && !meets(from))
            ++from;
    }
    for (int k = cursorColumn_; k > from; --k)
        HWire(row, k - 1, k);
}

} // namespace quarel::ladder
