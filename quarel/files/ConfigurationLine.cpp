/*
 * Turns a SimulatorConfiguration into its fixed-column line and back. Format prints every field
 * through one printf pattern. Parse takes each field's columns from the cells
 * ConfigurationFile::Read fills (FieldText), cuts them to the part a C conversion accepts
 * (NumberPart), and converts that with strtol or strtof. The pattern's widths and Parse's column
 * offsets describe one layout, so a change to one needs the same change to the other.
 */
#include "quarel/files/ConfigurationLine.h"

#include <cstdio>
#include <cstdlib>

namespace quarel::files {

namespace {

// The columns of a field as text; a cell past the end of the file stops any number.
std::string FieldText(const ConfigurationCells& cells, int first, int width)
{
    std::string text;
    for (int c = first; c < first + width && c < static_cast<int>(cells.size()); ++c) {
        const int cell = cells[static_cast<std::size_t>(c)];
        // A -1 cell becomes '\x01', which is no blank, sign, digit or point, so NumberPart ends
        // there.
        text.push_back(cell >= 0 && cell <= 255 ? static_cast<char>(cell) : '\x01');
    }
    return text;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// What the C library's conversions take: leading white space, a sign, digits (and, for the
// ranges, a point with more digits).
std::string NumberPart(const std::string& text, bool fraction)
{
    std::size_t p = 0;
    while (p < text.size() && IsSpace(text[p]))
        ++p;
    // The leading blanks are left out of the result; an empty result, or a lone sign, converts to
    // 0.
    const std::size_t start = p;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    while (p < text.size() && IsDigit(text[p]))
        ++p;
    // No exponent is looked at: " 1e3" reads as 1.
    if (fraction && p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && IsDigit(text[p]))
            ++p;
    }
    return text.substr(start, p - start);
}

int IntField(const ConfigurationCells& cells, int first, int width)
{
    // At most six columns: the value always fits an int.
    return static_cast<int>(
        std::strtol(NumberPart(FieldText(cells, first, width), false).c_str(), nullptr, 10));
}

float FloatField(const ConfigurationCells& cells, int first, int width)
{
    return std::strtof(NumberPart(FieldText(cells, first, width), true).c_str(), nullptr);
}

} // namespace

std::string ConfigurationLine::Format(const SimulatorConfiguration& c)
{
    static constexpr const char* Pattern
        = "Quarel %3d %3d %5d %5d %5d %5d %5d %5d %5d %5d %6.f %6.f %6.f %6.f "
          "%6d %6d %6d %6d %6d %6d %6d %6d %3d";
    const auto print = [&](char* out, std::size_t size) {
        return std::snprintf(out, size, Pattern, c.CpuType, c.CpuAddress, c.ModuleSlots[0], c.ModuleSlots[1],
            c.ModuleSlots[2], c.ModuleSlots[3], c.ModuleSlots[4], c.ModuleSlots[5], c.ModuleSlots[6],
            c.ModuleSlots[7], static_cast<double>(c.ModuleInputRanges[0]),
            static_cast<double>(c.ModuleInputRanges[1]), static_cast<double>(c.ModuleInputRanges[2]),
            static_cast<double>(c.ModuleInputRanges[3]), c.Em235OutputRanges[0], c.Em235OutputRanges[1],
            c.Em235OutputRanges[2], c.Em235OutputRanges[3], c.Em232OutputRanges[0], c.Em232OutputRanges[1],
            c.Em232OutputRanges[2], c.Em232OutputRanges[3], c.SimulationSpeed);
    };
    // A first call with no buffer only measures; a result of 0 or less gives an empty line.
    const int length = print(nullptr, 0);
    if (length <= 0)
        return {};
    // One more byte for the NUL snprintf ends with, dropped again by the resize.
    std::string line(static_cast<std::size_t>(length) + 1, '\0');
    print(line.data(), line.size());
    line.resize(static_cast<std::size_t>(length));
    return line;
}

SimulatorConfiguration ConfigurationLine::Parse(const ConfigurationCells& cells)
{
    SimulatorConfiguration c;
    // "Quarel " fills columns 0-6, so the CPU sits at 7-9, its address at 11-13, slot k at 15+6k
    // (slot 2 at 27-31), input range k at 63+7k, the two output range sets at 91+7k and 119+7k,
    // and the speed at 147-149: 150 characters when every value fits its width.
    c.CpuType = IntField(cells, 7, 3);
    c.CpuAddress = IntField(cells, 11, 3);
    for (int k = 0; k < 8; ++k)
        c.ModuleSlots[static_cast<std::size_t>(k)] = IntField(cells, 15 + 6 * k, 5);
    for (int k = 0; k < 4; ++k) {
        c.ModuleInputRanges[static_cast<std::size_t>(k)] = FloatField(cells, 63 + 7 * k, 6);
        c.Em235OutputRanges[static_cast<std::size_t>(k)] = IntField(cells, 91 + 7 * k, 6);
        c.Em232OutputRanges[static_cast<std::size_t>(k)] = IntField(cells, 119 + 7 * k, 6);
    }
    c.SimulationSpeed = IntField(cells, 147, 3);
    return c;
}

bool ConfigurationLine::HasHeader(const ConfigurationCells& cells)
{
    for (std::size_t k = 0; k < HeaderWord.size(); ++k)
        if (cells[k] != static_cast<unsigned char>(HeaderWord[k]))
            return false;
    return true;
}

} // namespace quarel::files
