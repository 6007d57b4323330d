#include "tools/stlrun/ProgramFile.h"

#include "base/TextLines.h"

#include <fstream>
#include <sstream>

namespace stlrun {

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
    const int lastProgramRow = quarel::engine::ProgramText::RowCount - 1; // the end row needs one
    base::TextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        // Lines of blanks alone go, as the file readers drop them.
        if (line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        if (row == lastProgramRow) {
            cut = true;
            break;
        }
        program.SetLine(row++, line);
    }
    program.SetLine(row, "***");
    return true;
}

} // namespace stlrun
