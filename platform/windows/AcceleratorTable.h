#pragma once
// Keys bound to commands. A bound key is taken before the focused window sees it, and runs its
// command only while the command is enabled.

#include <vector>

namespace platform {

// Modifier flags of an accelerator, as the original platform numbered them.
inline constexpr unsigned FSHIFT = 0x04;
inline constexpr unsigned FCONTROL = 0x08;
inline constexpr unsigned FALT = 0x10;

struct Accelerator {
    unsigned key = 0; // virtual-key code (platform/windows/InputCodes.h)
    unsigned modifiers = 0; // FSHIFT | FCONTROL | FALT
    int command = 0;
};

class AcceleratorTable {
public:
    AcceleratorTable() = default;
    AcceleratorTable(std::initializer_list<Accelerator> entries);

    // A key already bound is bound again to the new command.
    void Add(Accelerator accelerator);
    // The command of a key with exactly these modifiers; 0 when none.
    int Find(unsigned key, unsigned modifiers) const;
    const std::vector<Accelerator>& Entries() const { return entries_; }

private:
    std::vector<Accelerator> entries_;
};

} // namespace platform
