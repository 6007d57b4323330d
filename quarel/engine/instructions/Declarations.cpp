// The declaration sections at the top of a called block: "VAR_INPUT", "VAR_IN_OUT",
// "VAR_OUTPUT" and "VAR", each followed by one "NAME:TYPE;" line per parameter and "END_VAR".
// A section records the types of its parameters in the open call's level and hands the
// actuals written on the CALL line over to L memory. Its declaration lines are consumed here,
// not executed as lines of their own.
//
// The actuals stand on the CALL line in the order of the sections: inputs, in/outs, outputs.
// CallerColumn walks over them from section to section; each section leaves it on the comma
// before the next section's actuals.

#include "quarel/engine/instructions/Declarations.h"

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/operands/CallSite.h"
#include "quarel/engine/operands/ParameterTransfer.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/state/CallStackOps.h"

#include <algorithm>

namespace quarel::engine {

namespace {

enum class Section : std::uint8_t { Input, InOut, Output, Temporary };

struct SectionArgs {
    Section Kind;
    std::uint8_t Count; // declarations recorded; those past the sixteenth are left out
    std::uint8_t Types[ParameterTypeTable::Size];
    int NextRow; // where execution goes on: the END_VAR, or the row before a block line met first
};

// The row that ends the section on the given row: its END_VAR, or a block line met first.
int SectionStop(const ProgramText& program, int keywordRow)
{
    for (int row = keywordRow + 1;; ++row) {
        const LineView line = program.Row(row);
        if (line.StartsWith("END_") || line.StartsWith("BEGIN") || line.StartsWith("***")
            || line.StartsWith("SUBR") || line.StartsWith("INTE") || line.StartsWith("VAR"))
            return row;
    }
}

ParameterTypeTable* TypesOf(CallFrame& frame, Section section)
{
    switch (section) {
    case Section::Input:
        return &frame.InputTypes;
    case Section::InOut:
        return &frame.InOutTypes;
    case Section::Output:
        return &frame.OutputTypes;
    case Section::Temporary:
        return nullptr;
    }
    return nullptr;
}

void RunSection(PlcState& s, CallSite& calling, CallFrame& frame, const SectionArgs& a)
{
    const int callingRow = frame.ReturnLine;
    if (a.Kind == Section::Input || frame.DeclarationsSeen == 0)
        frame.CallerColumn = calling.NameEnd(frame.CallerColumn);
    if (a.Kind == Section::InOut)
        frame.InOutReturn = { callingRow, frame.CallerColumn, 0, {} };
    else if (a.Kind == Section::Output)
        frame.OutputReturn = { callingRow, frame.CallerColumn, 0, {} };

    ParameterTypeTable* types = TypesOf(frame, a.Kind);
    const int count = types ? a.Count : 0;
    for (int i = 0; i < count; ++i)
        types->Set(i, a.Types[i]);

    if (calling.IsComma(frame.CallerColumn)) {
        frame.CallerColumn += 2;
        ParameterTransfer transfer(s, frame, calling);
        for (int i = 0; i < count; ++i) {
            if (a.Kind == Section::InOut && i == 0)
                frame.InOutReturn.Cursor = frame.LocalCursor;
            // An output gets its value only on return, but an actual it cannot be given back to
            // is refused now, before the routine runs.
            if (a.Kind == Section::Output)
                transfer.CheckOutputParameter(types->Get(i));
            else
                transfer.PassInputParameter(types->Get(i),
                    a.Kind == Section::Input ? ParameterDirection::In : ParameterDirection::InOut);
            frame.CallerColumn = calling.NextComma(frame.CallerColumn);
            if (calling.IsEnd(frame.CallerColumn))
                break;
            frame.CallerColumn += 2;
        }
    }
    frame.CallerColumn -= 2;
    if (a.Kind == Section::InOut)
        frame.InOutReturn.Count = count;
    else if (a.Kind == Section::Output)
        frame.OutputReturn.Count = count;
    frame.DeclarationsSeen = 1;
}

void RunDeclarations(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    const SectionArgs& a = step.Args<SectionArgs>();
    // A block entered without a call (or an interrupt routine's temporaries) has no calling
    // line: the section is passed over.
    CallFrame* frame = CallStackOps::Top(s, FrameKind::Call);
    if (frame)
        RunSection(s, plc.Dispatch.Decoded().CallSiteAt(frame->ReturnLine), *frame, a);
    s.ProgramCounter = a.NextRow;
    // A parameter the call cannot hand over is a fault of the CALL line: the box quotes it.
    if (frame && s.Flags.ParameterErrorFlag) {
        s.ProgramCounter = frame->ReturnLine;
        s.Flags.ChainEnded = true;
    }
}

} // namespace

int DeclaredParameterCount(const ProgramText& program, int headerRow)
{
    int count = 0;
    for (int row = headerRow + 1;; ++row) {
        const LineView line = program.Row(row);
        if (line.StartsWith("BEGIN") || line.StartsWith("END_") || line.StartsWith("***")
            || line.StartsWith("SUBR") || line.StartsWith("INTE"))
            return count;
        if (!line.StartsWith("VAR_INP") && !line.StartsWith("VAR_IN_") && !line.StartsWith("VAR_OUT"))
            continue;
        const int stopRow = SectionStop(program, row);
        count += std::min(stopRow - row - 1, ParameterTypeTable::Size);
        // On from its END_VAR, or from the block line that ended it.
        row = program.Row(stopRow).StartsWith("END_VAR") ? stopRow : stopRow - 1;
    }
}

void DecodeDeclarations(DecodeContext& c)
{
    const LineView line = c.Line;
    if (line[0] == 'E') {
        if (line.StartsWith("END_VAR"))
            c.Add(Family::Declarations).Quiet = true;
        return;
    }
    if (line[0] != 'V' || !line.StartsWith("VAR"))
        return;
    SectionArgs a {};
    if (line.StartsWith("VAR_INP"))
        a.Kind = Section::Input;
    else if (line.StartsWith("VAR_IN_"))
        a.Kind = Section::InOut;
    else if (line.StartsWith("VAR_OUT"))
        a.Kind = Section::Output;
    else if (line.Equals("VAR"))
        a.Kind = Section::Temporary;
    else
        return;

    const int stopRow = SectionStop(c.Program, c.Row);
    if (a.Kind != Section::Temporary)
        for (int row = c.Row + 1; row < stopRow && a.Count < ParameterTypeTable::Size; ++row)
            a.Types[a.Count++] = static_cast<std::uint8_t>(ParameterTransfer::TypeCodeOf(c.Program.Row(row)));
    // Execution goes on after END_VAR; a block line that came first is executed next.
    a.NextRow = c.Program.Row(stopRow).StartsWith("END_VAR") ? stopRow : stopRow - 1;
    c.Add(Family::Declarations, 0, &RunDeclarations, a);
}

} // namespace quarel::engine
