/*
 * Both exchange steps report success without reading or writing anything.
 */
#include "quarel/engine/ClipboardExchange.h"

namespace quarel::engine {

bool ClipboardExchange::Export()
{
    return true;
}

bool ClipboardExchange::Exchange()
{
    return true;
}

} // namespace quarel::engine
