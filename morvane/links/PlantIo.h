#pragma once
// The plant's I/O image as the PLC links see it. The view packs its input bits into
// InputBytes before the links run and unpacks OutputBytes into its output bits after them;
// the analog words are kept by PLC byte address, one int per word at its even address, so
// AIW64 is AnalogInputWords[64]. Reads outside an array give 0 and writes outside are
// dropped, because the addresses come from settings and scene files.

#include <array>
#include <cstddef>

namespace morvane::links {

inline constexpr int PlantIoByteCount = 16; // IB0..IB15, QB0..QB15
inline constexpr int AnalogWordBytes = 88; // byte addresses 0..87 (IW70 and QW86 included)

struct PlantIo {
    std::array<int, PlantIoByteCount> InputBytes {};
    std::array<int, PlantIoByteCount> OutputBytes {};
    std::array<int, AnalogWordBytes> AnalogInputWords {};
    std::array<int, AnalogWordBytes> AnalogOutputWords {};

    int InputByte(int n) const { return Get(InputBytes, n); }
    int OutputByte(int n) const { return Get(OutputBytes, n); }
    int AnalogInput(int address) const { return Get(AnalogInputWords, address); }
    int AnalogOutput(int address) const { return Get(AnalogOutputWords, address); }
    void SetOutputByte(int n, int value) { Set(OutputBytes, n, value); }
    void SetAnalogOutput(int address, int value) { Set(AnalogOutputWords, address, value); }

private:
    template <std::size_t N> static int Get(const std::array<int, N>& a, int i)
    {
        return i >= 0 && i < static_cast<int>(N) ? a[static_cast<std::size_t>(i)] : 0;
    }
    template <std::size_t N> static void Set(std::array<int, N>& a, int i, int value)
    {
        if (i >= 0 && i < static_cast<int>(N)) {
            a[static_cast<std::size_t>(i)] = value;
        }
    }
};

} // namespace morvane::links
