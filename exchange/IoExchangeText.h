#pragma once
// The I/O text both programs put on the clipboard: "E/S", 8 input bytes, 16 analog input
// words, 8 output bytes, 16 analog output words, and in Morvane's text a RUN/STOP digit.
// Every field has a fixed column, so each side reads the other's fields by position.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace exchange {

inline constexpr int IoByteCount = 8;
inline constexpr int IoWordCount = 16; // words at even byte addresses 0..30
inline constexpr int QuarelTextLength = 259;
inline constexpr int MorvaneTextLength = 261;
inline constexpr int RunDigitColumn = 260;
inline constexpr int MaxPeerTextLength = 271; // the rest of a longer text is never looked at
inline constexpr std::string_view Tag = "E/S";

// Columns of the first character of each field's value (the blank before it is one less).
// clang-format off
constexpr int InputByteColumn(int i) { return 4 + 4 * i; }
constexpr int AnalogInputColumn(int k) { return 36 + 6 * k; }
constexpr int OutputByteColumn(int i) { return 132 + 4 * i; }
constexpr int AnalogOutputColumn(int k) { return 164 + 6 * k; }
// clang-format on

struct IoImage {
    std::array<int, IoByteCount> InputBytes {};
    std::array<int, IoWordCount> AnalogInputs {}; // AIW0, AIW2, ... AIW30
    std::array<int, IoByteCount> OutputBytes {};
    std::array<int, IoWordCount> AnalogOutputs {}; // AQW0, AQW2, ... AQW30
};

// Quarel's text, 259 characters. A value that does not fit its field is written as its
// low 8 (byte) or 16 (word) bits, so the columns never move.
std::string WriteQuarelText(const IoImage& image);

// Morvane's text, 261 characters: Quarel's layout, a blank and the RUN digit (1 in RUN).
std::string WriteMorvaneText(const IoImage& image, bool run);

// What Quarel takes from Morvane's text.
struct MorvaneFields {
    std::array<int, IoByteCount> InputBytes {}; // masked to 0..255
    std::array<int, IoWordCount> AnalogInputs {};
    std::optional<bool> RunRequest; // column 260: '1' RUN, '0' STOP, else none
};

// What Morvane takes from Quarel's text (values as written, no range checks).
struct QuarelFields {
    std::array<int, IoByteCount> OutputBytes {};
    std::array<int, IoWordCount> AnalogOutputs {};
    // Quarel writes its text right after reading Morvane's, with the input bytes it took from
    // it (masked to 0..255): what it has seen of the plant. None in a text with the RUN digit,
    // which is Morvane's own.
    std::optional<std::array<int, IoByteCount>> InputsRead;
};

// Both readers return nothing for a text that does not begin with "E/S". Fields past the
// end of a short text read 0; at most the first 271 characters are used.
std::optional<MorvaneFields> ReadMorvaneText(std::string_view peerText);
std::optional<QuarelFields> ReadQuarelText(std::string_view peerText);

// A field read as the C library's atoi reads it: leading blanks, an optional sign, digits
// up to the first other character, 0 when there are none. Characters past the end of the
// text are absent.
int ReadField(std::string_view text, int column, int width);

} // namespace exchange
