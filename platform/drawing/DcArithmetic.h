#pragma once
// Integer arithmetic the drawing code shares: coordinates are widened so that no sum or product
// of two ints can overflow.

namespace platform::internal {

using I64 = long long;

// floor(a / b) for b > 0.
inline I64 FloorDiv(__int128 a, __int128 b)
{
    __int128 q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return static_cast<I64>(q);
}

} // namespace platform::internal
