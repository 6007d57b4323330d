#pragma once
// What the operating elements did to the sent input bits (IB0-IB7), kept in what goes to each
// PLC side until that side has answered after it. A click shorter than the time the other side
// takes to read would otherwise be gone from what Morvane sends before it is read. Each side
// gets the operations in their order, one at a time (the bits one press changes together), so
// the PLC sees every press and every release, in the order they were made, however quick and
// however late it reads: START and then STOP clicked before it reads never reach it as both
// pressed at once.
//
// What counts as an answer: Quarel's exchange text carries in its input fields the inputs its
// program read of the last Morvane text Quarel took, so a change is answered once Quarel's text
// shows it there; a real PLC answers a change when it acknowledges the write that carried it.
// An imported S5 program needs none: its scan runs in the tick that sends the press.
//
// A press reaches a side within about two seconds or never. A change the side has not read
// LimitMs after it was made is dropped with those held after it, whether the side answers
// meanwhile or not, and the side is sent the bits as they stand: a Quarel that only exports (its
// text then echoes what its program last read, as under a question box) or a PLC that stops
// taking writes is never sent a string of old clicks that would start a machine by itself when
// it reads again. A side that has given no answer at all (no new Quarel text, no acknowledged
// write) for LimitMs holds nothing: clicks made while it stays silent are not held.

#include "morvane/scene/BitImage.h"
#include "morvane/scene/LinkState.h"
#include "morvane/scene/ModeFlags.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace morvane::scene {

enum class PlcSide { Quarel, Logo, Ppi, S71200, S71500 };
inline constexpr int PlcSideCount = 5;

// The sides that would miss a quick press: Quarel in simulation mode, each chosen link in
// connection mode; none in STOP, in edit mode or with an S5 program loaded.
unsigned PlcSidesInUse(const ModeFlags& modes, const LinkState& links);

constexpr unsigned SideBit(PlcSide side)
{
    return 1u << static_cast<unsigned>(side);
}

class PressHolds {
public:
    static constexpr int ByteCount = 8; // the bytes the tick packs and sends
    // Changes kept per side. Past that an operation is not held, nor any after it until those
    // held are done or dropped: the side gets their bits as they stood before them until then,
    // and then the bits as they are.
    static constexpr int Capacity = 256;
    // How long a change waits for its side to read it, and a side may give no answer, before it
    // is no longer waited for.
    static constexpr std::int64_t LimitMs = 2000;

    using Bytes = std::array<int, ByteCount>;

    // The sent bytes as the bit image packs them now.
    static Bytes Packed(const BitImage& bits);

    // The bits of IB0-IB7 that differ between `before` and the image now, one operation's
    // changes made at `nowMs` (a monotonic clock in milliseconds), are kept for each side in
    // `sides` after the operations it already holds (not for a side that has gone silent).
    void HoldChanges(const Bytes& before, const BitImage& now, unsigned sides, std::int64_t nowMs);

    // `packed`, byte `byte` as the bits show it now, as `side` is to be sent it: as it stood
    // right after the first operation held for the side.
    int Sent(PlcSide side, int byte, int packed) const;

    // What one exchange with a side brought at `nowMs`; each then drops what has waited
    // LimitMs unread.
    // The side acknowledged what it was last sent: the first operation held for it is done.
    void Acknowledged(PlcSide side, std::int64_t nowMs);
    // The side shows it has read `inputs`: the first operation is done when they show all its
    // changes.
    void Echoed(PlcSide side, const Bytes& inputs, std::int64_t nowMs);
    // No answer: once the side's exchanges have had none for LimitMs its holds are dropped.
    void Unanswered(PlcSide side, std::int64_t nowMs);

    bool Holds(PlcSide side) const { return !sides_[Index(side)].Changes.empty(); }
    // Whether the side has given no answer for LimitMs.
    bool Silent(PlcSide side) const { return sides_[Index(side)].Silent; }
    // Every side back to nothing held and not yet heard from.
    void Clear();

private:
    struct Change {
        int Byte;
        int Bit;
        int Value;
        long long Operation;
        std::int64_t MadeMs;
    };
    struct Side {
        std::vector<Change> Changes; // by operation, in their order
        // The bits that operations past the capacity changed, each with its value before the
        // first of them: sent so until the held operations are done.
        Bytes PastMask {};
        Bytes PastValue {};
        std::optional<std::int64_t> UnansweredSince;
        bool Silent = false;
    };

    static std::size_t Index(PlcSide side) { return static_cast<std::size_t>(side); }
    void Answered(Side& side);
    // The first operation held for the side ends.
    static void EndFirstOperation(Side& side);
    static void Drop(Side& side);
    // Drops everything held for the side once its first change has waited LimitMs.
    static void DropOverdue(Side& side, std::int64_t nowMs);

    std::array<Side, PlcSideCount> sides_;
    long long operations_ = 0;
};

} // namespace morvane::scene
