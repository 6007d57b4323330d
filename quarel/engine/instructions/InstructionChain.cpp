#include "quarel/engine/instructions/InstructionChain.h"

namespace quarel::engine {

namespace {

// The order is the interpreter's: every line meets the families from top to bottom.
constexpr ChainPlace Chain[] = {
    { "VAR_INPUT VAR_IN_OUT VAR_OUTPUT VAR END_VAR", nullptr /* Declarations */ },
    { "AENO ALD OLD LPS LRD LPP LD LDN LDI LDNI A AN O ON AI ANI OI ONI NOT", &LogicStackContacts },
    { "= =I S SI R RI NOP", &Coils },
    { "TON TONR TOF", nullptr /* Timers */ },
    { "CTU CTUD CTD", nullptr /* Counters */ },
    { "EU ED", &EdgeContacts },
    { "LDB AB OB LDW AW OW LDD AD OD LDR AR OR", nullptr /* CompareContacts */ },
    { "MEND", nullptr /* MasterEnd */ },
    { "TODR TODRX TODW TODWX", nullptr /* ClockInstructions */ },
    { "+I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN LN EXP INCB DECB INCW DECW INCD DECD",
        nullptr /* Arithmetic */ },
    { "MOVB MOVW MOVD MOVR BMB BMW BMD SWAP", nullptr /* Moves */ },
    { "SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD SHRB", nullptr /* Shifts */ },
    { "END STOP WDR JMP MEND LBL", nullptr /* ProgramFlow */ },
    { "CALL SUBROUTINE END_SUBROUTINE RET RETI CRET", nullptr /* SubroutineCalls */ },
    { "FOR NEXT", nullptr /* Loops */ },
    { "ANDB ORB XORB ANDW ORW XORW ANDD ORD XORD INVB INVW INVD", nullptr /* WordLogic */ },
    { "BTI ITB ITD DTI DTR ROUND TRUNC BCDI IBCD DECO ENCO SEG", nullptr /* NumericConversions */ },
    { "ATH HTA ITA DTA RTA", nullptr /* AsciiConversions */ },
    { "FILL ATT FIFO LIFO FND= FND<> FND< FND>", nullptr /* TableInstructions */ },
    { "END_INTERRUPT_BLOCK CRETI ENI DISI ATCH DTCH", nullptr /* InterruptInstructions */ },
    { "PLS", nullptr /* PulseInstruction */ },
    { "HDEF HSC", nullptr /* HscInstructions */ },
};

} // namespace

std::span<const ChainPlace> InstructionChain::Places()
{
    return Chain;
}

} // namespace quarel::engine
