#pragma once
// An AWL file read raw into the program text: one row per line as written (the lines of
// base::TextLines), lines empty or of blanks and TABs alone dropped as the file readers drop
// them, each cut at 249 characters, "***" after the last. A file longer than the text is cut so
// that the end row fits.

#include "quarel/engine/memory/ProgramText.h"

#include <string>

namespace stlrun {

class ProgramFile {
public:
    // False when the file cannot be read.
    static bool Load(const std::string& path, quarel::engine::ProgramText& program, bool& cut);
};

} // namespace stlrun
