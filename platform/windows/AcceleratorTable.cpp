/*
 * Keeps key bindings in a vector that is searched in order. Modifiers are cut down to Shift,
 * Control and Alt both when a binding is stored and when one is looked up, so other flag bits
 * never stop a match.
 */
#include "platform/windows/AcceleratorTable.h"

namespace platform {

namespace {

constexpr unsigned ModifierMask = FSHIFT | FCONTROL | FALT;

} // namespace

AcceleratorTable::AcceleratorTable(std::initializer_list<Accelerator> entries)
{
    for (const Accelerator& entry : entries)
        Add(entry);
}

void AcceleratorTable::Add(Accelerator accelerator)
{
    accelerator.modifiers &= ModifierMask;
    for (Accelerator& entry : entries_) {
        // Same key and modifiers: the command is replaced in place, so each pair appears at most
        // once.
        if (entry.key == accelerator.key && entry.modifiers == accelerator.modifiers) {
            entry.command = accelerator.command;
            return;
        }
    }
    entries_.push_back(accelerator);
}

int AcceleratorTable::Find(unsigned key, unsigned modifiers) const
{
    for (const Accelerator& entry : entries_)
        if (entry.key == key && entry.modifiers == (modifiers & ModifierMask))
            return entry.command;
    return 0;
}

} // namespace platform
