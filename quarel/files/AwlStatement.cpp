#include "quarel/files/AwlStatement.h"

#include "quarel/engine/decode/InstructionChain.h"
#include "quarel/engine/operands/OperandForm.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quarel::files {

namespace {

using engine::Family;
using engine::OperandForm;
using engine::OperandKind;

// What an instruction takes after its mnemonic.
enum class Takes : std::uint8_t { Nothing, Bit, Value, Subroutine, Interrupt, MaybeValue };

struct Mnemonic {
    std::string_view Word;
    Takes Operand;
};

struct Mnemonics {
    std::vector<Mnemonic> Plain;
    std::vector<std::string_view> CompareHeads; // "LDB", "AW" ...: a relation follows
    std::vector<std::string_view> Declarations; // "VAR_INPUT" ... "END_VAR"
};

Takes OperandOf(Family family, std::string_view word)
{
    static constexpr std::array<std::string_view, 20> Alone { "AENO", "ALD", "OLD", "LPS", "LRD", "LPP",
        "NOT", "EU", "ED", "MEND", "END", "STOP", "WDR", "RET", "RETI", "CRET", "CRETI", "ENI", "DISI",
        "NEXT" };
    if (std::find(Alone.begin(), Alone.end(), word) != Alone.end())
        return Takes::Nothing;
    switch (family) {
    case Family::LogicStackContacts:
        return Takes::Bit;
    case Family::Coils:
        return word == "NOP" ? Takes::MaybeValue : Takes::Bit;
    case Family::SubroutineCalls:
        return Takes::Subroutine;
    case Family::InterruptInstructions:
        // ATCH INT_0, 10 names a routine; DTCH takes an event number.
        return word == "DTCH" ? Takes::Value : Takes::Interrupt;
    default:
        return Takes::Value;
    }
}

// The words of the chain's table; they name the chain's own static texts.
Mnemonics ReadChain()
{
    Mnemonics m;
    for (const engine::ChainPlace& place : engine::InstructionChain::Places()) {
        std::string_view list(place.Mnemonics);
        while (!list.empty()) {
            const std::size_t end = std::min(list.find(' '), list.size());
            const std::string_view word = list.substr(0, end);
            list.remove_prefix(std::min(end + 1, list.size()));
            if (word.empty())
                continue;
            if (place.Id == Family::CompareContacts)
                m.CompareHeads.push_back(word);
            else if (place.Id == Family::Declarations)
                m.Declarations.push_back(word);
            else
                m.Plain.push_back({ word, OperandOf(place.Id, word) });
        }
    }
    return m;
}

bool IsCompareContact(const std::vector<std::string_view>& heads, std::string_view word)
{
    static constexpr std::array<std::string_view, 6> Relations { "=", "<>", ">=", "<=", ">", "<" };
    for (std::string_view head : heads)
        if (word.starts_with(head)
            && std::find(Relations.begin(), Relations.end(), word.substr(head.size())) != Relations.end())
            return true;
    return false;
}

// The lines that frame a program's instructions: block headers and ends, titles and networks.
bool IsFrameWord(std::string_view word)
{
    static constexpr std::array<std::string_view, 9> Words { "ORGANIZATION_BLOCK", "SUBROUTINE_BLOCK",
        "INTERRUPT_BLOCK", "DATA_BLOCK", "SUBROUTINE", "BEGIN", "NETWORK", "Network", "TITLE" };
    return word.starts_with("TITLE=") || word.starts_with("END_")
        || std::find(Words.begin(), Words.end(), word) != Words.end();
}

const Mnemonics& Chain()
{
    static const Mnemonics known = ReadChain();
    return known;
}

bool IsDeclaration(std::string_view word)
{
    const Mnemonics& known = Chain();
    return std::find(known.Declarations.begin(), known.Declarations.end(), word) != known.Declarations.end();
}

// What the first word of a line takes, when it is a mnemonic of the chain.
std::optional<Takes> Known(std::string_view word)
{
    const Mnemonics& known = Chain();
    if (IsDeclaration(word))
        return std::nullopt;
    if (IsCompareContact(known.CompareHeads, word))
        return Takes::Value;
    for (const Mnemonic& m : known.Plain)
        if (m.Word == word)
            return m.Operand;
    return std::nullopt;
}

// Nothing more from column p on: blanks, then the end of the line or a "//" comment.
bool NothingFrom(std::string_view line, std::size_t p)
{
    p = line.find_first_not_of(" \t", std::min(p, line.size()));
    return p == std::string_view::npos || line.substr(p).starts_with("//");
}

// A routine of the kind: its letters, a "_" or not, and its number ("SBR0", "SBR_0", "INT_2").
bool IsRoutine(std::string_view name, std::string_view letters)
{
    if (!name.starts_with(letters))
        return false;
    name.remove_prefix(letters.size());
    if (name.starts_with('_'))
        name.remove_prefix(1);
    return !name.empty() && name.find_first_not_of("0123456789") == std::string_view::npos;
}

// The length of the operand of its instruction that opens the text, or 0. A routine's name
// may carry its alias after a colon ("SBR_0:SBR0"); one of the two names the routine.
std::size_t OperandLength(std::string_view text, Takes takes)
{
    if (takes == Takes::Bit)
        return OperandForm::Length(text, OperandKind::Bit);
    if (takes != Takes::Subroutine && takes != Takes::Interrupt)
        return OperandForm::Length(text, OperandKind::Value);
    const std::size_t length = OperandForm::Length(text, OperandKind::Name);
    const std::string_view name = text.substr(0, length);
    const std::string_view letters = takes == Takes::Subroutine ? "SBR" : "INT";
    const std::size_t colon = std::min(name.find(':'), name.size());
    const bool routine = IsRoutine(name.substr(0, colon), letters)
        || (colon < name.size() && IsRoutine(name.substr(colon + 1), letters));
    return routine ? length : 0;
}

// An operand of the instruction at column p, and after it another operand's comma or nothing
// more.
bool OperandAt(std::string_view line, std::size_t p, Takes takes)
{
    if (p >= line.size())
        return false;
    const std::size_t length = OperandLength(line.substr(p), takes);
    if (length == 0)
        return false;
    const std::size_t after = p + length;
    return (after < line.size() && line[after] == ',') || NothingFrom(line, after);
}

// The line's first word from column 0 when it is a mnemonic of the chain, with what its
// instruction takes.
std::optional<std::pair<std::string_view, Takes>> MnemonicOf(std::string_view line)
{
    std::string_view word = line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
    // "ORGANIZATION_BLOCK, OB1", "Network, 1": a comma may close the word.
    if (word.ends_with(','))
        word.remove_suffix(1);
    if (word.empty() || IsFrameWord(word))
        return std::nullopt;
    const std::optional<Takes> takes = Known(word);
    if (!takes)
        return std::nullopt;
    return std::pair(word, *takes);
}

} // namespace

