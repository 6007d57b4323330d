#include "morvane/scene/PressHolds.h"

#include <algorithm>

namespace morvane::scene {

unsigned PlcSidesInUse(const ModeFlags& modes, const LinkState& links)
{
    if (modes.RunFlag != 1)
        return 0;
    // An imported S5 program stands in for Quarel; a real PLC is exchanged with all the same.
    if (modes.SimulationModeFlag == 1)
        return links.S5ProgramFlag == 1 ? 0 : SideBit(PlcSide::Quarel);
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

void PressHolds::HoldChanges(const Bytes& before, const BitImage& now, unsigned sides, std::int64_t nowMs)
{
    std::vector<Change> operation;
    for (int byte = 0; byte < ByteCount; ++byte) {
        const int changed = now.Pack(byte) ^ before[static_cast<std::size_t>(byte)];
        for (int bit = 0; bit < 8; ++bit)
            if ((changed >> bit) & 1)
                operation.push_back({ byte, bit, (now.Pack(byte) >> bit) & 1, operations_, nowMs });
    }
    if (operation.empty())
        return;
    ++operations_;
    for (int index = 0; index < PlcSideCount; ++index) {
        Side& side = sides_[static_cast<std::size_t>(index)];
        if ((sides & (1u << index)) == 0 || side.Silent)
            continue;
        const bool past
            = std::any_of(side.PastMask.begin(), side.PastMask.end(), [](int m) { return m != 0; });
        if (!past && side.Changes.size() + operation.size() <= static_cast<std::size_t>(Capacity)) {
            side.Changes.insert(side.Changes.end(), operation.begin(), operation.end());
            continue;
        }
        // Not held, and not sent ahead of what is: each bit stays as it was before the first
        // change past the capacity.
        for (const Change& c : operation) {
            int& mask = side.PastMask[static_cast<std::size_t>(c.Byte)];
            if ((mask >> c.Bit) & 1)
                continue;
            mask |= 1 << c.Bit;
            int& value = side.PastValue[static_cast<std::size_t>(c.Byte)];
            value = c.Value == 1 ? (value & ~(1 << c.Bit)) : (value | (1 << c.Bit));
        }
    }
}

PressHolds::Bytes PressHolds::Send(PlcSide plcSide, const Bytes& packed, std::int64_t nowMs)
{
    Side& side = sides_[Index(plcSide)];
    DropOverdue(side, nowMs);
    if (side.Changes.empty())
        return packed;
    Bytes sent {};
    for (std::size_t k = 0; k < sent.size(); ++k)
        sent[k] = (packed[k] & ~side.PastMask[k]) | (side.PastValue[k] & side.PastMask[k]);

    // The operations this one carries: none goes ahead of one held before it, and none changes a
    // bit that one carried with it changes (a release waits for its press's answer).
    Bytes carried {};
    for (auto c = side.Changes.begin(); c != side.Changes.end();) {
        const auto next = std::find_if(
            c, side.Changes.end(), [&](const Change& later) { return later.Operation != c->Operation; });
        if (std::any_of(
                c, next, [&](const Change& d) { return (carried[std::size_t(d.Byte)] >> d.Bit) & 1; }))
            break;
        for (auto d = c; d != next; ++d)
            carried[std::size_t(d->Byte)] |= 1 << d->Bit;
        side.SentThrough = c->Operation;
        c = next;
    }

    // A carried bit as its operation set it; one that only a later operation changes as it stood
    // before that change, since each change turns its bit over.
    Bytes seen {};
    for (const Change& c : side.Changes) {
        int& bits = seen[std::size_t(c.Byte)];
        if ((bits >> c.Bit) & 1)
            continue;
        bits |= 1 << c.Bit;
        const int value = c.Operation <= side.SentThrough ? c.Value : 1 - c.Value;
        int& byte = sent[std::size_t(c.Byte)];
        byte = value == 1 ? (byte | (1 << c.Bit)) : (byte & ~(1 << c.Bit));
    }
    return sent;
}

void PressHolds::EndFirstOperation(Side& side)
{
    std::vector<Change>& changes = side.Changes;
    if (changes.empty())
        return;
    const long long first = changes.front().Operation;
    changes.erase(changes.begin(), std::find_if(changes.begin(), changes.end(), [first](const Change& c) {
        return c.Operation != first;
    }));
    // Those past the capacity waited for the held ones only.
    if (changes.empty()) {
        side.PastMask = {};
        side.PastValue = {};
    }
}

void PressHolds::Drop(Side& side)
{
    side.Changes.clear();
    side.PastMask = {};
    side.PastValue = {};
}

void PressHolds::DropOverdue(Side& side, std::int64_t nowMs)
{
    // The first change is the oldest: those after it were made later.
    if (!side.Changes.empty() && nowMs - side.Changes.front().MadeMs >= LimitMs)
        Drop(side);
}

void PressHolds::Answered(Side& side)
{
    side.UnansweredSince.reset();
    side.Silent = false;
}

void PressHolds::Acknowledged(PlcSide plcSide, std::int64_t nowMs)
{
    Side& side = sides_[Index(plcSide)];
    Answered(side);
    while (!side.Changes.empty() && side.Changes.front().Operation <= side.SentThrough)
        EndFirstOperation(side);
    DropOverdue(side, nowMs);
}

bool PressHolds::FirstOperationRead(const Side& side, const Bytes& inputs)
{
    const std::vector<Change>& changes = side.Changes;
    if (changes.empty() || changes.front().Operation > side.SentThrough)
        return false;
    return std::all_of(changes.begin(), changes.end(), [&](const Change& c) {
        return c.Operation != changes.front().Operation
            || ((inputs[static_cast<std::size_t>(c.Byte)] >> c.Bit) & 1) == c.Value;
    });
}

void PressHolds::Echoed(PlcSide plcSide, const Bytes& inputs, std::int64_t nowMs)
{
    Side& side = sides_[Index(plcSide)];
    Answered(side);
    while (FirstOperationRead(side, inputs))
        EndFirstOperation(side);
    DropOverdue(side, nowMs);
}

void PressHolds::Unanswered(PlcSide plcSide, std::int64_t nowMs)
{
    Side& side = sides_[Index(plcSide)];
    if (!side.UnansweredSince)
        side.UnansweredSince = nowMs;
    if (nowMs - *side.UnansweredSince >= LimitMs) {
        side.Silent = true;
        Drop(side);
    }
    DropOverdue(side, nowMs);
}

void PressHolds::Clear()
{
    for (Side& side : sides_) {
        Drop(side);
        side.UnansweredSince.reset();
        side.Silent = false;
    }
}

} // namespace morvane::scene
