#include "quarel/ladder/LadderCircuitCheck.h"

#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/CompareForm.h"
#include "quarel/ladder/CallBoxPainter.h"
#include "quarel/ladder/LadderBdd.h"
#include "quarel/ladder/LadderCircuit.h"
#include "quarel/ladder/LadderClassifier.h"
#include "quarel/ladder/LadderDrawnCircuit.h"
#include "quarel/ladder/LadderText.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace quarel::ladder {

namespace {

using engine::BitArea;
using engine::BitOperand;
using Ref = LadderBdd::Ref;

// The check's budget for a rung, in diagram nodes, cached results and steps of the drawing's
// reading: several times what a network written in a natural order spends (a chain costs a node
// a contact), growing with the lines so that a program's whole check is bounded by its length,
// up to what keeps one rung's check within a few megabytes and a few tens of milliseconds.
constexpr long long BudgetBase = 4096;
constexpr long long BudgetPerLine = 256;
constexpr long long BudgetLimit = 1 << 18;

bool StartsMnemonic(LineView line, std::string_view mnemonic)
{
    if (!line.StartsWith(mnemonic))
        return false;
    const char next = line[static_cast<int>(mnemonic.size())];
    return next == ' ' || next == '\0';
}

std::string OperandText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t end = text.find_first_of(" ,\t", first);
    return std::string(text.substr(first, end == std::string_view::npos ? text.size() - first : end - first));
}

using Combine = LadderJoin;

// A contact as the PLC decodes it. Without a bit to read (an operand of no bit area, or an
// immediate form of something other than an input) a load copies the top, NOT-loads negate
// it, an AND changes nothing and a negated OR gives 1.
struct Contact {
    Combine How = Combine::Load;
    bool Negated = false;
    bool ReadsBit = true;
};

std::optional<Contact> BitContact(LineView line)
{
    const std::optional<LadderBitContact> form = ReadBitContact(line);
    if (!form)
        return std::nullopt;
    const bool reads = form->Immediate ? BitOperand::ParseAsInput(line).Where == BitArea::I
                                       : BitOperand::Parse(line, true).Where != BitArea::Other;
    return Contact { form->How, form->Negated, reads };
}

// A compare contact as the PLC decodes it; a relation it cannot read compares nothing.
std::optional<Contact> CompareContact(LineView line)
{
    const std::optional<engine::CompareForm> form = engine::ReadCompareForm(line);
    if (!form)
        return std::nullopt;
    static constexpr Combine Joins[] = { Combine::Load, Combine::And, Combine::Or };
    return Contact { Joins[static_cast<int>(form->How)], false, form->Holds != engine::Relation::None };
}

bool Transfers(int code, LineView line)
{
    return InAny(code, { { codes::Jmp, codes::Jmp }, { 357, 359 }, { codes::Reti, codes::Reti } })
        || StartsMnemonic(line, "RET");
}

// The rung's lines run through the PLC's logic stack as functions of the rung's variables,
// giving the function each input receives.
class PlcReading {
public:
    std::map<LadderInput, Ref> Inputs;
    // False where the drawing cannot show what the PLC does: an input driven after a jump or
    // an end in the same rung, or a coil the layout hid that nothing takes up.
    bool Showable = true;

    PlcReading(const engine::ProgramText& program, const LadderRung& rung, LadderBdd& bdd,
        const LadderVariables& variables)
        : program_(program)
        , rung_(rung)
        , bdd_(bdd)
        , variables_(variables)
    {
        int line = rung.FirstLine;
        if (rung.AfterHeading) {
            stack_.fill(LadderBdd::False);
            // The PLC passes over the heading's title lines and runs the last of them.
            const engine::DecodedProgram::TitleSkip skip = engine::DecodedProgram::SkipTitle(program, line);
            if (skip.ReachesEnd)
                return;
            line = skip.EndRow == line ? line + 1 : skip.EndRow;
        } else {
            for (int e = 0; e < LadderVariables::StackEntries; ++e)
                stack_[static_cast<std::size_t>(e)] = bdd.Var(variables.Stack(e));
        }
        for (; line <= rung.LastLine; ++line)
            line = Run(line);
        for (const auto& [operand, taken] : carried_)
            if (!taken)
                Showable = false;
    }

private:
    Ref& Top() { return stack_[0]; }

