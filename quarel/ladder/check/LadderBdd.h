#pragma once
// Boolean functions of a network's contacts as reduced ordered decision diagrams: one node per
// distinct function, so two functions are equal exactly when their references are. Variables
// are tested in the order of their numbers. The work is bounded by a budget counted in nodes,
// computed results and the steps a reader charges to it, never in time, and the memory by a
// number of nodes, so whether either is spent depends on the functions alone: past them the
// diagram stops growing and says so, and what it gave after that is not to be trusted.
//
// Memory is what a first paint pays for most (each page the process touches for the first time
// costs as much as thousands of diagram steps), so the diagram keeps little: the nodes and their
// table, and a cache of results of bounded size that forgets what a later result displaces. The
// cache's size follows the results computed, so what it forgets, and the results computed again,
// stay a function of the functions. A restart keeps the memory for the next check.

#include <cstdint>
#include <vector>

namespace quarel::ladder {

class LadderBdd {
public:
    using Ref = int;
    static constexpr Ref False = 0;
    static constexpr Ref True = 1;

    // The most a budget may be: a node keeps its references in 24 bits.
    static constexpr long long MostBudget = (1LL << 24) - 3;
    // Variables are numbered below this.
    static constexpr int VarLimit = 0xffff;

    // Forgets every function and starts again with a new budget, keeping the memory. A diagram
    // has no budget until it is restarted.
    void Restart(long long budget);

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
    long long Spent() const { return static_cast<long long>(nodes_.size()) + computed_ + charged_; }

private:
    enum class Op : std::uint32_t { And, Or, Not };

    // A node in eight bytes: the variable it tests and the functions for 0 and 1.
    struct Node {
        std::uint64_t Bits;
        static Node Of(int var, Ref low, Ref high)
        {
            return { static_cast<std::uint64_t>(var) << 48 | static_cast<std::uint64_t>(low) << 24
                | static_cast<std::uint64_t>(high) };
        }
        int Var() const { return static_cast<int>(Bits >> 48); }
        Ref Low() const { return static_cast<Ref>(Bits >> 24 & 0xffffff); }
        Ref High() const { return static_cast<Ref>(Bits & 0xffffff); }
    };

    // A cached result: the operation and its operands, the operation in the second's top bits.
    // An operand is never a terminal, so an entry whose first is 0 is empty.
    struct Result {
        std::uint32_t A = 0;
        std::uint32_t OpAndB = 0;
        Ref Value = 0;
    };

    Ref Make(int var, Ref low, Ref high);
    Ref Apply(Op op, Ref a, Ref b);
    int VarOf(Ref r) const { return nodes_[static_cast<std::size_t>(r)].Var(); }

    bool Spend();

    // The nodes' table: open addressing, each slot a node's reference or 0 when empty, kept at
    // most three quarters full and rebuilt from the nodes as it grows.
    std::size_t NodeSlot(Node node) const;
    void GrowNodeSlots();
    std::size_t ResultSlot(std::uint32_t a, std::uint32_t opAndB) const;
    void GrowResults();

    long long budget_ = 0;
    long long computed_ = 0;
    long long charged_ = 0;
    bool overflowed_ = false;
    std::vector<Node> nodes_;
    std::vector<Ref> nodeSlots_;
    // Direct-mapped, emptied by a restart.
    std::vector<Result> results_;
    // The walk of Support: a node is seen when its mark is the walk's.
    std::vector<std::uint8_t> marks_;
    std::uint8_t mark_ = 0;
    std::vector<Ref> pending_;
};

} // namespace quarel::ladder
