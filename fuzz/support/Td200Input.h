#pragma once
// What the TD 200 targets share: the CPU models a digit 0-9 chooses, and an input split into a
// first line of choices and the DB1 text after it.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

inline constexpr int Td200Cpus[] = { 212, 214, 215, 216, 221, 222, 224, 225, 226, 227 };

struct Td200Input {
    std::string_view FirstLine;
    std::string_view Db1Text;
};

inline Td200Input SplitTd200Input(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t end = text.find('\n');
    return { text.substr(0, end), end == std::string_view::npos ? std::string_view() : text.substr(end + 1) };
}

} // namespace fuzzing
