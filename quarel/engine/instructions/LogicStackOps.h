#pragma once
// The logic stack: nine entries, entry 0 the top. There is no depth: a push loses entry 8 and
// a pop brings 0 into it.

#include <array>

namespace quarel::engine {

class LogicStackOps {
public:
    // Duplicates the top: entries 8..1 take entries 7..0.
    static void PushLogicStack(std::array<int, 9>& stack)
    {
        // Through a copy: the compiler moves the entries in a few wide steps.
        const std::array<int, 9> before = stack;
        for (int i = 1; i < 9; ++i)
            stack[i] = before[i - 1];
    }

    // Entries 0..7 take entries 1..8; entry 8 becomes 0.
    static void PopLogicStack(std::array<int, 9>& stack)
    {
        const std::array<int, 9> before = stack;
        for (int i = 0; i < 8; ++i)
            stack[i] = before[i + 1];
        stack[8] = 0;
    }
};

} // namespace quarel::engine
