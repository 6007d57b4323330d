#pragma once
// The range codes the analog range dialogs offer, in the order of their radio buttons: inputs
// by full scale in mV (20 for 0-20 mA, negative for bipolar), outputs 10 (voltage) or 20
// (0-20 mA). A dialog opens on the radio whose code equals the value it is given exactly.

#include <array>

namespace quarel::state {

class RangeCodes {
public:
    static constexpr std::array<float, 3> Em231Inputs { 5000.0f, 20.0f, 10000.0f };
    static constexpr std::array<float, 16> Em235Inputs { 50.0f, 100.0f, 500.0f, 1000.0f, 5000.0f, 20.0f,
        10000.0f, -25.0f, -50.0f, -100.0f, -250.0f, -500.0f, -1000.0f, -2500.0f, -5000.0f, -10000.0f };
    static constexpr std::array<int, 2> ModuleOutputs { 10, 20 }; // EM232 and EM235: ± 10 V, 0 to 20 mA
    static constexpr std::array<float, 2> XpOutputs { 20.0f, 10.0f }; // 0 to 20 mA, 0 to 10 V

    // The index of the code equal to `value`; `fallback` when none is.
    template <typename T, std::size_t N>
    static int IndexOf(const std::array<T, N>& codes, T value, int fallback)
    {
        for (std::size_t k = 0; k < N; ++k)
            if (codes[k] == value)
                return static_cast<int>(k);
        return fallback;
    }
};

} // namespace quarel::state
