#include "quarel/files/AwlStatement.h"

#include "quarel/engine/decode/InstructionChain.h"
#include "quarel/engine/operands/OperandForm.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quarel::files {

namespace {

using engine::Family;
using engine::OperandForm;
using engine::OperandKind;

// What an instruction takes after its mnemonic.
enum class Takes : std::uint8_t { Nothing, Bit, Value, Name, MaybeValue };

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
    case Family::InterruptInstructions:
        // CALL SBR0 and ATCH INT_0, 10 name a routine; DTCH takes an event number.
        return word == "DTCH" ? Takes::Value : Takes::Name;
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

// What the first word of a line takes, when it is a mnemonic of the chain.
std::optional<Takes> Known(std::string_view word)
{
    static const Mnemonics known = ReadChain();
    if (std::find(known.Declarations.begin(), known.Declarations.end(), word) != known.Declarations.end())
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

// The operand of the kind at column 7, the mnemonic's blanks before it, and after it another
// operand's comma or nothing more.
bool OperandAtColumn7(std::string_view line, std::size_t wordEnd, OperandKind kind)
{
    constexpr std::size_t Column = 7;
    if (wordEnd >= Column || line.size() <= Column
        || line.substr(wordEnd, Column - wordEnd).find_first_not_of(' ') != std::string_view::npos)
        return false;
    const std::size_t length = OperandForm::Length(line.substr(Column), kind);
    if (length == 0)
        return false;
    const std::size_t after = Column + length;
    return (after < line.size() && line[after] == ',') || NothingFrom(line, after);
}

} // namespace

bool AwlStatement::IsInstruction(std::string_view line)
{
    std::string_view word = line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
    // "ORGANIZATION_BLOCK, OB1", "Network, 1": a comma may close the word.
    if (word.ends_with(','))
        word.remove_suffix(1);
    if (word.empty() || IsFrameWord(word))
        return false;
    const std::optional<Takes> takes = Known(word);
    if (!takes)
        return false;
    switch (*takes) {
    case Takes::Nothing:
        return NothingFrom(line, word.size());
    case Takes::Bit:
        return OperandAtColumn7(line, word.size(), OperandKind::Bit);
    case Takes::Value:
        return OperandAtColumn7(line, word.size(), OperandKind::Value);
    case Takes::Name:
        return OperandAtColumn7(line, word.size(), OperandKind::Name);
    case Takes::MaybeValue:
        return NothingFrom(line, word.size()) || OperandAtColumn7(line, word.size(), OperandKind::Value);
    }
    return false;
}

bool AwlStatement::IsDataBlockHeader(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    return start != std::string_view::npos && line.substr(start).starts_with("DATA_BLOCK");
}

} // namespace quarel::files
