#include "morvane/dialogs/EndAddress.h"

#include <algorithm>
#include <climits>

namespace morvane::dialogs {

EndAddress LastBitOf(int byte, int bit, int count)
{
    // Typed numbers may be anything: counted wide, so that nothing wraps.
    const long long last = static_cast<long long>(byte) * 8 + bit + count - 1;
    if (last < 0)
        return {};
    return { static_cast<int>(std::min<long long>(last / 8, INT_MAX)), static_cast<int>(last % 8) };
}

} // namespace morvane::dialogs
