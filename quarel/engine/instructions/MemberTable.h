#pragma once
// A family's table of members, each with the mnemonic it begins with.

#include "quarel/engine/memory/LineView.h"

#include <cstddef>

namespace quarel::engine {

class MemberTable {
public:
    // The first member whose mnemonic begins the line (compared from column 0); nullptr when
    // none does. Every mnemonic has at least two characters.
    template <typename Member, std::size_t N>
    static const Member* Find(const Member (&members)[N], LineView line)
    {
        for (const Member& m : members)
            if (m.Mnemonic[0] == line[0] && m.Mnemonic[1] == line[1] && line.StartsWith(m.Mnemonic))
                return &m;
        return nullptr;
    }
};

} // namespace quarel::engine
