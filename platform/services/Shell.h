#pragma once
// Opening a web page in the user's browser (the about boxes' web buttons).

#include <string_view>

namespace platform {

// Hands an http or https address with a host to the desktop's browser; anything else (a
// file, a script, a mail address, a malformed address) is refused. Whether a browser then
// shows the page is not known here; a machine without one reports nothing.
bool OpenWebPage(std::string_view url);

} // namespace platform
