#include "quarel/ladder/check/LadderPlcReading.h"

#include "quarel/engine/decode/DecodedProgram.h"
#include "quarel/engine/decode/InstructionChain.h"
#include "quarel/engine/instructions/CompareForm.h"
#include "quarel/engine/instructions/ContactForm.h"
#include "quarel/ladder/text/LadderCall.h"
#include "quarel/ladder/text/LadderClassifier.h"
#include "quarel/ladder/text/LadderCodes.h"
#include "quarel/ladder/text/LadderText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace quarel::ladder {

namespace {

using Ref = LadderBdd::Ref;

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

using Combine = engine::ContactJoin;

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
    const std::optional<engine::BitContactForm> form = engine::ReadBitContactForm(line);
    if (!form)
        return std::nullopt;
    return Contact { form->How, form->Negated, form->Bit(line).Where != engine::BitArea::Other };
}

// A compare contact as the PLC decodes it; a relation it cannot read compares nothing.
std::optional<Contact> CompareContact(LineView line)
{
    const std::optional<engine::CompareForm> form = engine::ReadCompareForm(line);
    if (!form)
        return std::nullopt;
    return Contact { form->How, false, form->Holds != engine::Relation::None };
}

bool Transfers(int code, LineView line)
{
    return InAny(code, { { codes::Jmp, codes::Jmp }, { 357, 359 }, { codes::Reti, codes::Reti } })
        || StartsMnemonic(line, "RET");
}

class Runner {
public:
    std::map<LadderInput, Ref> Inputs;
    // False where the drawing cannot show what the PLC does: an input driven after a jump or
    // an end in the same rung, or a coil the layout hid that nothing takes up.
    bool Showable = true;

    Runner(const engine::ProgramText& program, const LadderRung& rung, LadderBdd& bdd,
        const LadderVariables& variables)
        : program_(program)
        , rung_(rung)
        , bdd_(bdd)
        , variables_(variables)
    {
        int line = rung.FirstLine;
        if (rung.AfterHeading) {
            stack_.fill(LadderBdd::False);
            // The PLC passes over the heading's title lines and runs the last of them, which a
            // title of words leaves unrecognised without a word.
            const engine::DecodedProgram::TitleSkip skip = engine::DecodedProgram::SkipTitle(program, line);
            if (skip.ReachesEnd)
                return;
            if (skip.EndRow != line)
                titleRow_ = skip.EndRow;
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
            const int last = h + LadderClassifier::BistableLines(b.Code) - 1;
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
        // A line the PLC does not recognise, or whose operands do not read as the PLC writes
        // them, stops it there.
        if ((h != titleRow_ && LadderClassifier::IsUnrecognised(line))
            || engine::InstructionChain::MiswritesOperands(line))
            Showable = false;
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
        if (code == codes::Aeno) {
            // The ENO of the box run last; with none before it in the rung the PLC's AENO keeps
            // the top as it is.
            if (lastBox_ >= 0)
                Top() = bdd_.And(Top(), bdd_.Var(variables_.Eno(lastBox_)));
            return;
        }
        // A CALL is a box run too: after it the PLC has the caller's stack back, its top the
        // CALL's enable, which AENO reads.
        if (InAny(code,
                { codes::TimersAndBoxes, codes::InterruptBoxes, { codes::For, codes::For },
                    { codes::Dled, codes::Dled }, { codes::Call, codes::Call } }))
            lastBox_ = h;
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
        // The other parameters the engine copies from their operands; they take no power.
        const LadderCall call = LadderCall::Read(program_, h);
        const int pins = std::min(rung_.Values.CallOf(h).PowerPins, static_cast<int>(call.Inputs.size()));
        for (int j = 1; j <= pins; ++j) {
            const std::string actual = OperandText(call.Inputs[static_cast<std::size_t>(j - 1)].Actual);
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
    // The heading's last title line, which the PLC runs without stopping on its words.
    int titleRow_ = -1;
    // The last box run, whose ENO an AENO reads.
    int lastBox_ = -1;
    // The bits the hidden = lines wrote, and whether a hidden LD or a CALL took each up.
    std::map<std::string, Ref> memory_;
    std::map<std::string, bool> carried_;
};

} // namespace

LadderPlcReading::LadderPlcReading(const engine::ProgramText& program, const LadderRung& rung, LadderBdd& bdd,
    const LadderVariables& variables)
{
    Runner run(program, rung, bdd, variables);
    inputs_ = std::move(run.Inputs);
    showable_ = run.Showable;
}

} // namespace quarel::ladder
