#pragma once
// The instruction families, one place each in the handler chain of ExecuteLine, in chain order.
//
// Each family has a decoder, which tests a line's text against its own mnemonics (character by
// character from column 0) once, when the line is first executed, and adds a step for what it
// does on a match. ExecuteLine runs every family's steps of a line in chain order. A step clears
// UnrecognisedFlag and may set the error flags; a step that moves ProgramCounter leaves the
// families after it to act on the line it moved to.

#include <cstdint>

namespace quarel::engine {

class DecodeContext;

using FamilyDecoder = void (*)(DecodeContext&);

enum class Family : std::uint8_t {
    Declarations, //  1 VAR_INPUT, VAR_IN_OUT, VAR_OUTPUT, VAR and their END_VAR
    LogicStackContacts, //  2 AENO ALD OLD LPS LRD LPP LD LDN LDI LDNI A AN O ON AI ANI OI ONI NOT
    Coils, //  3 = =I S SI R RI NOP
    Timers, //  4 TON TONR TOF
    Counters, //  5 CTU CTUD CTD
    EdgeContacts, //  6 EU ED
    CompareContacts, //  7 LDB AB OB LDW AW OW LDD AD OD LDR AR OR with = <> >= <= > <
    MasterEnd, //  8 MEND
    ClockInstructions, //  9 TODR TODRX TODW TODWX
    Arithmetic, // 10 +I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN LN EXP
                //    INCB DECB INCW DECW INCD DECD
    Moves, // 11 MOVB MOVW MOVD MOVR BMB BMW BMD SWAP
    Shifts, // 12 SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD, then SHRB
    ProgramFlow, // 13a END STOP WDR JMP (its label search) MEND LBL
    SubroutineCalls, // 13b CALL (its routine search), the SUBROUTINE header, END_SUBROUTINE,
                     //     RET and RETI, CRET
    Loops, // 13c FOR NEXT
    WordLogic, // 14 ANDB ORB XORB ANDW ORW XORW ANDD ORD XORD INVB INVW INVD
    NumericConversions, // 15 BTI ITB ITD DTI DTR ROUND TRUNC BCDI IBCD DECO ENCO SEG
    AsciiConversions, // 16 ATH HTA ITA DTA RTA
    TableInstructions, // 17 FILL ATT FIFO LIFO FND= FND<> FND< FND>
    InterruptInstructions, // 18 END_INTERRUPT_BLOCK CRETI ENI DISI ATCH DTCH
    PulseInstruction, // 19 PLS
    HscInstructions, // 20 HDEF HSC
};

inline constexpr int FamilyCount = 22;

// A chain given to a Plc in place of the engine's (a test's) may hold families of its own, with
// ids from FamilyCount on.

// The decoders, in chain order.
void DecodeDeclarations(DecodeContext& line);
void DecodeLogicStackContacts(DecodeContext& line);
void DecodeCoils(DecodeContext& line);
void DecodeTimers(DecodeContext& line);
void DecodeCounters(DecodeContext& line);
void DecodeEdgeContacts(DecodeContext& line);
void DecodeCompareContacts(DecodeContext& line);
void DecodeMasterEnd(DecodeContext& line);
void DecodeClockInstructions(DecodeContext& line);
void DecodeArithmetic(DecodeContext& line);
void DecodeMoves(DecodeContext& line);
void DecodeShifts(DecodeContext& line);
void DecodeProgramFlow(DecodeContext& line);
void DecodeSubroutineCalls(DecodeContext& line);
void DecodeLoops(DecodeContext& line);
void DecodeWordLogic(DecodeContext& line);
void DecodeNumericConversions(DecodeContext& line);
void DecodeAsciiConversions(DecodeContext& line);
void DecodeTableInstructions(DecodeContext& line);
void DecodeInterruptInstructions(DecodeContext& line);
void DecodePulseInstruction(DecodeContext& line);
void DecodeHscInstructions(DecodeContext& line);

} // namespace quarel::engine