    void Push(Ref value)
    {
        for (std::size_t k = stack_.size() - 1; k > 0; --k)
            stack_[k] = stack_[k - 1];
        stack_[0] = value;
    }

    void Pop()
    {
        for (std::size_t k = 0; k + 1 < stack_.size(); ++k)
            stack_[k] = stack_[k + 1];
        stack_.back() = LadderBdd::False;
    }

    bool Holds(const std::vector<int>& lines, int line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    void Drive(int line, int pin, Ref value)
    {
        if (transferred_)
            Showable = false;
        Inputs[{ line, pin }] = value;
    }

    // Runs line h (and the rest of a bistable that starts there); gives the last line run.
    int Run(int h)
    {
        const LineView line = program_.RawRow(h);
        if (Holds(rung_.HiddenLines, h)) {
            if (line[0] == '=') {
                const std::string operand = OperandText(LadderText::FirstOperand(line, ",\t"));
                memory_[operand] = Top();
                carried_.try_emplace(operand, false);
            } else {
                const auto it = memory_.find("L60.0");
                Push(it != memory_.end() ? it->second : bdd_.Var(variables_.Contact(h)));
                carried_["L60.0"] = true;
            }
            return h;
        }
        for (const LadderBistable& b : rung_.Bistables) {
            if (b.Line != h)
                continue;
            Drive(h, 1, stack_[1]);
            Drive(h, 2, stack_[0]);
            const int last = h + (b.Code == codes::SrBox ? 3 : 7);
            for (int k = h; k <= last; ++k)
                RunLogic(k, program_.RawRow(k), false);
            Top() = bdd_.Var(variables_.Output(h));
            return last;
        }
        RunLogic(h, line, !Holds(rung_.AbsorbedLines, h));
        return h;
    }

    void RunLogic(int h, LineView line, bool drives)
    {
        if (line[0] == ' ' || line.StartsWith("//"))
            return;
        if (const auto c = BitContact(line)) {
            RunContact(h, *c);
            return;
        }
        if (const auto c = CompareContact(line)) {
            RunContact(h, *c);
            return;
        }
        if (line.StartsWith("ALD") || line.StartsWith("OLD")) {
            const Ref joined
                = line[0] == 'A' ? bdd_.And(stack_[0], stack_[1]) : bdd_.Or(stack_[0], stack_[1]);
            Pop();
            Top() = joined;
            return;
        }
        if (line.StartsWith("LPS")) {
            Push(Top());
            return;
        }
        if (line.StartsWith("LRD")) {
            Top() = stack_[1];
            return;
        }
        if (line.StartsWith("LPP")) {
            Pop();
            return;
        }
        if (line.StartsWith("NOT") || (line[0] == 'E' && (line.StartsWith("EU") || line.StartsWith("ED")))) {
            if (drives)
                Drive(h, 0, Top());
            Top() = bdd_.Var(variables_.Output(h));
            return;
        }
        const int code = LadderClassifier::PrefixCode(line);
        if (drives && TakesPowerFlow(code))
            DriveOutput(h, code);
        if (Transfers(code, line))
            transferred_ = true;
    }

    void RunContact(int h, const Contact& c)
    {
        const Ref bit = bdd_.Var(variables_.Contact(h));
        const Ref value = c.Negated ? bdd_.Not(bit) : bit;
        switch (c.How) {
        case Combine::Load:
            Push(Top());
            if (c.ReadsBit)
                Top() = value;
            else if (c.Negated)
                Top() = bdd_.Not(Top());
            break;
        case Combine::And:
            if (c.ReadsBit)
                Top() = bdd_.And(Top(), value);
            break;
        case Combine::Or:
            if (c.ReadsBit)
                Top() = bdd_.Or(Top(), value);
            else if (c.Negated)
                Top() = LadderBdd::True;
            break;
        }
    }

    void DriveOutput(int h, int code)
    {
        if (codes::Counters.Holds(code)) {
            // The first input deepest in the stack, the last on top.
            const int pins = code == codes::Ctud ? 3 : 2;
            for (int p = 0; p < pins; ++p)
                Drive(h, p + 1, stack_[static_cast<std::size_t>(pins - 1 - p)]);
            return;
        }
        Drive(h, 0, Top());
        if (code != codes::Call)
            return;
        // A CALL's power-flow parameters take the bits that lines the layout hid wrote.
        const CallBoxPainter::Call call = CallBoxPainter::ReadCall(program_, h);
        for (int j = 1; j <= call.LeadingBools; ++j) {
            const std::string actual = OperandText(call.PowerPins[static_cast<std::size_t>(j - 1)].Actual);
            const auto it = memory_.find(actual);
            if (it == memory_.end()) {
                Drive(h, j, bdd_.Var(variables_.Output(h)));
                continue;
            }
            Drive(h, j, it->second);
            carried_[actual] = true;
        }
    }

    const engine::ProgramText& program_;
    const LadderRung& rung_;
    LadderBdd& bdd_;
    const LadderVariables& variables_;
    std::array<Ref, LadderVariables::StackEntries> stack_ {};
    bool transferred_ = false;
    // The bits the hidden = lines wrote, and whether a hidden LD or a CALL took each up.
    std::map<std::string, Ref> memory_;
    std::map<std::string, bool> carried_;
};

} // namespace

