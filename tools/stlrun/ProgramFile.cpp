#include "tools/stlrun/ProgramFile.h"

#include "base/TextLines.h"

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
            // Read as Quarel's file reader reads it: a blank opening a row goes, a TAB takes the
            // next character with it, and one left alone at the end takes the line end, so that
            // the line runs on into the next one with an LF between. Such a line alone is no row.
            bool ranOn = false;
            for (std::size_t k = 0; k < line.size(); ++k) {
                if (line[k] == '\t') {
                    if (k + 1 < line.size())
                        ++k;
                    else
                        ranOn = lines.Ended();
                } else if (!runOn.empty()) {
                    runOn += line[k];
                }
            }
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
