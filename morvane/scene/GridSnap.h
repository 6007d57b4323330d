#pragma once
// The 10-pixel grid of the edit mouse. The test subtracts the quotient, not ten times the
// quotient, so every value from 5 upward lands on the middle of its cell (5 and 9 give 5, 10 and
// 19 give 15) and 0 to 4 land on -5.

namespace morvane::scene {

constexpr int GridSnap(int v)
{
    const long long q = v / 10;
    const long long snapped = static_cast<long long>(v) - q >= 5 ? 10 * q + 5 : 10 * q - 5;
    return static_cast<int>(snapped);
}

} // namespace morvane::scene
