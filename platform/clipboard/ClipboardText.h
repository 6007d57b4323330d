#pragma once
// Clipboard text leaves in UTF-8; X11's STRING target wants ISO 8859-1.

#include <string>
#include <string_view>

namespace platform {

// ISO 8859-1 for X11's STRING target: characters beyond it become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

} // namespace platform
