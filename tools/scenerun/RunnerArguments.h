#pragma once
// scenerun's command line: what to set, press, release and print at which tick.

#include <optional>
#include <string>
#include <vector>

namespace scenerun {

class SceneRunner;

struct SetItem {
    enum class Target { OutputBit, OutputByte, AnalogOutput };
    Target What = Target::OutputByte;
    int Index = 0; // the byte, or the word's byte address
    int Bit = 0;
    int Value = 0;
    long long Tick = 1;
};

struct MouseItem {
    bool Press = true;
    int X = 0;
    int Y = 0;
    long long Tick = 1;
};

struct PrintItem {
    enum class Target {
        InputBit,
        InputByte,
        AnalogInput,
        OutputBit,
        OutputByte,
        AnalogOutput,
        Element,
        Workpiece
    };
    std::string Text; // as given, printed before the value
    Target What = Target::InputBit;
    int Index = 0;
    int Sub = 0; // a bit, a column label, or a workpiece field (0 kind, 1-4 x1 y1 x2 y2, 5 held)
};

struct RunArguments {
    long long Ticks = 1;
    std::vector<SetItem> Sets;
    std::vector<MouseItem> Mouse; // presses and releases in command-line order
    std::vector<PrintItem> Prints;
    bool Each = false;
    std::string File;
};

// The arguments after the program's name; nothing, with the reason in `error`, for an option or
// a value outside the contract.
std::optional<RunArguments> ParseArguments(const std::vector<std::string>& args, std::string& error);

std::optional<SetItem> ParseSet(const std::string& text);
// A tick number or count: digits only, 1 or more.
std::optional<long long> ParseTicks(const std::string& text);
std::optional<PrintItem> ParsePrint(const std::string& text);

// Applies a set to what the PLC side sends.
void Apply(SceneRunner& runner, const SetItem& set);
// The value of a print item as it stands, without the item's text.
std::string ValueOf(const SceneRunner& runner, const PrintItem& item);

} // namespace scenerun
