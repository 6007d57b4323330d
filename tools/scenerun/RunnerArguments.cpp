#include "tools/scenerun/RunnerArguments.h"

#include "morvane/scene/ElementColumn.h"
#include "tools/scenerun/SceneRunner.h"

#include <string_view>

namespace scenerun {

namespace {

// Digits only, at most nine of them.
std::optional<int> Unsigned(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A decimal integer with an optional sign.
std::optional<long long> Signed(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<long long> TickOf(std::string_view text)
{
    const auto tick = Unsigned(text);
    if (!tick || *tick < 1)
        return std::nullopt;
    return *tick;
}

// "<a>.<b>" after a prefix.
bool Pair(std::string_view text, std::string_view prefix, int& a, int& b)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    text.remove_prefix(prefix.size());
    const std::size_t dot = text.find('.');
    if (dot == std::string_view::npos)
        return false;
    const auto first = Unsigned(text.substr(0, dot));
    const auto second = Unsigned(text.substr(dot + 1));
    if (!first || !second)
        return false;
    a = *first;
    b = *second;
    return true;
}

// "<n>" after a prefix.
bool Single(std::string_view text, std::string_view prefix, int& n)
{
    if (text.substr(0, prefix.size()) != prefix)
        return false;
    const auto value = Unsigned(text.substr(prefix.size()));
    if (!value)
        return false;
    n = *value;
    return true;
}

bool AnalogAddress(int n)
{
    return n >= 0 && n <= 86 && n % 2 == 0;
}

std::optional<MouseItem> ParseMouse(const std::string& text, bool press)
{
    const std::size_t comma = text.find(',');
    const std::size_t at = text.rfind('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma)
        return std::nullopt;
    const auto x = Signed(std::string_view(text).substr(0, comma));
    const auto y = Signed(std::string_view(text).substr(comma + 1, at - comma - 1));
    const auto tick = TickOf(std::string_view(text).substr(at + 1));
    if (!x || !y || !tick || *x < -100000 || *x > 100000 || *y < -100000 || *y > 100000)
        return std::nullopt;
    return MouseItem { press, static_cast<int>(*x), static_cast<int>(*y), *tick };
}

} // namespace

std::optional<long long> ParseTicks(const std::string& text)
{
    return TickOf(text);
}

std::optional<SetItem> ParseSet(const std::string& text)
{
    const std::size_t equals = text.find('=');
    const std::size_t at = text.rfind('@');
    if (equals == std::string::npos || at == std::string::npos || at < equals)
        return std::nullopt;
    const std::string_view operand = std::string_view(text).substr(0, equals);
    const auto value = Signed(std::string_view(text).substr(equals + 1, at - equals - 1));
    const auto tick = TickOf(std::string_view(text).substr(at + 1));
    if (!value || !tick)
        return std::nullopt;
    SetItem set;
    set.Tick = *tick;
    int a = 0;
    int b = 0;
    if (Single(operand, "QB", a)) {
        if (a > 7 || *value < 0 || *value > 255)
            return std::nullopt;
        set.What = SetItem::Target::OutputByte;
        set.Index = a;
        set.Value = static_cast<int>(*value);
    } else if (Single(operand, "AQW", a)) {
        if (!AnalogAddress(a) || *value < -32768 || *value > 65535)
            return std::nullopt;
        set.What = SetItem::Target::AnalogOutput;
        set.Index = a;
        set.Value = static_cast<int>(*value & 0xFFFF);
    } else if (Pair(operand, "Q", a, b)) {
        if (a > 7 || b > 7 || (*value != 0 && *value != 1))
            return std::nullopt;
        set.What = SetItem::Target::OutputBit;
        set.Index = a;
        set.Bit = b;
        set.Value = static_cast<int>(*value);
    } else {
        return std::nullopt;
    }
    return set;
}

std::optional<PrintItem> ParsePrint(const std::string& text)
{
    PrintItem item;
    item.Text = text;
    int a = 0;
    int b = 0;
    using T = PrintItem::Target;
    if (Single(text, "IB", a)) {
        if (a > 7)
            return std::nullopt;
        item.What = T::InputByte;
    } else if (Single(text, "AIW", a)) {
        if (!AnalogAddress(a))
            return std::nullopt;
        item.What = T::AnalogInput;
    } else if (Single(text, "QB", a)) {
        if (a > 7)
            return std::nullopt;
        item.What = T::OutputByte;
    } else if (Single(text, "AQW", a)) {
        if (!AnalogAddress(a))
            return std::nullopt;
        item.What = T::AnalogOutput;
    } else if (Pair(text, "I", a, b)) {
        if (a > 127 || b > 7)
            return std::nullopt;
        item.What = T::InputBit;
    } else if (Pair(text, "Q", a, b)) {
        if (a > 7 || b > 7)
            return std::nullopt;
        item.What = T::OutputBit;
    } else if (Pair(text, "E", a, b)) {
        if (a > 99 || !morvane::scene::ColumnFromLabel(b))
            return std::nullopt;
        item.What = T::Element;
    } else if (text.size() > 1 && text[0] == 'W') {
        static constexpr std::string_view Fields[] = { "kind", "x1", "y1", "x2", "y2", "held" };
        const std::size_t dot = text.find('.');
        const auto index
            = dot == std::string::npos ? std::nullopt : Unsigned(std::string_view(text).substr(1, dot - 1));
        if (!index || *index > 99)
            return std::nullopt;
        a = *index;
        b = -1;
        for (int f = 0; f < 6; ++f)
            if (std::string_view(text).substr(dot + 1) == Fields[f])
                b = f;
        if (b < 0)
            return std::nullopt;
        item.What = T::Workpiece;
    } else {
        return std::nullopt;
    }
    item.Index = a;
    item.Sub = b;
    return item;
}

std::optional<RunArguments> ParseArguments(const std::vector<std::string>& args, std::string& error)
{
    RunArguments run;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--each") {
            run.Each = true;
            continue;
        }
        if (arg == "--ticks" || arg == "--set" || arg == "--press" || arg == "--release"
            || arg == "--print") {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return std::nullopt;
            }
            const std::string& value = args[++i];
            if (arg == "--ticks") {
                const auto n = TickOf(value);
                if (!n) {
                    error = "bad number of ticks " + value;
                    return std::nullopt;
                }
                run.Ticks = *n;
            } else if (arg == "--set") {
                const auto set = ParseSet(value);
                if (!set) {
                    error = "bad --set " + value + " (Q<b>.<i>, QB<b> or AQW<n> = VALUE @ TICK)";
                    return std::nullopt;
                }
                run.Sets.push_back(*set);
            } else if (arg == "--press" || arg == "--release") {
                const auto mouse = ParseMouse(value, arg == "--press");
                if (!mouse) {
                    error = "bad " + arg + " " + value + " (X,Y@TICK)";
                    return std::nullopt;
                }
                run.Mouse.push_back(*mouse);
            } else {
                const auto print = ParsePrint(value);
                if (!print) {
                    error = "unknown item " + value;
                    return std::nullopt;
                }
                run.Prints.push_back(*print);
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (haveFile) {
            error = "more than one scene file";
            return std::nullopt;
        }
        run.File = arg;
        haveFile = true;
    }
    if (!haveFile) {
        error = "no scene file";
        return std::nullopt;
    }
    return run;
}

void Apply(SceneRunner& runner, const SetItem& set)
{
    switch (set.What) {
    case SetItem::Target::OutputByte:
        runner.SetOutputByte(set.Index, set.Value);
        break;
    case SetItem::Target::OutputBit: {
        const int mask = 1 << set.Bit;
        const int byte = runner.OutputByte(set.Index);
        runner.SetOutputByte(set.Index, set.Value ? (byte | mask) : (byte & ~mask));
        break;
    }
    case SetItem::Target::AnalogOutput:
        runner.SetAnalogOutput(set.Index, set.Value);
        break;
    }
}

std::string ValueOf(const SceneRunner& runner, const PrintItem& item)
{
    const morvane::scene::MorvaneState& state = runner.State();
    const morvane::scene::PlantIo& io = state.Io;
    using T = PrintItem::Target;
    switch (item.What) {
    case T::InputBit:
        return std::to_string(io.InputBitImage.Get(item.Index, item.Sub));
    case T::InputByte:
        return std::to_string(io.InputBitImage.Pack(item.Index));
    case T::AnalogInput: {
        const int word = io.AnalogInputWords.Get(item.Index) & 0xFFFF;
        return std::to_string(word >= 32768 ? word - 65536 : word);
    }
    case T::OutputBit:
        return std::to_string(io.OutputBitImage.Get(item.Index, item.Sub));
    case T::OutputByte:
        return std::to_string(io.OutputByteImage.Get(item.Index));
    case T::AnalogOutput:
        return std::to_string(io.AnalogOutputWords.Get(item.Index));
    case T::Element: {
        const auto column = morvane::scene::ColumnFromLabel(item.Sub);
        if (!column)
            return {};
        if (morvane::scene::IsTextColumn(*column))
            return state.Elements.GetText(*column, item.Index);
        return std::to_string(state.Elements.Get(*column, item.Index));
    }
    case T::Workpiece: {
        const morvane::scene::WorkpieceTable& w = state.Workpieces;
        switch (item.Sub) {
        case 0:
            return std::to_string(w.IsPresent(item.Index) ? w.WpKind.Get(item.Index)
                                                          : morvane::scene::WorkpieceTable::EmptyKind);
        case 1:
            return std::to_string(w.WpX1.Get(item.Index));
        case 2:
            return std::to_string(w.WpY1.Get(item.Index));
        case 3:
            return std::to_string(w.WpX2.Get(item.Index));
        case 4:
            return std::to_string(w.WpY2.Get(item.Index));
        default:
            return std::to_string(w.WpHeld.Get(item.Index));
        }
    }
    }
    return {};
}

} // namespace scenerun
