#pragma once
// The circuit check's verdicts on the drawings of one program text, in the order the paint pass
// makes them. The layout depends on the text alone, so they hold until the text changes: later
// paints read them instead of checking again.

#include "quarel/engine/memory/ProgramText.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace quarel::ladder {

class LadderVerdicts {
public:
    // Forgets every verdict when the text is another one or has changed since they were given.
    void Follow(const engine::ProgramText& program)
    {
        if (&program == program_ && program.Revision() == revision_)
            return;
        program_ = &program;
        revision_ = program.Revision();
        verdicts_.clear();
    }

    std::optional<bool> Find(int drawing) const
    {
        if (drawing < 0 || drawing >= static_cast<int>(verdicts_.size())
            || verdicts_[static_cast<std::size_t>(drawing)] < 0)
            return std::nullopt;
        return verdicts_[static_cast<std::size_t>(drawing)] == 1;
    }

    void Keep(int drawing, bool draws)
    {
        if (drawing < 0)
            return;
        if (drawing >= static_cast<int>(verdicts_.size()))
            verdicts_.resize(static_cast<std::size_t>(drawing) + 1, -1);
        verdicts_[static_cast<std::size_t>(drawing)] = draws ? 1 : 0;
        ++given_;
    }

    // How many verdicts the check has given since this object was made.
    long long Given() const { return given_; }

private:
    const engine::ProgramText* program_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<signed char> verdicts_;
    long long given_ = 0;
};

} // namespace quarel::ladder
