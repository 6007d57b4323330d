#pragma once
// The scene file (*.sim): one line of text, the header "Morvane*%3d*%3d" (background colour,
// speed), one record per live element in slot order
//
//     *id*type#name*x1*y1*x2*y2*c1300*...*c2500*c2600#c2800#c2900#c3000*c3100*c3200*
//
// so that two records meet as "**", and the terminator "$$$". Integers are written as "%d".
// The codec works on text only; reading files and loading pictures is the caller's.
//
// Texts may not contain the delimiters "*", "#" and "$": the dialogs refuse them
// (IsSceneText), and the writer leaves them out of any text that still holds one, so every file
// it writes reads back. The reader is bounded by its text and at most 100 records are read;
// when more follow, the first 100 are kept. A text that ends before its terminator was cut
// short: the records read whole before the cut are kept and the cut one is dropped.

#include "morvane/scene/ElementTable.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace morvane::scene {

struct SceneRecord {
    int Type = 0;
    std::string Name;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::array<int, 14> Parameters {}; // columns 1300 to 2600
    std::string ParamText;
    std::string FileText;
    std::string FileText2;
    int Aux5 = 0;
    int Counter = 0;
    bool operator==(const SceneRecord&) const = default;
};

struct SceneText {
    int BackgroundColour = 0;
    int SceneSpeed = 0;
    std::vector<SceneRecord> Records;
};

class SceneFile {
public:
    static constexpr std::string_view HeaderWord = "Morvane";
    static constexpr int MaximumRecords = ElementTable::SlotCount;

    // The whole file text for the live slots of the table.
    static std::string Write(const ElementTable& table, int backgroundColour, int sceneSpeed);

    // The header "Morvane*%3d*%3d" takes exactly this many characters.
    static constexpr std::size_t HeaderLength = 15;

    enum class ReadResult {
        Read,
        // The text ends before its terminator: the header and the whole records before the cut.
        Incomplete,
        // More than MaximumRecords records: the header and the first MaximumRecords.
        TooManyRecords,
        // The text ends inside the header: nothing of the scene is known.
        CutInHeader,
        // The first seven characters are not the header word.
        NotASceneFile,
    };
    static ReadResult Read(std::string_view text, SceneText& scene);

    // Whether a typed text may go into a scene: none of "*", "#", "$".
    static bool IsSceneText(std::string_view text);

    // Column 2800 given to a kind-19 record read without one: ".%3d.000.000.0.000.0.0" of its
    // column 2600.
    static std::string DefaultActuatorParams(int speed);

    // A leading decimal integer as the reader takes it: blanks skipped, an optional sign, the
    // digits up to the first other character; no digit gives 0, and values beyond int saturate.
    static int LeadingInteger(std::string_view text);
};

} // namespace morvane::scene
