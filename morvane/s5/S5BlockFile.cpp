#include "morvane/s5/S5BlockFile.h"

namespace morvane::s5 {

namespace {

constexpr std::uint8_t HeaderByte = 0x70;
constexpr std::size_t HeaderSize = 10;

} // namespace

std::optional<S5BlockHeader> FindS5BlockHeader(std::span<const std::uint8_t> file)
{
    for (std::size_t i = 0; i + 2 < file.size(); ++i) {
        if (file[i] == HeaderByte && file[i + 1] == HeaderByte
            && (file[i + 2] == S5TypeProgramBlock || file[i + 2] == S5TypeOrganisationBlock)) {
            const int number = i + 3 < file.size() ? file[i + 3] : 0;
            return S5BlockHeader { i, file[i + 2], number };
        }
    }
    return std::nullopt;
}

bool S5BlockHasCode(std::span<const std::uint8_t> file, const S5BlockHeader& header)
{
    return header.Offset + HeaderSize < file.size();
}

void LoadS5Code(std::span<const std::uint8_t> file, const S5BlockHeader& header, S5ProgramStore& store)
{
    int index = 0;
    std::size_t i = header.Offset + HeaderSize;
    while (i < file.size()) {
        store.Code[static_cast<std::size_t>(index)] = file[i];
        if (i + 2 < file.size() && file[i] == HeaderByte && file[i + 1] == HeaderByte
            && file[i + 2] == S5TypeProgramBlock) {
            // A further program block: its code overwrites the store from the start.
            i += HeaderSize;
            index = 0;
            continue;
        }
        ++i;
        if (index < S5CodeSize - 1) {
            ++index;
        }
    }
}

} // namespace morvane::s5
