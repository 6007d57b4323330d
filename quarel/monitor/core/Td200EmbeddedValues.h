#pragma once
// Numbers embedded in TD 200 messages. A message byte below 32 starts a field:
//
//   i     notation: bit 0 asks for acknowledgement, bit 1 acknowledged, bit 2 edited,
//         bit 4 editable (INT and WORD)
//   i+1   format: bits 4-6 type (0 none, 1 INT, 2 DINT, 3 WORD, 4 DWORD, 5 REAL, 6-7 not
//         shown), bits 0-2 decimals
//   i+2.. the value, most significant byte first: 2 bytes for INT and WORD, 4 for the others
//
// The value is formatted right-aligned so that its last character lands on the field's last
// byte; the caller shows blanks for the field's bytes and lays the characters over them.

#include "quarel/monitor/core/Td200Context.h"

#include <functional>

namespace quarel::monitor {

class Td200EmbeddedValues {
public:
    // Looks at the message byte at V `index`, place `position` of its message: for a field,
    // formats the value into OverlayBuffer (running the editing of an editable INT or WORD) and
    // returns how many bytes after this one belong to it (1, 3 or 5; 0 for types 6 and 7).
    // Returns 0 for an ordinary character. Sets EmbeddedValueFound and AckRequired.
    static int FormatEmbeddedValue(Td200Context& context, int index, int position);

    // Lays the non-blank characters of OverlayBuffer over LineBuffer as OverlayFirstLine,
    // OverlaySecondLine and LongMessages say.
    static void OverlayEmbeddedValues(Td200Context& context);

    // Appends one message line of `length` codes (20 or 40) from V `start` to LineBuffer, with
    // its embedded values laid over it. A field's blanks and digits stay inside the line.
    // `onValue` runs after each field found, with the V address of its notation byte. A start
    // below 0 (no message) appends blanks.
    static void AppendMessage(Td200Context& context, int start, int length, int overlayFirst,
        int overlaySecond, const std::function<void(int index)>& onValue = {});

    // The text of a field's value (before placement), for the type and decimals.
    static std::string ValueText(int type, int decimals, std::uint32_t raw, int shown);
    // The width the text is placed in.
    static int FieldWidth(int type, int decimals);
};

} // namespace quarel::monitor
