// The declaration sections at the top of a called block: "VAR_INPUT", "VAR_IN_OUT",
// "VAR_OUTPUT" and "VAR", each followed by one "NAME:TYPE;" line per parameter and "END_VAR".
// A section records the types of its parameters in the open call's level and hands the
// actuals written on the CALL line over to L memory. Its declaration lines are consumed here,
// not executed as lines of their own.
//
// The actuals stand on the CALL line in the order of the sections: inputs, in/outs, outputs.
// CallerColumn walks over them from section to section; each section leaves it on the comma
// before the next section's actuals.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CallStackOps.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/ParameterTransfer.h"
#include "quarel/engine/memory/OperandScanner.h"

namespace quarel::engine {

namespace {

enum class Section { Input, InOut, Output, Temporary };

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

void RunSection(PlcState& s, CallFrame& frame, Section section, int keywordRow, int stopRow)
{
    const int callingRow = frame.ReturnLine;
    const LineView calling = s.Program.Row(callingRow);
    if (section == Section::Input || frame.DeclarationsSeen == 0)
        frame.CallerColumn = OperandScanner::FindColumn(
            calling, frame.CallerColumn, [](char c) { return c == ':' || c == ' ' || c == ','; });
    if (section == Section::InOut)
        frame.InOutReturn = { callingRow, frame.CallerColumn, 0, {} };
    else if (section == Section::Output)
        frame.OutputReturn = { callingRow, frame.CallerColumn, 0, {} };

    // Declarations past the sixteenth have no entry and are left out.
    ParameterTypeTable* types = TypesOf(frame, section);
    int count = 0;
    if (types)
        for (int row = keywordRow + 1; row < stopRow && count < ParameterTypeTable::Size; ++row)
            types->Set(count++, ParameterTransfer::TypeCodeOf(s.Program.Row(row)));

    if (calling[frame.CallerColumn] == ',') {
        frame.CallerColumn += 2;
        ParameterTransfer transfer(s, frame);
        for (int i = 0; i < count; ++i) {
            if (section == Section::InOut && i == 0)
                frame.InOutReturn.Cursor = frame.LocalCursor;
            if (section != Section::Output)
                transfer.PassInputParameter(callingRow, types->Get(i));
            frame.CallerColumn
                = OperandScanner::FindColumn(calling, frame.CallerColumn, [](char c) { return c == ','; });
            if (calling[frame.CallerColumn] == '\0')
                break;
            frame.CallerColumn += 2;
        }
    }
    frame.CallerColumn -= 2;
    if (section == Section::InOut)
        frame.InOutReturn.Count = count;
    else if (section == Section::Output)
        frame.OutputReturn.Count = count;
    frame.DeclarationsSeen = 1;
}

} // namespace

void Declarations(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    if (line[0] == 'E') {
        if (line.StartsWith("END_VAR"))
            s.Flags.UnrecognisedFlag = 0;
        return;
    }
    if (line[0] != 'V' || !line.StartsWith("VAR"))
        return;
    Section section;
    if (line.StartsWith("VAR_INP"))
        section = Section::Input;
    else if (line.StartsWith("VAR_IN_"))
        section = Section::InOut;
    else if (line.StartsWith("VAR_OUT"))
        section = Section::Output;
    else if (line.Equals("VAR"))
        section = Section::Temporary;
    else
        return;
    s.Flags.UnrecognisedFlag = 0;

    const int keywordRow = s.ProgramCounter;
    const int stopRow = SectionStop(s.Program, keywordRow);
    // A block entered without a call (or an interrupt routine's temporaries) has no calling
    // line: the section is passed over.
    if (CallFrame* frame = CallStackOps::Top(s, FrameKind::Call))
        RunSection(s, *frame, section, keywordRow, stopRow);
    // Execution goes on after END_VAR; a block line that came first is executed next.
    s.ProgramCounter = s.Program.Row(stopRow).StartsWith("END_VAR") ? stopRow : stopRow - 1;
}

} // namespace quarel::engine
