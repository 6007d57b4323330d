#pragma once
// The simulator's configuration as one line of fixed columns: the header word "Quarel", the
// CPU, its address, the eight module slots, the analog ranges and the simulation speed, 150
// characters without a line end.

#include <array>
#include <string>
#include <string_view>

namespace quarel::files {

// The characters of the last configuration line read, one per cell; a cell read past the end
// of the file holds -1.
using ConfigurationCells = std::array<int, 151>;

struct SimulatorConfiguration {
    int CpuType = 214;
    int CpuAddress = 2;
    std::array<int, 8> ModuleSlots {};
    std::array<float, 4> ModuleInputRanges { 10000.0f, 10000.0f, 10000.0f, 10000.0f };
    std::array<int, 4> Em235OutputRanges { 10, 10, 10, 10 };
    std::array<int, 4> Em232OutputRanges { 10, 10, 10, 10 };
    int SimulationSpeed = 50;

    bool operator==(const SimulatorConfiguration&) const = default;
};

class ConfigurationLine {
public:
    static constexpr int Length = 150;
    static constexpr std::string_view HeaderWord = "Quarel";

    // "Quarel %3d %3d %5d x8 %6.f x4 %6d x8 %3d": exactly the characters printed.
    static std::string Format(const SimulatorConfiguration& configuration);

    // Every field from its columns: leading blanks, an optional sign and the digits up to the
    // first other character (the input ranges may have a decimal point and a fraction). A field
    // that starts with anything else, the end of the file included, reads as 0. Since no
    // exponent is taken, every value read fits its columns when written again.
    static SimulatorConfiguration Parse(const ConfigurationCells& cells);

    // The first six characters are the header word.
    static bool HasHeader(const ConfigurationCells& cells);
};

} // namespace quarel::files
