#include "quarel/engine/decode/InstructionChain.h"

#include <algorithm>
#include <iterator>
#include <string>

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

// The instructions written without an operand; NOP's operand may be left out.
constexpr std::string_view Alone[] = { "AENO", "ALD", "OLD", "LPS", "LRD", "LPP", "NOT", "NOP", "EU", "ED",
    "MEND", "END", "STOP", "WDR", "RET", "RETI", "CRET", "CRETI", "ENI", "DISI", "NEXT", "SUBROUTINE",
    "END_SUBROUTINE", "END_INTERRUPT_BLOCK" };

constexpr std::string_view Relations[] = { "=", "<>", ">=", "<=", ">", "<" };

// A mnemonic of the place's list; for the compare contacts, a group and a relation.
bool Names(const ChainPlace& place, std::string_view mnemonic)
{
    std::string_view list(place.Mnemonics);
    while (!list.empty()) {
        const std::size_t end = std::min(list.find(' '), list.size());
        const std::string_view word = list.substr(0, end);
        list.remove_prefix(std::min(end + 1, list.size()));
        if (place.Id != Family::CompareContacts) {
            if (word == mnemonic)
                return true;
        } else if (mnemonic.starts_with(word)) {
            for (std::string_view relation : Relations)
                if (mnemonic.substr(word.size()) == relation)
                    return true;
        }
    }
    return false;
}

} // namespace

std::span<const ChainPlace> InstructionChain::Places()
{
    return Chain;
}

bool InstructionChain::TakesOperand(std::string_view mnemonic)
{
    if (mnemonic.empty() || std::find(std::begin(Alone), std::end(Alone), mnemonic) != std::end(Alone))
        return false;
    for (const ChainPlace& place : Chain)
        if (place.Id != Family::Declarations && Names(place, mnemonic))
            return true;
    return false;
}

bool InstructionChain::LacksOperand(LineView line)
{
    // Most lines have their operand in place: that test comes first.
    int length = 0;
    while (line[length] != ' ' && line[length] != '\0')
        ++length;
    bool placed = line[7] != ' ' && line[7] != '\0';
    for (int column = length; column < 7 && placed; ++column)
        placed = line[column] == ' ';
    if (placed)
        return false;
    const std::string text = line.Text();
    return TakesOperand(std::string_view(text).substr(0, static_cast<std::size_t>(length)));
}

} // namespace quarel::engine
