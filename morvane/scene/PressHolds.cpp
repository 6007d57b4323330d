#include "morvane/scene/PressHolds.h"

#include <algorithm>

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
    std::vector<Change> operation;
    for (int byte = 0; byte < ByteCount; ++byte) {
        const int changed = now.Pack(byte) ^ before[static_cast<std::size_t>(byte)];
        for (int bit = 0; bit < 8; ++bit)
            if ((changed >> bit) & 1)
                operation.push_back({ byte, bit, (now.Pack(byte) >> bit) & 1, operations_ });
    }
    if (operation.empty())
        return;
    ++operations_;
    for (int side = 0; side < PlcSideCount; ++side) {
        std::vector<Change>& changes = changes_[static_cast<std::size_t>(side)];
        if ((sides & (1u << side)) != 0
            && changes.size() + operation.size() <= static_cast<std::size_t>(Capacity))
            changes.insert(changes.end(), operation.begin(), operation.end());
    }
}

int PressHolds::Sent(PlcSide side, int byte, int packed) const
{
    const std::vector<Change>& changes = changes_[Index(side)];
    if (changes.empty())
        return packed;
    const long long first = changes.front().Operation;
    int sent = packed;
    unsigned seen = 0; // the bits whose first change has been looked at
    for (const Change& c : changes) {
        if (c.Byte != byte || (seen & (1u << c.Bit)) != 0)
            continue;
        seen |= 1u << c.Bit;
        // A bit that a later operation changes first stands as it was before that change:
        // each change turns its bit over.
        const int value = c.Operation == first ? c.Value : 1 - c.Value;
        sent = value == 1 ? (sent | (1 << c.Bit)) : (sent & ~(1 << c.Bit));
    }
    return sent;
}

void PressHolds::EndFirstOperation(PlcSide side)
{
    std::vector<Change>& changes = changes_[Index(side)];
    if (changes.empty())
        return;
    const long long first = changes.front().Operation;
    changes.erase(changes.begin(), std::find_if(changes.begin(), changes.end(), [first](const Change& c) {
        return c.Operation != first;
    }));
}

void PressHolds::Acknowledged(PlcSide side)
{
    EndFirstOperation(side);
}

void PressHolds::Echoed(PlcSide side, const Bytes& inputs)
{
    const std::vector<Change>& changes = changes_[Index(side)];
    for (const Change& c : changes) {
        if (c.Operation != changes.front().Operation)
            break;
        if (((inputs[static_cast<std::size_t>(c.Byte)] >> c.Bit) & 1) != c.Value)
            return;
    }
    EndFirstOperation(side);
}

void PressHolds::Clear()
{
    for (std::vector<Change>& changes : changes_)
        changes.clear();
}

} // namespace morvane::scene
