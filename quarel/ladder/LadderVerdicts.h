#pragma once
// The circuit check's verdicts on the drawings of one program text, in the order the layout
// hands them on, with the way each drawing is laid out, and what a paint of the whole text found:
// each drawing's height and the text rows its labels took, where each network's heading stood
// and where the drawing ended. The layout depends on the text alone, and the rows on the
// operands the text names (with the canvas's fonts), so they hold until the text changes: later
// paints read them instead of planning and checking again, and lay out and place the labels of
// the networks in view only.

#include "quarel/engine/memory/ProgramText.h"
#include "quarel/ladder/layout/LadderLayoutValues.h"
#include "quarel/ladder/layout/LadderRung.h"
#include "quarel/ladder/painters/LadderTextRows.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quarel::ladder {

class LadderVerdicts {
public:
    enum class State : signed char { Unchecked, Refused, Drawn, DrawnBelowOutputs };

    // Forgets every verdict when the text is another one or has changed since they were given.
    void Follow(const engine::ProgramText& program)
    {
        if (&program == program_ && program.Revision() == revision_)
            return;
        program_ = &program;
        revision_ = program.Revision();
        states_.clear();
        painted_.clear();
        starts_.clear();
        foot_.reset();
        planned_ = false;
    }

    State Of(int drawing) const
    {
        if (drawing < 0 || drawing >= static_cast<int>(states_.size()))
            return State::Unchecked;
        return states_[static_cast<std::size_t>(drawing)];
    }

    std::optional<bool> Find(int drawing) const
    {
        const State state = Of(drawing);
        if (state == State::Unchecked)
            return std::nullopt;
        return state != State::Refused;
    }

    // The way the drawing is laid out when it is drawn.
    LadderRung::Layout LayoutOf(int drawing) const
    {
        return Of(drawing) == State::DrawnBelowOutputs ? LadderRung::Layout::BelowOutputs
                                                       : LadderRung::Layout::Straight;
    }

    // The check's verdict on the drawing as laid out.
    void Keep(int drawing, bool draws, LadderRung::Layout laidOut)
    {
        if (drawing < 0)
            return;
        if (drawing >= static_cast<int>(states_.size()))
            states_.resize(static_cast<std::size_t>(drawing) + 1, State::Unchecked);
        states_[static_cast<std::size_t>(drawing)] = !draws ? State::Refused
            : laidOut == LadderRung::Layout::BelowOutputs   ? State::DrawnBelowOutputs
                                                            : State::Drawn;
        ++given_;
    }

    // What a paint found of a drawing it drew: how far down it reaches from its top, where the
    // next drawing or heading begins; how far a last CALL's parameters reach below that; how far
    // anything it draws reaches; and the text rows its labels took.
    struct Painted {
        int Height = 0;
        int CallExtraHeight = 0;
        int Reach = 0;
        LadderTextRows Rows;
    };

    // Nothing where no paint has drawn the drawing yet.
    const Painted* PaintedOf(int drawing) const
    {
        if (drawing < 0 || drawing >= static_cast<int>(painted_.size())
            || !painted_[static_cast<std::size_t>(drawing)].Known)
            return nullptr;
        return &painted_[static_cast<std::size_t>(drawing)].What;
    }

    void KeepPainted(int drawing, Painted painted)
    {
        if (drawing < 0)
            return;
        if (drawing >= static_cast<int>(painted_.size()))
            painted_.resize(static_cast<std::size_t>(drawing) + 1);
        painted_[static_cast<std::size_t>(drawing)] = { true, std::move(painted) };
    }

    // Where a network's heading stood in a paint of the whole text: its line, the drawing after
    // it, the y the paint had reached before it and the height a last CALL's parameters reached
    // below that, the y above which everything drawn before it stands, and the layout's values
    // the lines before it left.
    struct Start {
        int Line = 0;
        int Drawing = 0;
        int Y = 10;
        int CallExtraHeight = 0;
        int Reach = 10;
        LadderLayoutValues Before;
    };
    // Where a paint of the whole text ended: the drawing's foot and the layout's values.
    struct Foot {
        int Y = 0;
        LadderLayoutValues Values;
    };

    void KeepStart(Start start) { starts_.push_back(std::move(start)); }
    void KeepFoot(Foot foot) { foot_ = std::move(foot); }
    // Nothing until a paint has drawn the whole text.
    const Foot* FootOf() const { return foot_ ? &*foot_ : nullptr; }
    // The last network heading above which everything drawn before it stands at or above y, or
    // the text's beginning: a CALL's parameter rows reach below the y its network ends at.
    Start StartAbove(int y) const
    {
        Start above;
        for (const Start& s : starts_) {
            if (s.Reach > y)
                break;
            above = s;
        }
        return above;
    }

    // How many network starts are kept: a paint of the whole text keeps one for each heading.
    std::size_t StartsKept() const { return starts_.size(); }

    // Every drawing of the text has its verdict and layout.
    bool Planned() const { return planned_; }
    void MarkPlanned() { planned_ = true; }

    // How many verdicts the check has given since this object was made.
    long long Given() const { return given_; }

private:
    const engine::ProgramText* program_ = nullptr;
    std::uint64_t revision_ = 0;
    std::vector<State> states_;
    struct KeptPaint {
        bool Known = false;
        Painted What;
    };
    std::vector<KeptPaint> painted_;
    std::vector<Start> starts_;
    std::optional<Foot> foot_;
    bool planned_ = false;
    long long given_ = 0;
};

} // namespace quarel::ladder