bool AwlStatement::IsInstruction(std::string_view line)
{
    const auto mnemonic = MnemonicOf(line);
    if (!mnemonic)
        return false;
    const auto [word, takes] = *mnemonic;
    if (NothingFrom(line, word.size()))
        return takes == Takes::Nothing || takes == Takes::MaybeValue;
    if (takes == Takes::Nothing)
        return false;
    // The interpreter reads the operand at column 7, the mnemonic's blanks before it.
    constexpr std::size_t Column = 7;
    return word.size() < Column && line.size() > Column
        && line.substr(word.size(), Column - word.size()).find_first_not_of(' ') == std::string_view::npos
        && OperandAt(line, Column, takes);
}

bool AwlStatement::HasOperandOutOfPlace(std::string_view line)
{
    const auto mnemonic = MnemonicOf(line);
    if (!mnemonic || mnemonic->second == Takes::Nothing || IsInstruction(line))
        return false;
    const std::size_t operand = line.find_first_not_of(" \t", mnemonic->first.size());
    return operand != mnemonic->first.size() && operand != std::string_view::npos
        && OperandAt(line, operand, mnemonic->second);
}

bool AwlStatement::HasTabBeforeOperand(std::string_view line)
{
    if (!HasOperandOutOfPlace(line))
        return false;
    const std::size_t mnemonic = MnemonicOf(line)->first.size();
    const std::size_t operand = line.find_first_not_of(" \t", mnemonic);
    return line.substr(mnemonic, operand - mnemonic).find('\t') != std::string_view::npos;
}

namespace {

// The line's instruction takes a routine, and what stands in the operand's place is one name,
// alone or before a comma, that names none.
bool NamesNoRoutine(std::string_view line, Takes routine)
{
    const auto mnemonic = MnemonicOf(line);
    if (!mnemonic || mnemonic->second != routine || AwlStatement::IsInstruction(line))
        return false;
    const std::size_t p = line.find_first_not_of(' ', mnemonic->first.size());
    if (p == std::string_view::npos || p == mnemonic->first.size())
        return false;
    const std::string_view rest = line.substr(p);
    const std::size_t length = OperandForm::Length(rest, OperandKind::Name);
    return length != 0 && ((length < rest.size() && rest[length] == ',') || NothingFrom(rest, length));
}

} // namespace

bool AwlStatement::NamesNoSubroutine(std::string_view line)
{
    return NamesNoRoutine(line, Takes::Subroutine);
}

bool AwlStatement::NamesNoInterruptRoutine(std::string_view line)
{
    return NamesNoRoutine(line, Takes::Interrupt);
}

bool AwlStatement::OpensWithKnownWord(std::string_view line)
{
    std::string_view word = line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
    if (word.ends_with(','))
        word.remove_suffix(1);
    return !word.empty() && (IsFrameWord(word) || Known(word) || IsDeclaration(word));
}

bool AwlStatement::IsDataBlockHeader(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line.substr(start).starts_with("DATA_BLOCK");
}

} // namespace quarel::files
