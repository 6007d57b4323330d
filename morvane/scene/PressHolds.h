#pragma once
// What the operating elements did to the sent input bits (IB0-IB7), kept in what goes to each
// PLC side until that side has answered after it. A click shorter than the time the other side
// takes to read would otherwise be gone from what Morvane sends before it is read. Each side
// gets the operations (the bits one press changes together) in their order, as many in one
// text or write as can go together: operations on different bits share it, and one on a bit
// that an operation before it changes waits for that one's answer. So the PLC sees every press
// and every release, in the order they were made, however quick and however late it reads: a
// press and its release never reach it in one read, START and then STOP clicked before it reads
// never as both pressed at once, and quick clicks on different buttons go as fast as it reads.
//
// What counts as an answer: Quarel's exchange text carries in its input fields the inputs its
// program read of the last Morvane text Quarel took, so an operation sent to it is answered once
// Quarel's text shows it there; a real PLC answers every operation a write carried when it
// acknowledges that write. An imported S5 program needs none: its scan runs in the tick that
// sends the press.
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

    // `packed`, the bytes as the bits show them now, as `side` is to be sent them at `nowMs`:
    // as they stand right after the operations held for it that this text or write carries,
    // which are recorded as sent. It carries those held first, in their order, up to the first
    // that changes a bit one of them changes; none that has waited LimitMs.
    Bytes Send(PlcSide side, const Bytes& packed, std::int64_t nowMs);

    // What one exchange with a side brought at `nowMs`; each then drops what has waited
    // LimitMs unread.
    // The side acknowledged what it was last sent: every operation that carried is done.
    void Acknowledged(PlcSide side, std::int64_t nowMs);
    // The side shows it has read `inputs`: the operations it was sent are done, in their order,
    // as far as the inputs show all their changes.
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
        // The last operation the latest text or write to the side carried: it and those before
        // it have been sent.
        long long SentThrough = -1;
    };

    static std::size_t Index(PlcSide side) { return static_cast<std::size_t>(side); }
    void Answered(Side& side);
    // The first operation held for the side ends.
    static void EndFirstOperation(Side& side);
    // Whether the first operation held for the side has been sent and `inputs` show its changes.
    static bool FirstOperationRead(const Side& side, const Bytes& inputs);
    static void Drop(Side& side);
    // Drops everything held for the side once its first change has waited LimitMs.
    static void DropOverdue(Side& side, std::int64_t nowMs);

    std::array<Side, PlcSideCount> sides_;
    long long operations_ = 0;
};

} // namespace morvane::scene
