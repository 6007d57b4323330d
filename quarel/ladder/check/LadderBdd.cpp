#include "quarel/ladder/check/LadderBdd.h"

#include <algorithm>

namespace quarel::ladder {

namespace {

// Terminals test no variable: they sort after every variable.
constexpr int TerminalVar = LadderBdd::VarLimit;

// The tables start this small after each restart, so that a small rung clears and touches little.
constexpr std::size_t FirstNodeSlots = 64;
constexpr std::size_t FirstResults = 64;
// The cache grows as the results computed outnumber its entries, up to 192 kilobytes.
constexpr std::size_t MostResults = 1 << 14;
// The most nodes a diagram holds, the two terminals counted: half a megabyte of them and as much
// of their table, whose pages cost a first paint some tens of milliseconds on a busy machine.
constexpr std::size_t MostNodes = 1 << 16;

std::uint64_t Mix(std::uint64_t x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

std::uint64_t ResultHash(std::uint32_t a, std::uint32_t opAndB)
{
    return Mix(static_cast<std::uint64_t>(a) << 32 | opAndB);
}

// A list of up to this many entries takes room for them all at once.
constexpr std::size_t SmallList = 4096;

// Makes room for `size` entries of a list that may grow to `most`: a list that outgrows a small
// one takes room for all it may reach, so that it is never moved again (a list moved as it grows
// touches fresh pages for every copy, and a page it has not reached is never touched).
template <typename T> void Room(std::vector<T>& list, std::size_t size, std::size_t most)
{
    if (list.capacity() < size)
        list.reserve(std::max(size, size <= SmallList ? SmallList : most));
}

// The slots the nodes' table reaches for that many nodes: it doubles when three quarters full.
std::size_t SlotsFor(std::size_t nodes)
{
    std::size_t slots = FirstNodeSlots;
    while (4 * nodes >= 3 * slots)
        slots *= 2;
    return slots;
}

} // namespace

void LadderBdd::Restart(long long budget)
{
    budget_ = std::clamp(budget, 0LL, MostBudget);
    computed_ = 0;
    charged_ = 0;
    overflowed_ = false;
    nodes_.clear();
    nodes_.push_back(Node::Of(TerminalVar, False, False));
    nodes_.push_back(Node::Of(TerminalVar, True, True));
    nodeSlots_.assign(FirstNodeSlots, 0);
    results_.assign(FirstResults, Result {});
}

std::size_t LadderBdd::NodeSlot(Node node) const
{
    const std::size_t mask = nodeSlots_.size() - 1;
    std::size_t slot = Mix(node.Bits) & mask;
    while (const Ref r = nodeSlots_[slot]) {
        if (nodes_[static_cast<std::size_t>(r)].Bits == node.Bits)
            break;
        slot = (slot + 1) & mask;
    }
    return slot;
}

void LadderBdd::GrowNodeSlots()
{
    if (4 * nodes_.size() < 3 * nodeSlots_.size())
        return;
    Room(nodeSlots_, 2 * nodeSlots_.size(), SlotsFor(MostNodes));
    nodeSlots_.assign(2 * nodeSlots_.size(), 0);
    for (std::size_t r = 2; r < nodes_.size(); ++r)
        nodeSlots_[NodeSlot(nodes_[r])] = static_cast<Ref>(r);
}

std::size_t LadderBdd::ResultSlot(std::uint32_t a, std::uint32_t opAndB) const
{
    return static_cast<std::size_t>(ResultHash(a, opAndB)) & (results_.size() - 1);
}

// Doubles the cache as the results computed outnumber its entries twice, moving each entry to
// where the larger mask puts it.
void LadderBdd::GrowResults()
{
    if (results_.size() >= MostResults)
        return;
    const std::size_t half = results_.size();
    Room(results_, 2 * half, MostResults);
    results_.resize(2 * half);
    for (std::size_t k = 0; k < half; ++k) {
        Result& r = results_[k];
        if (r.A != 0 && ResultSlot(r.A, r.OpAndB) != k) {
            results_[k + half] = r;
            r = {};
        }
    }
}

LadderBdd::Ref LadderBdd::Make(int var, Ref low, Ref high)
{
    if (low == high)
        return low;
    const Node node = Node::Of(var, low, high);
    const std::size_t slot = NodeSlot(node);
    if (const Ref found = nodeSlots_[slot])
        return found;
    if (nodes_.size() >= MostNodes)
        overflowed_ = true;
    if (!Spend())
        return False;
    const Ref r = static_cast<Ref>(nodes_.size());
    Room(nodes_, nodes_.size() + 1, MostNodes);
    nodes_.push_back(node);
    nodeSlots_[slot] = r;
    GrowNodeSlots();
    return r;
}

LadderBdd::Ref LadderBdd::Var(int number)
{
    if (number < 0 || number >= VarLimit) {
        overflowed_ = true;
        return False;
    }
    return Make(number, False, True);
}

LadderBdd::Ref LadderBdd::Not(Ref a)
{
    return Apply(Op::Not, a, False);
}

LadderBdd::Ref LadderBdd::And(Ref a, Ref b)
{
    return Apply(Op::And, a, b);
}

LadderBdd::Ref LadderBdd::Or(Ref a, Ref b)
{
    return Apply(Op::Or, a, b);
}

LadderBdd::Ref LadderBdd::Apply(Op op, Ref a, Ref b)
{
    switch (op) {
    case Op::And:
        if (a == False || b == False)
            return False;
        if (a == True)
            return b;
        if (b == True || a == b)
            return a;
        break;
    case Op::Or:
        if (a == True || b == True)
            return True;
        if (a == False)
            return b;
        if (b == False || a == b)
            return a;
        break;
    case Op::Not:
        if (a <= True)
            return a == True ? False : True;
        break;
    }
    if (overflowed_)
        return False;
    if (op != Op::Not && a > b)
        std::swap(a, b);
    const std::uint32_t keyA = static_cast<std::uint32_t>(a);
    const std::uint32_t keyOpAndB = static_cast<std::uint32_t>(op) << 30 | static_cast<std::uint32_t>(b);
    if (const Result& cached = results_[ResultSlot(keyA, keyOpAndB)];
        cached.A == keyA && cached.OpAndB == keyOpAndB)
        return cached.Value;

    const int var = std::min(VarOf(a), op == Op::Not ? TerminalVar : VarOf(b));
    const Node na = nodes_[static_cast<std::size_t>(a)];
    const Node nb = nodes_[static_cast<std::size_t>(b)];
    const Ref aLow = na.Var() == var ? na.Low() : a;
    const Ref aHigh = na.Var() == var ? na.High() : a;
    const Ref bLow = nb.Var() == var ? nb.Low() : b;
    const Ref bHigh = nb.Var() == var ? nb.High() : b;
    const Ref low = Apply(op, aLow, bLow);
    const Ref high = Apply(op, aHigh, bHigh);
    const Ref r = Make(var, low, high);
    if (Spend()) {
        ++computed_;
        // The recursion may have grown the cache: the slot is found again.
        results_[ResultSlot(keyA, keyOpAndB)] = { keyA, keyOpAndB, r };
        if (static_cast<std::size_t>(computed_) >= 2 * results_.size())
            GrowResults();
    }
    return r;
}

bool LadderBdd::Spend()
{
    if (!overflowed_ && Spent() >= budget_)
        overflowed_ = true;
    return !overflowed_;
}

void LadderBdd::Charge(long long units)
{
    charged_ += units;
    Spend();
}

std::vector<int> LadderBdd::Support(Ref f)
{
    if (marks_.size() < nodes_.size())
        marks_.resize(nodes_.size(), mark_);
    if (++mark_ == 0) {
        std::fill(marks_.begin(), marks_.end(), std::uint8_t { 0 });
        mark_ = 1;
    }
    std::vector<int> vars;
    long long seen = 0;
    pending_.assign(1, f);
    while (!pending_.empty()) {
        const Ref r = pending_.back();
        pending_.pop_back();
        if (r <= True || marks_[static_cast<std::size_t>(r)] == mark_)
            continue;
        marks_[static_cast<std::size_t>(r)] = mark_;
        ++seen;
        const Node n = nodes_[static_cast<std::size_t>(r)];
        vars.push_back(n.Var());
        pending_.push_back(n.Low());
        pending_.push_back(n.High());
    }
    Charge(seen);
    std::sort(vars.begin(), vars.end());
    vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
    return vars;
}

} // namespace quarel::ladder
