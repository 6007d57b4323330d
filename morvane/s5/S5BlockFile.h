#pragma once
// S5 block files (*.s5d, *.s5): the first block header 70 70 <type> <number> and six more
// bytes, then the block's machine code to the end of the file. A further program block
// header inside the code starts the store again from index 0.

#include <cstdint>
#include <optional>
#include <span>

#include "morvane/s5/S5ProgramStore.h"

namespace morvane::s5 {

inline constexpr int S5TypeProgramBlock = 0x04;
inline constexpr int S5TypeOrganisationBlock = 0x10;

struct S5BlockHeader {
    std::size_t Offset = 0; // of the first 0x70
    int Type = 0; // S5TypeProgramBlock or S5TypeOrganisationBlock
    int Number = 0; // 0..255
};

// The first place where 70 70 is followed by 04 or 10; nothing when the file has none.
std::optional<S5BlockHeader> FindS5BlockHeader(std::span<const std::uint8_t> file);

// Whether the whole ten-byte header stands in the file with code after it.
bool S5BlockHasCode(std::span<const std::uint8_t> file, const S5BlockHeader& header);

// Loads the code after the header into the store (the entries it does not reach keep their
// values). Every look-ahead stays inside the file; bytes past index 999 land on index 999.
void LoadS5Code(std::span<const std::uint8_t> file, const S5BlockHeader& header, S5ProgramStore& store);

} // namespace morvane::s5
