#pragma once
// The circuit check's verdicts on the drawings of one program text, in the order the paint pass
// makes them, with the layout each drawing takes. The layout depends on the text alone, so they
// hold until the text changes: later paints read them instead of planning and checking again.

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
        planned_ = false;
    }

    std::optional<bool> Find(int drawing) const
    {
        if (drawing < 0 || drawing >= static_cast<int>(verdicts_.size())
            || verdicts_[static_cast<std::size_t>(drawing)] < 0)
            return std::nullopt;
        return verdicts_[static_cast<std::size_t>(drawing)] >= 1;
    }

    // Whether the drawing goes on below the outputs partway along its rungs.
    bool GoesOnBelowOutputs(int drawing) const
    {
        return drawing >= 0 && drawing < static_cast<int>(verdicts_.size())
            && verdicts_[static_cast<std::size_t>(drawing)] == 2;
    }

    void Keep(int drawing, bool draws, bool belowOutputs = false)
    {
        if (drawing < 0)
            return;
        if (drawing >= static_cast<int>(verdicts_.size()))
            verdicts_.resize(static_cast<std::size_t>(drawing) + 1, -1);
        verdicts_[static_cast<std::size_t>(drawing)]
            = static_cast<signed char>(draws ? (belowOutputs ? 2 : 1) : 0);
        ++given_;
    }

    void Forget(int drawing)
    {
        if (drawing >= 0 && drawing < static_cast<int>(verdicts_.size()))
            verdicts_[static_cast<std::size_t>(drawing)] = -1;
    }

    // Every drawing of the text has its verdict and layout.
    bool Planned() const { return planned_; }
    void MarkPlanned() { planned_ = true; }

    // How many verdicts the check has given since this object was made.
    long long Given() const { return given_; }

private:
    const engine::ProgramText* program_ = nullptr;
    std::uint64_t revision_ = 0;
    // -1 unknown, 0 refused, 1 drawn, 2 drawn going on below its outputs.
    std::vector<signed char> verdicts_;
    bool planned_ = false;
    long long given_ = 0;
};

} // namespace quarel::ladder
