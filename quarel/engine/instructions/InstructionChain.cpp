#include "quarel/engine/instructions/InstructionChain.h"

namespace quarel::engine {

namespace {

// The order is the interpreter's: every line meets the families from top to bottom.
constexpr ChainPlace Chain[] = {
    { "VAR_INPUT VAR_IN_OUT VAR_OUTPUT VAR END_VAR", "VE", nullptr /* Declarations */ },
    { "AENO ALD OLD LPS LRD LPP LD LDN LDI LDNI A AN O ON AI ANI OI ONI NOT", "AOLN", &LogicStackContacts },
    { "= =I S SI R RI NOP", "=SRN", &Coils },
    { "TON TONR TOF", "T", &Timers },
    { "CTU CTUD CTD", "C", &Counters },
    { "EU ED", "E", &EdgeContacts },
    { "LDB AB OB LDW AW OW LDD AD OD LDR AR OR", "LAO", &CompareContacts },
    { "MEND", "M", &MasterEnd },
    { "TODR TODRX TODW TODWX", "T", &ClockInstructions },
    { "+I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN LN EXP INCB DECB INCW DECW INCD DECD",
        "+-*/MDSCTLEI", &Arithmetic },
    { "MOVB MOVW MOVD MOVR BMB BMW BMD SWAP", "MBS", &Moves },
    { "SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD SHRB", "SR", &Shifts },
    { "END STOP WDR JMP MEND LBL", "ESWJML", &ProgramFlow },
    { "CALL SUBROUTINE END_SUBROUTINE RET RETI CRET", "CSER", nullptr /* SubroutineCalls */ },
    { "FOR NEXT", "FN", &Loops },
    { "ANDB ORB XORB ANDW ORW XORW ANDD ORD XORD INVB INVW INVD", "AOXI", &WordLogic },
    { "BTI ITB ITD DTI DTR ROUND TRUNC BCDI IBCD DECO ENCO SEG", "BIDRTES",
        &NumericConversions },
    { "ATH HTA ITA DTA RTA", "AHIDR", &AsciiConversions },
    { "FILL ATT FIFO LIFO FND= FND<> FND< FND>", "FAL", &TableInstructions },
    { "END_INTERRUPT_BLOCK CRETI ENI DISI ATCH DTCH", "ECDA", nullptr /* InterruptInstructions */ },
    { "PLS", "P", nullptr /* PulseInstruction */ },
    { "HDEF HSC", "H", nullptr /* HscInstructions */ },
};

} // namespace

std::span<const ChainPlace> InstructionChain::Places()
{
    return Chain;
}

} // namespace quarel::engine
