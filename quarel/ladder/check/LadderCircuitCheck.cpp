#include "quarel/ladder/check/LadderCircuitCheck.h"

#include "quarel/ladder/check/LadderBdd.h"
#include "quarel/ladder/check/LadderCircuit.h"
#include "quarel/ladder/check/LadderDrawnCircuit.h"
#include "quarel/ladder/check/LadderPlcReading.h"
#include "quarel/ladder/check/LadderReadingOrder.h"
#include "quarel/ladder/text/LadderClassifier.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace quarel::ladder {

namespace {

using Verdict = LadderCircuitCheck::Verdict;
using Ref = LadderBdd::Ref;

// A network's budget, in diagram nodes, computed results and charged steps, which cost some tens
// of nanoseconds each. It grows with the network's lines, so that a program's whole check is
// bounded by its length, by more than any network written in a natural order spends (a chain
// costs a node a contact and a few steps a line; a selector of nine pairs in parallel, ANDed
// with their first inputs again, some 15,000 for its 37 lines; a rung of a contact and a coil
// some 50), up to a cap for each drawing's check and a larger one for the whole network.
constexpr long long BudgetBase = 1 << 14;
constexpr long long BudgetPerLine = 1 << 12;
// One check reaches this in about 10 ms with its diagrams' tables in memory already, and in well
// under 50 ms in a process that touches their pages for the first time (their nodes are bounded
// apart, as memory).
constexpr long long DrawingCap = 5 << 16;
// What 50 ms of checking buys, at some 33 ns a unit: room for sixty-odd rungs of some 23,000 each
// (eight pairs ANDed with their 16 inputs in parallel, sixty of which check whole in 46 ms), or
// for four checks at their cap, so a first paint of the whole network stays within 50 ms. A check
// that passed its cap drew nothing and counts as the whole cap, so a network of rungs that stop
// short of it, on the diagrams' memory, is spent after four of them all the same.
constexpr long long NetworkCap = 1'500'000;

// What a drawing's check costs besides its diagrams, in the same units: setting up, and for each
// line its variables and the PLC's reading of it (the drawing's reading charges its own).
constexpr long long CheckCharge = 16;
constexpr long long LineCharge = 4;

Verdict Judge(const engine::PlcState& plc, const LadderRung& rung, LadderBdd& bdd)
{
    bdd.Charge(CheckCharge + LineCharge * (rung.LastLine - rung.FirstLine + 1));
    if (bdd.Overflowed())
        return Verdict::PastBudget;
    const LadderVariables variables(plc.Program, rung.FirstLine, rung.LastLine);
    const LadderPlcReading reading(plc.Program, rung, bdd, variables);
    if (bdd.Overflowed())
        return Verdict::PastBudget;
    const LadderDrawnCircuit drawn(plc, rung, bdd, variables);
    if (bdd.Overflowed())
        return Verdict::PastBudget;
    if (!reading.Showable() || !drawn.Settled())
        return Verdict::Differs;

    // The power each reading brings to each input: one function, or none where a drawing
    // shows an input twice with two.
    std::map<LadderInput, std::optional<Ref>> shown;
    for (const auto& [input, power] : drawn.Inputs()) {
        const auto [it, added] = shown.try_emplace(input, power);
        if (!added && it->second != power)
            it->second.reset();
    }
    // NOT, EU and ED matter where what they hand on reaches an output; a dangling one does not.
    auto passesOn = [&](const LadderInput& input) {
        return input.Pin == 0
            && codes::NotAndEdges.Holds(LadderClassifier::PrefixCode(plc.Program.RawRow(input.Line)));
    };
    std::set<int> needed;
    std::vector<Ref> pending;
    for (const auto& [input, value] : reading.Inputs())
        if (!passesOn(input))
            pending.push_back(value);
    for (const auto& [input, power] : shown)
        if (!passesOn(input) && power)
            pending.push_back(*power);
    while (!pending.empty() && !bdd.Overflowed()) {
        const Ref f = pending.back();
        pending.pop_back();
        for (const int v : bdd.Support(f)) {
            const int line = variables.OutputLine(v);
            if (line < 0 || !needed.insert(line).second)
                continue;
            if (const auto it = reading.Inputs().find({ line, 0 }); it != reading.Inputs().end())
                pending.push_back(it->second);
            if (const auto it = shown.find({ line, 0 }); it != shown.end() && it->second)
                pending.push_back(*it->second);
        }
    }
    if (bdd.Overflowed())
        return Verdict::PastBudget;
    auto matters
        = [&](const LadderInput& input) { return !passesOn(input) || needed.count(input.Line) != 0; };

    for (const auto& [input, power] : shown) {
        if (!matters(input))
            continue;
        const auto it = reading.Inputs().find(input);
        if (!power || it == reading.Inputs().end() || it->second != *power)
            return Verdict::Differs;
    }
    for (const auto& [input, value] : reading.Inputs())
        if (matters(input) && !shown.count(input))
            return Verdict::Differs;
    // The same logic read in another order shows a bit an output writes as of another moment.
    if (!LadderReadingOrder::Holds(plc.Program, rung, drawn))
        return Verdict::Differs;
    return Verdict::Draws;
}

} // namespace

long long LadderCircuitCheck::NetworkBudget::For(int lines)
{
    return BudgetBase + BudgetPerLine * std::max(lines, 0);
}

long long LadderCircuitCheck::NetworkBudget::Left() const
{
    const long long earned = For(lastLine_ - firstLine_ + 1) - spent_;
    return std::clamp(std::min(earned, NetworkCap - counted_), 0LL, DrawingCap);
}

void LadderCircuitCheck::NetworkBudget::Reach(const LadderRung& rung)
{
    if (lastLine_ < firstLine_)
        firstLine_ = rung.FirstLine;
    lastLine_ = std::max(lastLine_, rung.LastLine);
}

Verdict LadderCircuitCheck::Check(const engine::PlcState& plc, const LadderRung& rung)
{
    NetworkBudget alone;
    return Check(plc, rung, alone);
}

Verdict LadderCircuitCheck::Check(const engine::PlcState& plc, const LadderRung& rung, NetworkBudget& budget)
{
    budget.Reach(rung);
    // An element the layout pushed off the grid is not drawn, so neither is its rung.
    if (rung.Refused || rung.Grid.Dropped())
        return Verdict::Differs;
    // The diagrams' tables are kept from check to check and from paint to paint, cleared for each
    // check and grown as far as the largest needs: taken and given back for each rung, they were
    // faulted in again for each, and a first paint of many rungs took many times the next one's.
    static thread_local LadderBdd bdd;
    bdd.Restart(budget.Left());
    const Verdict verdict = Judge(plc, rung, bdd);
    const long long spent = bdd.Spent();
    budget.spent_ += spent;
    budget.counted_ += verdict == Verdict::PastBudget ? std::max(spent, DrawingCap) : spent;
    return verdict;
}

} // namespace quarel::ladder
