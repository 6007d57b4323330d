#pragma once
// Text that comes in from outside the program (another application's clipboard) is kept
// when it is valid UTF-8; otherwise it was written in the program's Windows code page.

#include <string>
#include <string_view>

namespace platform {

enum class ClipboardCodePage {
    Windows1252, // Quarel
    Windows1250, // Morvane
};

bool IsValidUtf8(std::string_view bytes);

// Valid UTF-8 comes back unchanged; anything else is decoded byte by byte from the code
// page. Bytes the code page leaves undefined become the control character of that value.
std::string ClipboardBytesToUtf8(std::string_view bytes, ClipboardCodePage codePage);

// ISO 8859-1 for X11's STRING target: characters beyond it become '?'.
std::string Utf8ToLatin1(std::string_view utf8);

} // namespace platform
