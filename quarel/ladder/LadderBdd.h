#pragma once
// Boolean functions of a network's contacts as reduced ordered decision diagrams: one node per
// distinct function, so two functions are equal exactly when their references are. Variables
// are tested in the order of their numbers. A diagram that would grow past its node limit stops
// growing and says so: what it gave after that is not to be trusted.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quarel::ladder {

class LadderBdd {
public:
    using Ref = int;
    static constexpr Ref False = 0;
    static constexpr Ref True = 1;

    explicit LadderBdd(int nodeLimit = 1 << 20);

    Ref Var(int number);
    Ref Not(Ref a);
    Ref And(Ref a, Ref b);
    Ref Or(Ref a, Ref b);

    // The value of the function for the variables' values (a variable missing from the list
    // reads 0).
    bool Evaluate(Ref f, const std::vector<bool>& values) const;
    // The variables the function depends on.
    std::vector<int> Support(Ref f) const;

    bool Overflowed() const { return overflowed_; }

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

    int nodeLimit_;
    bool overflowed_ = false;
    std::vector<Node> nodes_;
    std::unordered_map<std::uint64_t, Ref> unique_;
    std::unordered_map<std::uint64_t, Ref> computed_;
};

} // namespace quarel::ladder
