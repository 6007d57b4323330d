#include "quarel/ladder/check/LadderBdd.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

namespace quarel::ladder {

namespace {

// Terminals test no variable: they sort after every variable.
constexpr int TerminalVar = INT_MAX;

// References and variables stay below 2^21, so three of them make one key.
constexpr long long KeyLimit = (1 << 21) - 1;

std::uint64_t Key(std::uint64_t a, std::uint64_t b, std::uint64_t c)
{
    return (a << 42) | (b << 21) | c;
}

} // namespace

LadderBdd::LadderBdd(long long budget)
    : budget_(std::min(budget, KeyLimit))
{
    nodes_.push_back({ TerminalVar, False, False });
    nodes_.push_back({ TerminalVar, True, True });
}

LadderBdd::Ref LadderBdd::Make(int var, Ref low, Ref high)
{
    if (low == high)
        return low;
    const std::uint64_t key = Key(
        static_cast<std::uint64_t>(var), static_cast<std::uint64_t>(low), static_cast<std::uint64_t>(high));
    if (const auto found = unique_.find(key); found != unique_.end())
        return found->second;
    if (!Spend())
        return False;
    const Ref r = static_cast<Ref>(nodes_.size());
    nodes_.push_back({ var, low, high });
    unique_.emplace(key, r);
    return r;
}

LadderBdd::Ref LadderBdd::Var(int number)
{
    if (number < 0 || number >= KeyLimit) {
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
    const std::uint64_t key
        = Key(static_cast<std::uint64_t>(op), static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    if (const auto found = computed_.find(key); found != computed_.end())
        return found->second;

    const int var = std::min(VarOf(a), op == Op::Not ? TerminalVar : VarOf(b));
    const Node na = nodes_[static_cast<std::size_t>(a)];
    const Node nb = nodes_[static_cast<std::size_t>(b)];
    const Ref aLow = na.Var == var ? na.Low : a;
    const Ref aHigh = na.Var == var ? na.High : a;
    const Ref bLow = nb.Var == var ? nb.Low : b;
    const Ref bHigh = nb.Var == var ? nb.High : b;
    const Ref low = Apply(op, aLow, bLow);
    const Ref high = Apply(op, aHigh, bHigh);
    const Ref r = Make(var, low, high);
    if (Spend())
        computed_.emplace(key, r);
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
    std::vector<int> vars;
    std::vector<Ref> pending { f };
    std::unordered_set<Ref> seen;
    while (!pending.empty()) {
        const Ref r = pending.back();
        pending.pop_back();
        if (r <= True || !seen.insert(r).second)
            continue;
        const Node& n = nodes_[static_cast<std::size_t>(r)];
        vars.push_back(n.Var);
        pending.push_back(n.Low);
        pending.push_back(n.High);
    }
    Charge(static_cast<long long>(seen.size()));
    std::sort(vars.begin(), vars.end());
    vars.erase(std::unique(vars.begin(), vars.end()), vars.end());
    return vars;
}

} // namespace quarel::ladder
