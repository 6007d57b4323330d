#pragma once
// Forced states and values kept by the status table and the TD 200 window. The engine
// applies them in ReadInputs and WriteOutputs and nowhere else.

#include <array>
#include <vector>

namespace quarel::engine {

enum class ForcedArea { IB, QB, MB, VB, Timer, Counter, AIW, AQW };

struct ForcedValue {
    int Forced = 0; // 1 = forced
    int Value = 0;
};

class ForceTable {
public:
    // Force states of I and Q bits.
    static constexpr int NotForced = 0;
    static constexpr int ForcedOn = 1;
    static constexpr int ForcedOff = 2;

    ForceTable();

    int InputBit(int byte, int bit) const { return BitHolds(byte, bit) ? input_[byte][bit] : NotForced; }
    int OutputBit(int byte, int bit) const { return BitHolds(byte, bit) ? output_[byte][bit] : NotForced; }
    void SetInputBit(int byte, int bit, int state)
    {
        if (BitHolds(byte, bit))
            input_[byte][bit] = state;
    }
    void SetOutputBit(int byte, int bit, int state)
    {
        if (BitHolds(byte, bit))
            output_[byte][bit] = state;
    }

    static int Size(ForcedArea area);
    ForcedValue Get(ForcedArea area, int index) const
    {
        const auto& v = values_[static_cast<int>(area)];
        return index >= 0 && index < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(index)]
                                                                : ForcedValue {};
    }
    void Set(ForcedArea area, int index, ForcedValue value);

private:
    static bool BitHolds(int byte, int bit) { return byte >= 0 && byte < 16 && bit >= 0 && bit < 8; }

    std::array<std::array<int, 8>, 16> input_ {};
    std::array<std::array<int, 8>, 16> output_ {};
    std::array<std::vector<ForcedValue>, 8> values_;
};

} // namespace quarel::engine
