#include "platform/clipboard/ClipboardLocal.h"

namespace platform {

bool ClipboardLocal::Empty()
{
    Text_.reset();
    return true;
}

bool ClipboardLocal::EmptyOwnText(std::string_view text)
{
    if (Text_ != text)
        return false;
    Text_.reset();
    return true;
}

bool ClipboardLocal::WriteText(std::string_view text)
{
    Text_ = std::string(text);
    return true;
}

} // namespace platform
