/*
 * Numbers the variables of one rung. Each line gets an even contact variable and an odd output
 * variable, with later lines numbered lower. Contacts that read one process or switch input share
 * the contact variable of that input's lowest-placed reader in the rung.
 */
#include "quarel/ladder/check/LadderCircuit.h"

#include "quarel/engine/instructions/BitOperand.h"
#include "quarel/engine/instructions/ContactForm.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace quarel::ladder {

namespace {

using engine::BitArea;
using engine::BitOperand;
using engine::LineView;

// Reads at most six characters, stopping at the first space or NUL.
std::string Mnemonic(LineView line)
{
    std::string m;
    for (int c = 0; c < 6 && line[c] != ' ' && line[c] != '\0'; ++c)
        m += line[c];
    return m;
}

// The input a contact reads, as "p0.3" from the process image or "s0.3" from the switches; empty
// for any other line.
std::string InputRead(LineView line)
{
    const std::optional<engine::BitContactForm> contact = engine::ReadBitContactForm(line);
    if (!contact)
        return {};
    const BitOperand bit = contact->Bit(line);
    if (bit.Where != BitArea::I)
        return {};
    return (contact->From == engine::ContactSource::Switch ? "s" : "p") + std::to_string(bit.Byte) + "."
        + std::to_string(bit.Bit);
}

} // namespace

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
    // The walk runs upward and try_emplace keeps the first line stored, so each shared input maps
    // to its lowest-placed reader.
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
