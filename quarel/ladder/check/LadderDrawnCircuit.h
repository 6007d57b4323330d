#pragma once
// A rung's drawing read back as a circuit. The rung is drawn as the paint pass draws it, through
// the same routine and painters; every line drawn (the layout's wires and what the cell painters
// draw) is a conductor, less what a box drawn after it covers; lines that touch or cross are
// joined. The left rail feeds power; the painters tell where each element takes and hands it on:
// a contact from its left plate to its right one when its bit reads as its symbol says, a box
// from its enable to its right edge, where the next box hangs. NOT, EU, ED and the bistables
// hand on a variable of their own, and the power that reaches them is one of the inputs read.
// A drawing in which one element's frame, arcs or plates lie over another's is no circuit: the
// element below is hidden, nor one with a line between a contact's plates, which shorts a contact
// the eye reads open. Nor is one in which a coil, timer or counter seems to conduct: a line
// through a coil, or one that leaves a coil's right side, would read as power passing through it
// or taken from it, and so would a line through a timer's or counter's box or out of its right
// side. No line runs through any box, across the names of its pins.

#include "quarel/engine/state/PlcState.h"
#include "quarel/ladder/check/LadderBdd.h"
#include "quarel/ladder/check/LadderCircuit.h"
#include "quarel/ladder/layout/LadderRung.h"

#include <utility>
#include <vector>

namespace quarel::ladder {

class LadderDrawnCircuit {
public:
    using Ref = LadderBdd::Ref;

    LadderDrawnCircuit(const engine::PlcState& plc, const LadderRung& rung, LadderBdd& bdd,
        const LadderVariables& variables);

    // The power that reaches each input shown; an input drawn twice is listed twice.
    const std::vector<std::pair<LadderInput, Ref>>& Inputs() const { return inputs_; }
    // False when the drawing cannot be read as a circuit: its elements cover each other, the
    // power never settled (a drawing that feeds a contact from its own right) or the budget ran
    // out before the drawing was read.
    bool Settled() const { return settled_; }

    // For each of `contacts` (lines, in ascending order), the first of `outputs` (lines, in the
    // order the drawing is read) whose inputs power through the contact may reach, as its place
    // in that list; -1 for a contact that reaches none of them.
    std::vector<int> FirstOutputFed(const std::vector<int>& outputs, const std::vector<int>& contacts) const;
    // The lines of the contacts drawn.
    const std::vector<int>& ContactLines() const { return contactLines_; }
    // Where each element drawn stands: its line, row and column.
    struct Place {
        int Line;
        int Row;
        int Column;
    };
    const std::vector<Place>& Places() const { return places_; }

private:
    // A contact's or a box's way from one node to another; Contact is the contact's line, or -1
    // for a box's enable passed on to its right edge.
    struct Link {
        int From;
        int To;
        int Contact;
    };

    std::vector<std::pair<LadderInput, Ref>> inputs_;
    bool settled_ = true;
    // The drawing's ways: its links, the node of each input, and the node where NOT, EU, ED or a
    // bistable hands on what reaches its inputs.
    std::vector<Link> links_;
    std::vector<std::pair<LadderInput, int>> inputNodes_;
    std::vector<std::pair<int, int>> sources_;
    std::vector<Place> places_;
    std::vector<int> contactLines_;
    int nodes_ = 0;
};

} // namespace quarel::ladder
