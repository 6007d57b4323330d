#pragma once
// Small S5 block files and stores, written byte by byte.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "morvane/s5/S5ProgramStore.h"

namespace morvane::s5::testing {

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(std::initializer_list<int> values)
{
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

// A block file: header 70 70 <type> <number> and six bytes, then the code.
inline Bytes BlockFile(int type, int number, const Bytes& code, const Bytes& before = {})
{
    Bytes file = before;
    const Bytes header = BytesOf({ 0x70, 0x70, type, number, 0, 0, 0, 0, 0, 0 });
    file.insert(file.end(), header.begin(), header.end());
    file.insert(file.end(), code.begin(), code.end());
    return file;
}

inline S5ProgramStore StoreOf(std::initializer_list<int> code, int at = 0)
{
    S5ProgramStore store;
    for (int v : code) {
        store.Code[static_cast<std::size_t>(at++)] = v;
    }
    return store;
}

} // namespace morvane::s5::testing
