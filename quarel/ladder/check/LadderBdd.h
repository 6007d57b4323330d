#pragma once
// Boolean functions of a network's contacts as reduced ordered decision diagrams: one node per
// distinct function, so two functions are equal exactly when their references are. Variables
// are tested in the order of their numbers. The work is bounded by a budget counted in nodes
// and cached results (and the steps a reader charges to it), never in time, so whether it is
// spent depends on the functions alone: past it the diagram stops growing and says so, and what
// it gave after that is not to be trusted.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quarel::ladder {

class LadderBdd {
public:
    using Ref = int;
    static constexpr Ref False = 0;
    static constexpr Ref True = 1;

    explicit LadderBdd(long long budget);

    Ref Var(int number);
    Ref Not(Ref a);
    Ref And(Ref a, Ref b);
    Ref Or(Ref a, Ref b);

    // The variables the function depends on; the walk is charged to the budget.
    std::vector<int> Support(Ref f);

    // Spends units of the budget on work done outside the diagram's own tables.
    void Charge(long long units);
    bool Overflowed() const { return overflowed_; }
    // The budget spent so far.
    long long Spent() const { return static_cast<long long>(nodes_.size() + computed_.size()) + charged_; }

private:
    enum class Op : std::uint64_t { And, Or, Not };

    struct Node {
        int Var;
        Ref Low;
        Ref High;
    };

    Ref Make(int var, Ref low, Ref high);
    Ref Apply(Op op, Ref a, Ref b);
    int VarOf(Ref r) const { return nodes_[static_cast<std::size_t>(r)].Var; }

    bool Spend();

    long long budget_;
    long long charged_ = 0;
    bool overflowed_ = false;
    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, Ref> unique_;
    std::unordered_map<std::uint64_t, Ref> computed_;
};

} // namespace quarel::ladder
