#pragma once
// What the operating elements did to the sent input bits (IB0-IB7), kept in what goes to each
// PLC side until that side has answered after it. A click shorter than the time the other side
// takes to read would otherwise be gone from what Morvane sends before it is read. Each side
// gets the changes of a bit in their order, one at a time: the PLC sees every press and every
// release, however quick and however late it reads.
//
// What counts as an answer: Quarel's exchange text carries in its input fields the inputs it
// took from the last Morvane text it read, so a change is answered once Quarel's text shows it
// there; a real PLC answers a change when it acknowledges the write that carried it. An
// imported S5 program needs none: its scan runs in the tick that sends the press.

#include "morvane/scene/BitImage.h"
#include "morvane/scene/LinkState.h"
#include "morvane/scene/ModeFlags.h"

#include <array>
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
    // Changes kept per side; past that a side gets the bits as they are once it catches up.
    static constexpr int Capacity = 64;

    using Bytes = std::array<int, ByteCount>;

    // The sent bytes as the bit image packs them now.
    static Bytes Packed(const BitImage& bits);

    // Every bit of IB0-IB7 that differs between `before` and the image now is kept for each
    // side in `sides`, after the changes it already holds.
    void HoldChanges(const Bytes& before, const BitImage& now, unsigned sides);

    // `packed`, byte `byte` as the bits show it, as `side` is to be sent it: each bit with a
    // change held for the side takes that change's value.
    int Sent(PlcSide side, int byte, int packed) const;

    // The side acknowledged what it was last sent: each bit's first change is done.
    void Acknowledged(PlcSide side);
    // The side shows it has read `inputs`: each bit's first change that they show is done.
    void Echoed(PlcSide side, const Bytes& inputs);

    bool Holds(PlcSide side) const { return !changes_[Index(side)].empty(); }
    void Clear();

private:
    struct Change {
        int Byte;
        int Bit;
        int Value;
    };

    static std::size_t Index(PlcSide side) { return static_cast<std::size_t>(side); }
    // Removes the first change of each bit for which `done` says so.
    template <typename Done> void EndFirstChanges(PlcSide side, Done done);

    std::array<std::vector<Change>, PlcSideCount> changes_;
};

} // namespace morvane::scene
