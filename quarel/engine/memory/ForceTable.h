#pragma once
// Forced states and values kept by the status table and the TD 200 window. The engine
// applies them in ReadInputs and WriteOutputs and nowhere else.
//
// Beside each table the table keeps what is forced in it (the forced entries of each area in
// ascending order, and how many bits are forced), so the scans, which apply the forces after
// every scan, walk only those and nothing when nothing is forced.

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
    void SetInputBit(int byte, int bit, int state) { SetBit(input_, inputBitsForced_, byte, bit, state); }
    void SetOutputBit(int byte, int bit, int state) { SetBit(output_, outputBitsForced_, byte, bit, state); }
    // Whether any input or output bit holds a forced state.
    bool AnyInputBitForced() const { return inputBitsForced_ > 0; }
    bool AnyOutputBitForced() const { return outputBitsForced_ > 0; }

    static int Size(ForcedArea area);
    ForcedValue Get(ForcedArea area, int index) const
    {
        const auto& v = values_[static_cast<int>(area)];
        return index >= 0 && index < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(index)]
                                                                : ForcedValue {};
    }
    void Set(ForcedArea area, int index, ForcedValue value);
    // The indices whose entry is forced, ascending.
    const std::vector<int>& Forced(ForcedArea area) const { return forced_[static_cast<int>(area)]; }

    // Every bit state to not forced.
    void ClearBits();
    // Every bit state and every entry to not forced.
    void Clear();

private:
    using BitStates = std::array<std::array<int, 8>, 16>;
    static bool BitHolds(int byte, int bit) { return byte >= 0 && byte < 16 && bit >= 0 && bit < 8; }
    static void SetBit(BitStates& states, int& count, int byte, int bit, int state);

    BitStates input_ {};
    BitStates output_ {};
    int inputBitsForced_ = 0;
    int outputBitsForced_ = 0;
    std::array<std::vector<ForcedValue>, 8> values_;
    std::array<std::vector<int>, 8> forced_;
};

} // namespace quarel::engine
