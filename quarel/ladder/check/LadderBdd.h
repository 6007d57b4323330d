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
//
// A check is a sequence of calls on an empty diagram, and each call's result, the budget it
// leaves spent and whether it overflows follow from the calls before it alone. The diagram keeps
// the calls of its last check with what each gave: where that check was costly, one that makes
// the same calls again (a rung of the same shape on other operands, as rungs copied down a
// network are) is answered from them, for as long as each stays within its own budget, and the
// diagram builds its tables only from the first call that differs, making the calls before it
// again first.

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
    bool Overflowed() const { return !replaying_ && overflowed_; }
    // The budget spent so far.
    long long Spent() const;

private:
    enum class Op : std::uint32_t { And, Or, Not };

    // A call of a check, with what it gave: its operands (a variable's number, the units charged,
    // the function whose support was asked), its result (for Support, where its variables start
    // in supports_, and B their count) and the budget spent after it.
    enum class Call : std::uint8_t { Var, Not, And, Or, Charge, Support };
    struct Step {
        Call What;
        int A;
        int B;
        int Result;
        int Spent;
    };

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

    // Empties the tables for a check made afresh.
    void Clear();
    // The step that answers the call when the last check made the same calls so far, or none,
    // having built the tables the calls before need.
    const Step* Replayed(Call what, int a, int b);
    void GoLive();
    // Makes the call on the tables, and keeps it for the next check.
    Ref Run(Call what, int a, int b);
    void Record(Call what, int a, int b, int result);
    // An operation's call: answered from the steps, or made and kept.
    template <Call call, Op op> Ref Called(Ref a, Ref b);

    Ref MakeVar(int number);
    void ChargeUnits(long long units);
    std::vector<int> WalkSupport(Ref f);

    // The node of that variable and cofactors, found in the table or added at the slot found.
    Ref Make(int var, Ref low, Ref high);
    Ref Add(Node node, std::size_t slot);
    // Apply answers from the terminals and the cache, Compute from the operands' cofactors: the
    // former is inlined where the latter asks for each cofactor's result.
    template <Op op> Ref Apply(Ref a, Ref b);
    template <Op op> Ref Compute(Ref a, Ref b, std::uint32_t keyOpAndB, std::uint64_t hash);

    bool Spend();

    // The nodes' table: open addressing, each slot a node's reference or 0 when empty, kept at
    // most three quarters full and rebuilt from the nodes as it grows. A restart starts it as
    // large as the check before needed, so that a network of like rungs builds it once.
    std::size_t NodeSlot(Node node) const;
    void SizeNodeSlots(std::size_t slots);
    void GrowResults();

    long long budget_ = 0;
    // The nodes, the results computed and the units charged, kept as one sum: the check of the
    // budget is made for every node and result.
    long long spent_ = 0;
    long long computed_ = 0;
    bool overflowed_ = false;
    std::vector<Node> nodes_;
    std::vector<Ref> nodeSlots_;
    // Shifts a node's product with the golden ratio down to the table's slots.
    int slotShift_ = 0;
    // Direct-mapped, emptied for each check; its size less one.
    std::vector<Result> results_;
    std::size_t resultMask_ = 0;
    // The walk of Support: a node is seen when its mark is the walk's.
    std::vector<std::uint8_t> marks_;
    std::uint8_t mark_ = 0;
    std::vector<Ref> pending_;

    // The calls of the check the tables were last built for, as far as they were kept; whole
    // when the tables stand just after the last of them.
    std::vector<Step> steps_;
    std::vector<int> supports_;
    bool whole_ = false;
    // While answering a check from the steps, how many it has matched.
    bool replaying_ = false;
    std::size_t next_ = 0;
};

} // namespace quarel::ladder
