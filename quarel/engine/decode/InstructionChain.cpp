#include "quarel/engine/decode/InstructionChain.h"

#include "quarel/engine/operands/OperandForm.h"

#include <algorithm>
#include <iterator>
#include <map>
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

// A mnemonic of the chain, its declarations left aside.
bool InChain(std::string_view mnemonic)
{
    for (const ChainPlace& place : Chain)
        if (place.Id != Family::Declarations && Names(place, mnemonic))
            return true;
    return false;
}

// The S7-200's instructions the chain leaves out: a line that opens with one is program text.
constexpr std::string_view LeftOut[] = { "LSCR", "SCRT", "SCRE", "CSCRE", "SLEN", "SCPY", "SSCPY", "SCAT",
    "SFND", "CFND", "LDS=", "AS=", "OS=", "LDS<>", "AS<>", "OS<>", "ITS", "DTS", "RTS", "STI", "STD", "STR",
    "PID", "NETR", "NETW", "XMT", "RCV", "GPA", "SPA", "BITIM", "CITIM", "BIR", "BIW", "LDS", "CEVNT",
    "DLED" };

// How many operands an instruction needs. Instructions not listed are left to their own checks
// (JMP's and LBL's labels, CALL's routine and actuals) or take no operand.
struct OperandList {
    std::string_view Mnemonics;
    int Count;
};

constexpr OperandList Operands[] = {
    { "LD LDN LDI LDNI A AN O ON AI ANI OI ONI = =I TODR TODRX TODW TODWX INCB DECB INCW DECW INCD DECD "
      "SWAP INVB INVW INVD BCDI IBCD DTCH PLS HSC",
        1 },
    { "S SI R RI ATCH TON TONR TOF CTU CTUD CTD +I -I +D -D +R -R MUL DIV *I /I *D /D *R /R SQRT SIN COS TAN "
      "LN EXP MOVB MOVW MOVD MOVR SRB SLB SRW SLW SRD SLD RRB RLB RRW RLW RRD RLD ANDB ORB XORB ANDW ORW "
      "XORW "
      "ANDD ORD XORD BTI ITB ITD DTI DTR ROUND TRUNC DECO ENCO SEG ATT FIFO LIFO HDEF",
        2 },
    { "SHRB BMB BMW BMD FOR ATH HTA ITA DTA RTA FILL FND= FND<> FND< FND>", 3 },
};

// How many operands the mnemonic's instruction needs; 0 when it is not listed. Built once, as
// every line the PLC decodes and every line the ladder's check reads asks it.
int OperandCount(std::string_view mnemonic)
{
    static const std::map<std::string, int, std::less<>> counts = [] {
        std::map<std::string, int, std::less<>> table;
        const auto words = [](std::string_view list, auto add) {
            while (!list.empty()) {
                const std::size_t end = std::min(list.find(' '), list.size());
                add(list.substr(0, end));
                list.remove_prefix(std::min(end + 1, list.size()));
            }
        };
        for (const OperandList& list : Operands)
            words(list.Mnemonics, [&](std::string_view word) { table.emplace(word, list.Count); });
        for (const ChainPlace& place : Chain)
            if (place.Id == Family::CompareContacts)
                words(place.Mnemonics, [&](std::string_view group) {
                    for (std::string_view relation : Relations)
                        table.emplace(std::string(group) + std::string(relation), 2);
                });
        return table;
    }();
    const auto found = counts.find(mnemonic);
    return found == counts.end() ? 0 : found->second;
}

// The text from p up to where an operand ends: a blank, a TAB, a comma, a '/' (a trailing
// comment) or the end; a character constant up to its closing quote.
std::string_view OperandText(std::string_view text, std::size_t p)
{
    const std::string_view rest = text.substr(std::min(p, text.size()));
    std::size_t end = rest.starts_with('\'') ? rest.find('\'', 2) : rest.find_first_of(" \t,/");
    if (rest.starts_with('\'') && end != std::string_view::npos)
        ++end;
    return rest.substr(0, std::min(end, rest.size()));
}