bool LadderCircuitCheck::Draws(const engine::PlcState& plc, const LadderRung& rung)
{
    return Check(plc, rung) == Verdict::Draws;
}

long long LadderCircuitCheck::Budget(const LadderRung& rung)
{
    return std::min(BudgetBase + BudgetPerLine * (rung.LastLine - rung.FirstLine + 1), BudgetLimit);
}

LadderCircuitCheck::Verdict LadderCircuitCheck::Check(const engine::PlcState& plc, const LadderRung& rung)
{
    // An element the layout pushed off the grid is not drawn, so neither is its rung.
    if (rung.JumpRefusal || rung.Grid.Dropped())
        return Verdict::Differs;
    LadderBdd bdd(Budget(rung));
    const LadderVariables variables(plc.Program, rung.FirstLine, rung.LastLine);
    const PlcReading reading(plc.Program, rung, bdd, variables);
    const LadderDrawnCircuit drawn(plc, rung, bdd, variables);
    if (bdd.Overflowed())
        return Verdict::PastBudget;
    if (!reading.Showable || !drawn.Settled())
        return Verdict::Differs;

    // The power each reading brings to each input: one function, or none where a drawing
    // shows an input twice with two.
    std::map<LadderInput, std::optional<Ref>> shown;
    for (const auto& [input, power] : drawn.Inputs()) {
        const auto [it, added] = shown.try_emplace(input, power);
        if (!added && it->second != power)
            it->second.reset();
    }
    // NOT, EU and ED matter where what they hand on reaches an output; a dangling one does not.
    auto passesOn = [&](const LadderInput& input) {
        return input.Pin == 0
            && codes::NotAndEdges.Holds(LadderClassifier::PrefixCode(plc.Program.RawRow(input.Line)));
    };
    std::set<int> needed;
    std::vector<Ref> pending;
    for (const auto& [input, value] : reading.Inputs)
        if (!passesOn(input))
            pending.push_back(value);
    for (const auto& [input, power] : shown)
        if (!passesOn(input) && power)
            pending.push_back(*power);
    while (!pending.empty() && !bdd.Overflowed()) {
        const Ref f = pending.back();
        pending.pop_back();
        for (const int v : bdd.Support(f)) {
            const int line = variables.OutputLine(v);
            if (line < 0 || !needed.insert(line).second)
                continue;
            if (const auto it = reading.Inputs.find({ line, 0 }); it != reading.Inputs.end())
                pending.push_back(it->second);
            if (const auto it = shown.find({ line, 0 }); it != shown.end() && it->second)
                pending.push_back(*it->second);
        }
    }
    if (bdd.Overflowed())
        return Verdict::PastBudget;
    auto matters
        = [&](const LadderInput& input) { return !passesOn(input) || needed.count(input.Line) != 0; };

    for (const auto& [input, power] : shown) {
        if (!matters(input))
            continue;
        const auto it = reading.Inputs.find(input);
        if (!power || it == reading.Inputs.end() || it->second != *power)
            return Verdict::Differs;
    }
    for (const auto& [input, value] : reading.Inputs)
        if (matters(input) && !shown.count(input))
            return Verdict::Differs;
    return Verdict::Draws;
}

} // namespace quarel::ladder
