#include "quarel/engine/instructions/InstructionChain.h"

#include "quarel/engine/Plc.h"

namespace quarel::engine {

namespace {

// The order is the interpreter's: every line meets the families from top to bottom.
constexpr ChainPlace Chain[] = {
    { "VAR_INPUT VAR_IN_OUT VAR_OUTPUT VAR END_VAR", "VE", Family::Declarations, &Declarations,
        &DecodeDeclarations },
    { "AENO ALD OLD LPS LRD LPP LD LDN LDI LDNI A AN O ON AI ANI OI ONI NOT", "AOLN", Family::LogicStackContacts,
        &LogicStackContacts, &DecodeLogicStackContacts },
    { "= =I S SI R RI NOP", "=SRN", Family::Coils, &Coils, &DecodeCoils },
    { "TON TONR TOF", "T", Family::Timers, &Timers, &DecodeTimers },
    { "CTU CTUD CTD", "C", Family::Counters, &Counters, &DecodeCounters },
    { "EU ED", "E", Family::EdgeContacts, &EdgeContacts, &DecodeEdgeContacts },
    { "LDB AB OB LDW AW OW LDD AD OD LDR AR OR", "LAO", Family::CompareContacts, &CompareContacts,
        &DecodeCompareContacts },
    { "MEND", "M", Family::MasterEnd, &MasterEnd, &DecodeMasterEnd },
    { "TODR TODRX TODW TODWX", "T", Family::ClockInstructions, &ClockInstructions, &DecodeClockInstructions },
    { "+I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN LN EXP INCB DECB INCW DECW INCD DECD",
        "+-*/MDSCTLEI", Family::Arithmetic, &Arithmetic, &DecodeArithmetic },
    { "MOVB MOVW MOVD MOVR BMB BMW BMD SWAP", "MBS", Family::Moves, &Moves, &DecodeMoves },
    { "SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD SHRB", "SR", Family::Shifts, &Shifts, &DecodeShifts },
    { "END STOP WDR JMP MEND LBL", "ESWJML", Family::ProgramFlow, &ProgramFlow, &DecodeProgramFlow },
    { "CALL SUBROUTINE END_SUBROUTINE RET RETI CRET", "CSER", Family::SubroutineCalls, &SubroutineCalls,
        &DecodeSubroutineCalls },
    { "FOR NEXT", "FN", Family::Loops, &Loops, &DecodeLoops },
    { "ANDB ORB XORB ANDW ORW XORW ANDD ORD XORD INVB INVW INVD", "AOXI", Family::WordLogic, &WordLogic,
        &DecodeWordLogic },
    { "BTI ITB ITD DTI DTR ROUND TRUNC BCDI IBCD DECO ENCO SEG", "BIDRTES", Family::NumericConversions,
        &NumericConversions, &DecodeNumericConversions },
    { "ATH HTA ITA DTA RTA", "AHIDR", Family::AsciiConversions, &AsciiConversions, &DecodeAsciiConversions },
    { "FILL ATT FIFO LIFO FND= FND<> FND< FND>", "FAL", Family::TableInstructions, &TableInstructions,
        &DecodeTableInstructions },
    { "END_INTERRUPT_BLOCK CRETI ENI DISI ATCH DTCH", "ECDA", Family::InterruptInstructions,
        &InterruptInstructions, &DecodeInterruptInstructions },
    { "PLS", "P", Family::PulseInstruction, &PulseInstruction, &DecodePulseInstruction },
    { "HDEF HSC", "H", Family::HscInstructions, &HscInstructions, &DecodeHscInstructions },
};

static_assert(std::size(Chain) == FamilyCount);

} // namespace

std::span<const ChainPlace> InstructionChain::Places()
{
    return Chain;
}

// Each entry point runs its family's steps of the line at ProgramCounter.
void Declarations(Plc& plc) { plc.Dispatch.RunFamily(Family::Declarations); }
void LogicStackContacts(Plc& plc) { plc.Dispatch.RunFamily(Family::LogicStackContacts); }
void Coils(Plc& plc) { plc.Dispatch.RunFamily(Family::Coils); }
void Timers(Plc& plc) { plc.Dispatch.RunFamily(Family::Timers); }
void Counters(Plc& plc) { plc.Dispatch.RunFamily(Family::Counters); }
void EdgeContacts(Plc& plc) { plc.Dispatch.RunFamily(Family::EdgeContacts); }
void CompareContacts(Plc& plc) { plc.Dispatch.RunFamily(Family::CompareContacts); }
void MasterEnd(Plc& plc) { plc.Dispatch.RunFamily(Family::MasterEnd); }
void ClockInstructions(Plc& plc) { plc.Dispatch.RunFamily(Family::ClockInstructions); }
void Arithmetic(Plc& plc) { plc.Dispatch.RunFamily(Family::Arithmetic); }
void Moves(Plc& plc) { plc.Dispatch.RunFamily(Family::Moves); }
void Shifts(Plc& plc) { plc.Dispatch.RunFamily(Family::Shifts); }
void ProgramFlow(Plc& plc) { plc.Dispatch.RunFamily(Family::ProgramFlow); }
void SubroutineCalls(Plc& plc) { plc.Dispatch.RunFamily(Family::SubroutineCalls); }
void Loops(Plc& plc) { plc.Dispatch.RunFamily(Family::Loops); }
void WordLogic(Plc& plc) { plc.Dispatch.RunFamily(Family::WordLogic); }
void NumericConversions(Plc& plc) { plc.Dispatch.RunFamily(Family::NumericConversions); }
void AsciiConversions(Plc& plc) { plc.Dispatch.RunFamily(Family::AsciiConversions); }
void TableInstructions(Plc& plc) { plc.Dispatch.RunFamily(Family::TableInstructions); }
void InterruptInstructions(Plc& plc) { plc.Dispatch.RunFamily(Family::InterruptInstructions); }
void PulseInstruction(Plc& plc) { plc.Dispatch.RunFamily(Family::PulseInstruction); }
void HscInstructions(Plc& plc) { plc.Dispatch.RunFamily(Family::HscInstructions); }

} // namespace quarel::engine
