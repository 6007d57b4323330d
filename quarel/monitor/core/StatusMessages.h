#pragma once
// What the row evaluation asks of the status table's window: its two stop boxes and its status
// line. Tests answer them with a fake.

#include <string>

namespace quarel::monitor {

inline constexpr const char* StatusBoxCaption = "Stat table";
inline constexpr const char* InvalidAddressMessage
    = "It has included a non valid symbol. It can be that the area by heart is not valid or that the "
      "format doesn't exist";
inline constexpr const char* WriteRefusedMessage = "Impossible to write one or more values";
// The status line when nothing is going on: 26 blanks.
inline constexpr const char* StatusLineBlank = "                          ";
inline constexpr const char* StatusLineMonitoring = "Processing state table";

class StatusMessages {
public:
    // A blocking box with the caption "Stat table", the stop icon and OK. Window timers keep
    // running while it is open.
    virtual void ShowStopBox(const std::string& text) = 0;
    // The window's status line (static text 1029).
    virtual void SetStatusLine(const std::string& text) = 0;

protected:
    ~StatusMessages() = default;
};

} // namespace quarel::monitor
