#include "morvane/scene/PressHolds.h"

#include <cstdint>

namespace morvane::scene {

unsigned PlcSidesInUse(const ModeFlags& modes, const LinkState& links)
{
    if (modes.RunFlag != 1 || links.S5ProgramFlag == 1)
        return 0;
    if (modes.SimulationModeFlag == 1)
        return SideBit(PlcSide::Quarel);
    if (modes.ConnectionModeFlag != 1)
        return 0;
    const LinkKind& kind = links.Kind;
    return (kind.LinkLogo == 1 ? SideBit(PlcSide::Logo) : 0u)
        | (kind.LinkPpi == 1 ? SideBit(PlcSide::Ppi) : 0u)
        | (kind.LinkS71200 == 1 ? SideBit(PlcSide::S71200) : 0u)
        | (kind.LinkS71500 == 1 ? SideBit(PlcSide::S71500) : 0u);
}

PressHolds::Bytes PressHolds::Packed(const BitImage& bits)
{
    Bytes bytes {};
    for (int k = 0; k < ByteCount; ++k)
        bytes[static_cast<std::size_t>(k)] = bits.Pack(k);
    return bytes;
}

void PressHolds::HoldChanges(const Bytes& before, const BitImage& now, unsigned sides)
{
    for (int side = 0; side < PlcSideCount; ++side) {
        if ((sides & (1u << side)) == 0)
            continue;
        std::vector<Change>& changes = changes_[static_cast<std::size_t>(side)];
        for (int byte = 0; byte < ByteCount; ++byte) {
            const int after = now.Pack(byte);
            for (int bit = 0; bit < 8; ++bit) {
                const int value = (after >> bit) & 1;
                if (value != ((before[static_cast<std::size_t>(byte)] >> bit) & 1)
                    && changes.size() < static_cast<std::size_t>(Capacity))
                    changes.push_back({ byte, bit, value });
            }
        }
    }
}

int PressHolds::Sent(PlcSide side, int byte, int packed) const
{
    int sent = packed;
    unsigned seen = 0; // the bits whose first change has been applied
    for (const Change& c : changes_[Index(side)]) {
        if (c.Byte != byte || (seen & (1u << c.Bit)) != 0)
            continue;
        seen |= 1u << c.Bit;
        sent = c.Value == 1 ? (sent | (1 << c.Bit)) : (sent & ~(1 << c.Bit));
    }
    return sent;
}

template <typename Done> void PressHolds::EndFirstChanges(PlcSide side, Done done)
{
    std::vector<Change>& changes = changes_[Index(side)];
    std::uint64_t seen = 0; // bit 8 x byte + bit: that bit's first change was looked at
    std::vector<Change> kept;
    kept.reserve(changes.size());
    for (const Change& c : changes) {
        const std::uint64_t mask = std::uint64_t { 1 } << (8 * c.Byte + c.Bit);
        const bool first = (seen & mask) == 0;
        seen |= mask;
        if (!first || !done(c))
            kept.push_back(c);
    }
    changes = std::move(kept);
}

void PressHolds::Acknowledged(PlcSide side)
{
    EndFirstChanges(side, [](const Change&) { return true; });
}

void PressHolds::Echoed(PlcSide side, const Bytes& inputs)
{
    EndFirstChanges(side, [&](const Change& c) {
        return ((inputs[static_cast<std::size_t>(c.Byte)] >> c.Bit) & 1) == c.Value;
    });
}

void PressHolds::Clear()
{
    for (std::vector<Change>& changes : changes_)
        changes.clear();
}

} // namespace morvane::scene
