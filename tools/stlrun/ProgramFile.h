#pragma once
// An AWL file read raw into the program text: one row per line as written (the lines of
// base::TextLines), each cut at 249 characters, "***" after the last. Lines empty or of blanks
// and TABs alone are read as Quarel's file reader reads them: they are no rows, except that a TAB
// left alone at a line's end takes the line end with it, so that the next row begins with an LF
// (and the PLC stops on that row, as in Quarel). A file longer than the text is cut so that the
// end row fits.

#include "quarel/engine/memory/ProgramText.h"

#include <string>

namespace stlrun {

class ProgramFile {
public:
    // False when the file cannot be read.
    static bool Load(const std::string& path, quarel::engine::ProgramText& program, bool& cut);
};

} // namespace stlrun
