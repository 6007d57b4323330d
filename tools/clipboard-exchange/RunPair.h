#pragma once
// Runs the clipboard-exchange tool's "pair" or "clicks" mode and collects its key=value lines;
// "exit" holds the tool's wait status. Needs CLIPBOARD_EXCHANGE_TOOL, the tool's path.

#include <cstdio>
#include <map>
#include <string>

namespace clipboardexchange {

using Figures = std::map<std::string, std::string>;

// The tool's `mode` ("pair" or "clicks") with these arguments.
inline Figures RunTool(const std::string& mode, const std::string& arguments)
{
    Figures figures;
    const std::string command = std::string(CLIPBOARD_EXCHANGE_TOOL) + " " + mode + " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return figures;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            figures[text.substr(0, equals)] = text.substr(equals + 1);
    }
    figures["exit"] = std::to_string(pclose(pipe));
    return figures;
}

inline Figures RunPair(const std::string& arguments)
{
    return RunTool("pair", arguments);
}

} // namespace clipboardexchange
