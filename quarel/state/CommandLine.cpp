#include "quarel/state/CommandLine.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace quarel::state {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

constexpr std::array<std::string_view, 9> SwitchWords { "p", "pt", "dde", "automation", "embedding",
    "register", "regserver", "unregister", "unregserver" };

} // namespace

bool CommandLine::PrintsToPdf() const
{
    return What == Command::PrintTo && Printer.size() > 4
        && Lower(Printer.substr(Printer.size() - 4)) == ".pdf";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args)
{
    CommandLine line;
    int parameters = 0;
    for (const std::string& arg : args) {
        const std::string flag = arg.size() > 1 ? Lower(arg.substr(1)) : std::string();
        // A "/" starts a switch only when a switch's word follows: here it also starts paths.
        const bool isSwitch = arg.size() > 1
            && (arg[0] == '-'
                || (arg[0] == '/'
                    && std::find(SwitchWords.begin(), SwitchWords.end(), flag) != SwitchWords.end()));
        if (isSwitch) {
            if (flag == "p")
                line.What = Command::Print;
            else if (flag == "pt")
                line.What = Command::PrintTo;
            continue; // other switches mean nothing to this program
        }
        // The first parameter is the file, then (after /pt) the printer, its driver and port.
        if (parameters == 0) {
            line.File = arg;
            if (line.What == Command::New)
                line.What = Command::Open;
        } else if (parameters == 1 && line.What == Command::PrintTo) {
            line.Printer = arg;
        }
        ++parameters;
    }
    return line;
}

} // namespace quarel::state
