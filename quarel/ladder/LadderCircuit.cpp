#include "quarel/ladder/LadderCircuit.h"

#include "quarel/engine/instructions/BitOperand.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace quarel::ladder {

namespace {

using engine::BitArea;
using engine::BitOperand;
using engine::LineView;

std::string Mnemonic(LineView line)
{
    std::string m;
    for (int c = 0; c < 6 && line[c] != ' ' && line[c] != '\0'; ++c)
        m += line[c];
    return m;
}

// The input a plain or an immediate contact reads, as "p0.3" or "i0.3"; empty for any other line.
std::string InputRead(LineView line)
{
    const std::optional<LadderBitContact> contact = ReadBitContact(line);
    if (!contact)
        return {};
    const BitOperand bit
        = contact->Immediate ? BitOperand::ParseAsInput(line) : BitOperand::Parse(line, true);
    if (bit.Where != BitArea::I)
        return {};
    return (contact->Immediate ? "i" : "p") + std::to_string(bit.Byte) + "." + std::to_string(bit.Bit);
}

} // namespace

std::optional<LadderBitContact> ReadBitContact(LineView line)
{
    struct Form {
        std::string_view Prefix;
        LadderBitContact Contact;
    };
    static constexpr Form Forms[] = {
        { "A ", { LadderJoin::And, false, false } },
        { "AN ", { LadderJoin::And, true, false } },
        { "AI ", { LadderJoin::And, false, true } },
        { "ANI ", { LadderJoin::And, true, true } },
        { "O ", { LadderJoin::Or, false, false } },
        { "ON ", { LadderJoin::Or, true, false } },
        { "OI ", { LadderJoin::Or, false, true } },
        { "ONI ", { LadderJoin::Or, true, true } },
        { "LD ", { LadderJoin::Load, false, false } },
        { "LDN ", { LadderJoin::Load, true, false } },
        { "LDI ", { LadderJoin::Load, false, true } },
        { "LDNI ", { LadderJoin::Load, true, true } },
    };
    for (const Form& f : Forms)
        if (line.StartsWith(f.Prefix))
            return f.Contact;
    return std::nullopt;
}

LadderVariables::LadderVariables(const engine::ProgramText& program, int firstLine, int lastLine)
    : firstLine_(firstLine)
    , lastLine_(std::max(firstLine, lastLine))
{
    static const std::set<std::string> Coils { "=", "=I", "S", "SI", "R", "RI" };
    std::set<int> writtenBytes;
    for (int h = firstLine_; h <= lastLine_; ++h) {
        const LineView line = program.RawRow(h);
        if (Coils.count(Mnemonic(line))) {
            const BitOperand bit = BitOperand::Parse(line, true);
            if (bit.Where == BitArea::I)
                writtenBytes.insert(bit.Byte);
        }
    }
    sameAs_.resize(static_cast<std::size_t>(Lines()));
    std::map<std::string, int> last;
    for (int h = lastLine_; h >= firstLine_; --h) {
        const std::string read = InputRead(program.RawRow(h));
        const BitOperand bit = BitOperand::ParseAsInput(program.RawRow(h));
        const bool shared = !read.empty() && !writtenBytes.count(bit.Byte);
        sameAs_[static_cast<std::size_t>(h - firstLine_)]
            = shared ? last.try_emplace(read, h).first->second : h;
    }
}

int LadderVariables::Contact(int line) const
{
    const int k = line - firstLine_;
    const int shared = k >= 0 && k < Lines() ? sameAs_[static_cast<std::size_t>(k)] : line;
    return 2 * (lastLine_ - std::clamp(shared, firstLine_, lastLine_));
}

} // namespace quarel::ladder