// The word is whole an operand of the kind.
bool IsWhole(std::string_view word, OperandKind kind)
{
    return !word.empty() && OperandForm::Length(word, kind) == word.size();
}

bool IsOperand(std::string_view word)
{
    return IsWhole(word, OperandKind::Bit) || IsWhole(word, OperandKind::Value);
}

std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// An operand of memory written with lower-case letters ("i0.1", "vw10", "*vd4"): the PLC reads
// its area from the capital. Constants ("16#ff", "1.5e3", 'a') are left as they are.
bool InLowerCase(std::string_view operand)
{
    const std::size_t at = (operand[0] == '*' || operand[0] == '&') && operand.size() > 1 ? 1 : 0;
    const char first = operand[at];
    const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
    if (!letter || operand.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos)
        return false;
    return IsOperand(Upper(operand));
}

// Only blanks or TABs from p on, then the end or a "//" comment.
bool NothingFrom(std::string_view text, std::size_t p)
{
    p = text.find_first_not_of(" \t", std::min(p, text.size()));
    return p == std::string_view::npos || text.substr(p).starts_with("//");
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
    return InChain(mnemonic);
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

bool InstructionChain::MiswritesOperands(LineView line)
{
    if (LacksOperand(line))
        return true;
    // The first operand stands at column 7: the mnemonic is shorter.
    int length = 0;
    while (length < 7 && line[length] != ' ' && line[length] != '\0')
        ++length;
    if (length == 0 || length == 7)
        return false;
    const std::string_view text = line.View();
    const int count = OperandCount(text.substr(0, static_cast<std::size_t>(length)));
    std::size_t p = 7;
    for (int k = 0; k < count; ++k) {
        // The next operand after a comma and a blank: not after a blank alone, nor a comma alone,
        // nor missing. A comment run into the operands ("VW0//...") leaves the rest unread, as
        // the PLC reads the line either way.
        if (k > 0) {
            if (p < text.size() && text[p] == '/')
                return false;
            if (text.compare(p, 2, ", ") != 0)
                return true;
            p += 2;
        }
        const std::string_view operand = OperandText(text, p);
        if (operand.empty() || InLowerCase(operand))
            return true;
        p += operand.size();
    }
    return false;
}

bool InstructionChain::ReadsAsUnknownStatement(LineView line)
{
    const std::string text = line.Text();
    const std::string_view view(text);
    const std::size_t first = view.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    const std::size_t wordEnd = std::min(view.find_first_of(" \t", first), view.size());
    const std::string_view word = view.substr(first, wordEnd - first);
    if (word.empty())
        return false;
    // An operand alone, a memory operand and not a bare number, which a title may open with.
    const char opening = word[0];
    if (NothingFrom(view, wordEnd) && OperandForm::LacksMnemonic(word)
        && ((opening >= 'A' && opening <= 'Z') || opening == '*' || opening == '&'))
        return true;
    if (first != 0)
        return false;
    // A mnemonic: the PLC's own as it writes it is an instruction the title region passes over.
    const std::string mnemonic = Upper(word);
    const bool known = InChain(mnemonic);
    if (known ? mnemonic == word
              : std::find(std::begin(LeftOut), std::end(LeftOut), mnemonic) == std::end(LeftOut))
        return false;
    const std::size_t p = view.find_first_not_of(" \t", wordEnd);
    if (p == std::string_view::npos || view.substr(p).starts_with("//"))
        return true;
    // A title that opens with such a word goes on with words ("Stop button", "On 3 belts"); a
    // statement with an operand, then nothing or the next operand.
    if (known && !TakesOperand(mnemonic))
        return false;
    const std::string_view operand = OperandText(view, p);
    const std::string upper = Upper(operand);
    const bool routine
        = (upper.starts_with("SBR") || upper.starts_with("INT")) && IsWhole(upper, OperandKind::Name);
    if (!routine && !IsOperand(upper))
        return false;
    const std::size_t after = p + operand.size();
    return NothingFrom(view, after) || view[after] == ',';
}

} // namespace quarel::engine
