#pragma once
// When Morvane's commands are enabled: almost everything that edits the scene works only in
// edit mode; the mode and RUN/STOP commands follow the modes. Each rule reads the state and
// changes nothing.

#include <optional>

namespace morvane::scene {

struct MorvaneState;

// Whether the command is enabled now; nothing for a command that has no rule of its own (the
// framework then enables it while somebody handles it).
std::optional<bool> CommandEnabled(const MorvaneState& state, int command);

} // namespace morvane::scene
