#include "tools/stlrun/ProgramFile.h"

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
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        start = end + 1;
        if (line.empty())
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
