#include "quarel/ladder/check/LadderBdd.h"

#include <algorithm>
#include <bit>

namespace quarel::ladder {

namespace {

// Terminals test no variable: they sort after every variable.
constexpr int TerminalVar = LadderBdd::VarLimit;

// The cache starts this small for each check, and the nodes' table for a diagram's first, so that
// a small rung clears and touches little.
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

// A check answered from the last one's calls saves at least this much of the budget, or it is
// made afresh at once.
constexpr long long ReplayWorth = 1 << 10;
// The most calls of a check kept for the next, at 20 bytes each, and the most variables of the
// supports it asked for.
constexpr std::size_t MostSteps = 1 << 13;
constexpr std::size_t MostSupports = 1 << 15;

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

// The nodes' table doubles when three quarters full.
bool Full(std::size_t nodes, std::size_t slots)
{
    return 4 * nodes >= 3 * slots;
}

// The slots the nodes' table reaches for that many nodes.
std::size_t SlotsFor(std::size_t nodes)
{
    std::size_t slots = FirstNodeSlots;
    while (Full(nodes, slots))
        slots *= 2;
    return slots;
}

// The nodes' table takes the top bits of a node's product with the golden ratio, which every bit
// of the node moves; the results' cache keeps to Mix, as where a result lands decides what the
// cache forgets and so what the budget is charged.
constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ULL;

} // namespace

void LadderBdd::Restart(long long budget)
{
    budget_ = std::clamp(budget, 0LL, MostBudget);
    next_ = 0;
    // The tables are emptied only when a call differs from the last check's, where answering
    // from its calls is worth the matching.
    replaying_ = !steps_.empty() && steps_.back().Spent >= ReplayWorth;
    if (!replaying_)
        GoLive();
}

void LadderBdd::Clear()
{
    computed_ = 0;
    overflowed_ = false;
    const std::size_t lastNodes = nodes_.size();
    nodes_.clear();
    nodes_.push_back(Node::Of(TerminalVar, False, False));
    nodes_.push_back(Node::Of(TerminalVar, True, True));
    spent_ = static_cast<long long>(nodes_.size());
    // Rungs of one network are mostly alike: the table starts as large as the last check's grew,
    // cleared in one sweep, rather than rebuilt at each doubling on the way there.
    SizeNodeSlots(SlotsFor(lastNodes));
    results_.assign(FirstResults, Result {});
    resultMask_ = FirstResults - 1;
}

long long LadderBdd::Spent() const
{
    if (!replaying_)
        return spent_;
    // Before any call, the two terminals.
    return next_ == 0 ? 2 : steps_[next_ - 1].Spent;
}

const LadderBdd::Step* LadderBdd::Replayed(Call what, int a, int b)
{
    if (next_ < steps_.size()) {
        const Step& step = steps_[next_];
        // A step answers only within the budget: its call spent no more than it left spent, and
        // made on tables built afresh, it would not overflow them.
        if (step.What == what && step.A == a && (step.B == b || what == Call::Support)
            && step.Spent < budget_) {
            ++next_;
            return &step;
        }
    }
    GoLive();
    return nullptr;
}

void LadderBdd::GoLive()
{
    replaying_ = false;
    if (whole_ && next_ == steps_.size())
        return;
    for (std::size_t k = next_; k < steps_.size(); ++k)
        if (steps_[k].What == Call::Support) {
            supports_.resize(static_cast<std::size_t>(steps_[k].Result));
            break;
        }
    steps_.resize(next_);
    Clear();
    // The calls answered from the steps, made again on the tables: they give what they gave.
    for (const Step& step : steps_)
        Run(step.What, step.A, step.What == Call::Support ? 0 : step.B);
    whole_ = true;
}

inline void LadderBdd::Record(Call what, int a, int b, int result)
{
    // Only calls that kept within the budget can answer a later check; past the first that did
    // not, none can.
    if (whole_ && !overflowed_ && steps_.size() < MostSteps)
        steps_.push_back({ what, a, b, result, static_cast<int>(spent_) });
    else
        whole_ = false;
}

LadderBdd::Ref LadderBdd::Run(Call what, int a, int b)
{
    switch (what) {
    case Call::Var:
        return MakeVar(a);
    case Call::Not:
        return Apply<Op::Not>(a, False);
    case Call::And:
        return Apply<Op::And>(a, b);
    case Call::Or:
        return Apply<Op::Or>(a, b);
    case Call::Charge:
        ChargeUnits(a);
        return False;
    case Call::Support:
        WalkSupport(a);
        return False;
    }
    return False;
}

void LadderBdd::SizeNodeSlots(std::size_t slots)
{
    if (slots > FirstNodeSlots)
        Room(nodeSlots_, slots, SlotsFor(MostNodes));
    nodeSlots_.assign(slots, 0);
    slotShift_ = 64 - std::countr_zero(slots);
}

inline std::size_t LadderBdd::NodeSlot(Node node) const
{
    const std::size_t mask = nodeSlots_.size() - 1;
    const Ref* slots = nodeSlots_.data();
    const Node* nodes = nodes_.data();
    std::size_t slot = static_cast<std::size_t>((node.Bits * Golden) >> slotShift_);
    while (const Ref r = slots[slot]) {
        if (nodes[r].Bits == node.Bits)
            break;
        slot = (slot + 1) & mask;
    }
    return slot;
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
    resultMask_ = 2 * half - 1;
    for (std::size_t k = 0; k < half; ++k) {
        Result& r = results_[k];
        if (r.A != 0 && (ResultHash(r.A, r.OpAndB) & half) != 0) {
            results_[k + half] = r;
            r = {};
        }
    }
}

inline bool LadderBdd::Spend()
{
    if (!overflowed_ && spent_ >= budget_)
        overflowed_ = true;
    return !overflowed_;
}

inline LadderBdd::Ref LadderBdd::Make(int var, Ref low, Ref high)
{
    if (low == high)
        return low;
    const Node node = Node::Of(var, low, high);
    const std::size_t slot = NodeSlot(node);
    if (const Ref found = nodeSlots_[slot])
        return found;
    return Add(node, slot);
}

LadderBdd::Ref LadderBdd::Add(Node node, std::size_t slot)
{
    if (nodes_.size() >= MostNodes)
        overflowed_ = true;
    if (!Spend())
        return False;
    const Ref r = static_cast<Ref>(nodes_.size());
    Room(nodes_, nodes_.size() + 1, MostNodes);
    nodes_.push_back(node);
    ++spent_;
    nodeSlots_[slot] = r;
    if (Full(nodes_.size(), nodeSlots_.size())) {
        SizeNodeSlots(2 * nodeSlots_.size());
        for (std::size_t n = 2; n < nodes_.size(); ++n)
            nodeSlots_[NodeSlot(nodes_[n])] = static_cast<Ref>(n);
    }
    return r;
}

LadderBdd::Ref LadderBdd::MakeVar(int number)
{
    if (number < 0 || number >= VarLimit) {
        overflowed_ = true;
        return False;
    }
    return Make(number, False, True);
}

template <LadderBdd::Op op> inline LadderBdd::Ref LadderBdd::Apply(Ref a, Ref b)
{
    if constexpr (op == Op::And) {
        if (a == False || b == False)
            return False;
        if (a == True)
            return b;
        if (b == True || a == b)
            return a;
    } else if constexpr (op == Op::Or) {
        if (a == True || b == True)
            return True;
        if (a == False)
            return b;
        if (b == False || a == b)
            return a;
    } else {
        if (a <= True)
            return a == True ? False : True;
    }
    if (overflowed_)
        return False;
    if (op != Op::Not && a > b)
        std::swap(a, b);
    const std::uint32_t keyOpAndB = static_cast<std::uint32_t>(op) << 30 | static_cast<std::uint32_t>(b);
    const std::uint64_t hash = ResultHash(static_cast<std::uint32_t>(a), keyOpAndB);
    if (const Result& cached = results_[hash & resultMask_];
        cached.A == static_cast<std::uint32_t>(a) && cached.OpAndB == keyOpAndB)
        return cached.Value;
    return Compute<op>(a, b, keyOpAndB, hash);
}

template <LadderBdd::Op op>
LadderBdd::Ref LadderBdd::Compute(Ref a, Ref b, std::uint32_t keyOpAndB, std::uint64_t hash)
{
    // NOT's second operand is False, a terminal, which tests no variable.
    const Node na = nodes_[static_cast<std::size_t>(a)];
    const Node nb = nodes_[static_cast<std::size_t>(b)];
    const int var = std::min(na.Var(), nb.Var());
    const bool splitA = na.Var() == var;
    const bool splitB = nb.Var() == var;
    const Ref low = Apply<op>(splitA ? na.Low() : a, splitB ? nb.Low() : b);
    const Ref high = Apply<op>(splitA ? na.High() : a, splitB ? nb.High() : b);
    const Ref r = Make(var, low, high);
    if (Spend()) {
        ++computed_;
        ++spent_;
        // The recursion may have grown the cache: the slot is found again.
        results_[hash & resultMask_] = { static_cast<std::uint32_t>(a), keyOpAndB, r };
        if (static_cast<std::size_t>(computed_) > 2 * resultMask_ + 1)
            GrowResults();
    }
    return r;
}

LadderBdd::Ref LadderBdd::Var(int number)
{
    if (replaying_)
        if (const Step* step = Replayed(Call::Var, number, 0))
            return step->Result;
    const Ref r = MakeVar(number);
    Record(Call::Var, number, 0, r);
    return r;
}

template <LadderBdd::Call call, LadderBdd::Op op> LadderBdd::Ref LadderBdd::Called(Ref a, Ref b)
{
    if (replaying_)
        if (const Step* step = Replayed(call, a, b))
            return step->Result;
    const Ref r = Apply<op>(a, b);
    Record(call, a, b, r);
    return r;
}

LadderBdd::Ref LadderBdd::Not(Ref a)
{
    return Called<Call::Not, Op::Not>(a, False);
}

LadderBdd::Ref LadderBdd::And(Ref a, Ref b)
{
    return Called<Call::And, Op::And>(a, b);
}

LadderBdd::Ref LadderBdd::Or(Ref a, Ref b)
{
    return Called<Call::Or, Op::Or>(a, b);
}

void LadderBdd::Charge(long long units)
{
    // A charge a step cannot hold is past any budget: no check that keeps within one makes it.
    const bool kept = units >= 0 && units <= MostBudget;
    if (replaying_) {
        if (kept && Replayed(Call::Charge, static_cast<int>(units), 0))
            return;
        if (replaying_)
            GoLive();
    }
    ChargeUnits(units);
    if (kept)
        Record(Call::Charge, static_cast<int>(units), 0, False);
    else
        whole_ = false;
}

void LadderBdd::ChargeUnits(long long units)
{
    spent_ += units;
    Spend();
}

std::vector<int> LadderBdd::Support(Ref f)
{
    if (replaying_)
        if (const Step* step = Replayed(Call::Support, f, 0)) {
            const auto first = supports_.begin() + step->Result;
            return { first, first + step->B };
        }
    std::vector<int> vars = WalkSupport(f);
    if (supports_.size() + vars.size() > MostSupports)
        whole_ = false;
    const int at = static_cast<int>(supports_.size());
    Record(Call::Support, f, static_cast<int>(vars.size()), at);
    if (whole_)
        supports_.insert(supports_.end(), vars.begin(), vars.end());
    return vars;
}

std::vector<int> LadderBdd::WalkSupport(Ref f)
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
    ChargeUnits(seen);
    std::sort(vars.begin(), vars.end());
    vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
    return vars;
}

} // namespace quarel::ladder
