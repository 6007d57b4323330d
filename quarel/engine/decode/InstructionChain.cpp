#include "quarel/engine/decode/InstructionChain.h"

#include <iterator>

namespace quarel::engine {

namespace {

// The order is the interpreter's: every line meets the families from top to bottom.
constexpr ChainPlace Chain[] = {
    { "VAR_INPUT VAR_IN_OUT VAR_OUTPUT VAR END_VAR", "VE", Family::Declarations, &DecodeDeclarations },
    { "AENO ALD OLD LPS LRD LPP LD LDN LDI LDNI A AN O ON AI ANI OI ONI NOT", "AOLN",
        Family::LogicStackContacts, &DecodeLogicStackContacts },
    { "= =I S SI R RI NOP", "=SRN", Family::Coils, &DecodeCoils },
    { "TON TONR TOF", "T", Family::Timers, &DecodeTimers },
    { "CTU CTUD CTD", "C", Family::Counters, &DecodeCounters },
    { "EU ED", "E", Family::EdgeContacts, &DecodeEdgeContacts },
    { "LDB AB OB LDW AW OW LDD AD OD LDR AR OR", "LAO", Family::CompareContacts, &DecodeCompareContacts },
    { "MEND", "M", Family::MasterEnd, &DecodeMasterEnd },
    { "TODR TODRX TODW TODWX", "T", Family::ClockInstructions, &DecodeClockInstructions },
    { "+I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN LN EXP INCB DECB INCW DECW INCD DECD",
        "+-*/MDSCTLEI", Family::Arithmetic, &DecodeArithmetic },
    { "MOVB MOVW MOVD MOVR BMB BMW BMD SWAP", "MBS", Family::Moves, &DecodeMoves },
    { "SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD SHRB", "SR", Family::Shifts, &DecodeShifts },
    { "END STOP WDR JMP MEND LBL", "ESWJML", Family::ProgramFlow, &DecodeProgramFlow },
    { "CALL SUBROUTINE END_SUBROUTINE RET RETI CRET", "CSER", Family::SubroutineCalls,
        &DecodeSubroutineCalls },
    { "FOR NEXT", "FN", Family::Loops, &DecodeLoops },
    { "ANDB ORB XORB ANDW ORW XORW ANDD ORD XORD INVB INVW INVD", "AOXI", Family::WordLogic,
        &DecodeWordLogic },
    { "BTI ITB ITD DTI DTR ROUND TRUNC BCDI IBCD DECO ENCO SEG", "BIDRTES", Family::NumericConversions,
        &DecodeNumericConversions },
    { "ATH HTA ITA DTA RTA", "AHIDR", Family::AsciiConversions, &DecodeAsciiConversions },
    { "FILL ATT FIFO LIFO FND= FND<> FND< FND>", "FAL", Family::TableInstructions, &DecodeTableInstructions },
    { "END_INTERRUPT_BLOCK CRETI ENI DISI ATCH DTCH", "ECDA", Family::InterruptInstructions,
        &DecodeInterruptInstructions },
    { "PLS", "P", Family::PulseInstruction, &DecodePulseInstruction },
    { "HDEF HSC", "H", Family::HscInstructions, &DecodeHscInstructions },
};

static_assert(std::size(Chain) == FamilyCount);
static_assert(FamilyCount <= InstructionChain::MaxPlaces);

} // namespace

std::span<const ChainPlace> InstructionChain::Places()
{
    return Chain;
}

} // namespace quarel::engine
