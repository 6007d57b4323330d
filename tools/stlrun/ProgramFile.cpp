#include "tools/stlrun/ProgramFile.h"

#include "base/TextLines.h"
#include "quarel/files/AwlReader.h"

#include <fstream>
#include <sstream>

namespace stlrun {

namespace {

// The text into the next row; false, with cut set, when only the end row is left.
bool Store(quarel::engine::ProgramText& program, int& row, std::string_view text, bool& cut)
{
    if (row == quarel::engine::ProgramText::RowCount - 1) {
        cut = true;
        return false;
    }
    program.SetLine(row++, text);
    return true;
}

} // namespace

bool ProgramFile::Load(const std::string& path, quarel::engine::ProgramText& program, bool& cut)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad())
        return false;
    const std::string text = contents.str();

    program.Clear();
    cut = false;
    int row = 0;
    base::TextLines lines(text);
    std::string_view line;
    // What lines of blanks and TABs alone leave for the next row: an LF where one ran on into it.
    std::string runOn;
    while (lines.Next(line)) {
        std::string stored;
        if (line.find_first_not_of(" \t") == std::string_view::npos) {
            // Read as Quarel's file reader reads it: a blank opening a row goes, and the TABs
            // take what follows them, the line end too. Such a line alone is no row.
            const bool ranOn = quarel::files::AwlReader::ReadFileLine(line, lines.Ended(), [&runOn](char c) {
                if (!runOn.empty())
                    runOn += c;
                return true;
            });
            if (ranOn) {
                runOn += '\n';
                continue;
            }
            if (runOn.empty())
                continue;
            stored = std::move(runOn);
        } else {
            stored = runOn + std::string(line);
        }
        runOn.clear();
        if (!Store(program, row, stored, cut))
            break;
    }
    // The last line ran on into no line: the LF it took along goes.
    if (!runOn.empty()) {
        runOn.pop_back();
        if (!runOn.empty())
            Store(program, row, runOn, cut);
    }
    program.SetLine(row, "***");
    return true;
}

} // namespace stlrun
