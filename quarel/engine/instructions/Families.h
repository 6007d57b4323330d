#pragma once
// The instruction families, one entry point per place in the handler chain of ExecuteLine.
// Each is called on every line that reaches the chain, tests the line at ProgramCounter
// against its own mnemonics (character by character from column 0) and acts on a match:
// it clears UnrecognisedFlag and may set the error flags. A family that moves
// ProgramCounter leaves the families after it to test the line it moved to.
//
// Every place is declared here. A family not yet built has no definition and its place in
// InstructionChain.cpp holds nullptr; building it means adding its files under
// instructions/ and naming it in its place there.

namespace quarel::engine {

class Plc;

using InstructionFamily = void (*)(Plc&);

void Declarations(Plc& plc); //  1 VAR_INPUT, VAR_IN_OUT, VAR_OUTPUT, VAR and their END_VAR
void LogicStackContacts(Plc& plc); //  2 AENO ALD OLD LPS LRD LPP LD LDN LDI LDNI A AN O ON AI ANI OI ONI NOT
void Coils(Plc& plc); //  3 = =I S SI R RI NOP
void Timers(Plc& plc); //  4 TON TONR TOF
void Counters(Plc& plc); //  5 CTU CTUD CTD
void EdgeContacts(Plc& plc); //  6 EU ED
void CompareContacts(Plc& plc); //  7 LDB AB OB LDW AW OW LDD AD OD LDR AR OR with = <> >= <= > <
void MasterEnd(Plc& plc); //  8 MEND
void ClockInstructions(Plc& plc); //  9 TODR TODRX TODW TODWX
void Arithmetic(Plc& plc); // 10 +I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN LN EXP
                           //    INCB DECB INCW DECW INCD DECD
void Moves(Plc& plc); // 11 MOVB MOVW MOVD MOVR BMB BMW BMD SWAP
void Shifts(Plc& plc); // 12 SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD, then SHRB
void ProgramFlow(Plc& plc); // 13a END STOP WDR JMP (its label search) MEND LBL
void SubroutineCalls(Plc& plc); // 13b CALL (its routine search), the SUBROUTINE header, END_SUBROUTINE,
                                //     RET and RETI, CRET
void Loops(Plc& plc); // 13c FOR NEXT
void WordLogic(Plc& plc); // 14 ANDB ORB XORB ANDW ORW XORW ANDD ORD XORD INVB INVW INVD
void NumericConversions(Plc& plc); // 15 BTI ITB ITD DTI DTR ROUND TRUNC BCDI IBCD DECO ENCO SEG
void AsciiConversions(Plc& plc); // 16 ATH HTA ITA DTA RTA
void TableInstructions(Plc& plc); // 17 FILL ATT FIFO LIFO FND= FND<> FND< FND>
void InterruptInstructions(Plc& plc); // 18 END_INTERRUPT_BLOCK CRETI ENI DISI ATCH DTCH
void PulseInstruction(Plc& plc); // 19 PLS
void HscInstructions(Plc& plc); // 20 HDEF HSC

} // namespace quarel::engine
