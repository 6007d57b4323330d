#pragma once
// An AWL file read as Quarel's Load Program reads it (a Microwin V3.2 or V4.0 export): its bytes
// taken as Quarel takes a file's bytes, then Quarel's own reader. What Quarel refuses, the
// tools refuse with the message Quarel shows for it.

#include "quarel/engine/memory/ProgramText.h"

#include <string>

namespace stlrun {

class ProgramFile {
public:
    // False when Quarel would not load the file, with Quarel's message for it. `cut` tells that
    // the file held more lines than the program text and only the first ones were kept.
    static bool Load(
        const std::string& path, quarel::engine::ProgramText& program, bool& cut, std::string& message);
};

} // namespace stlrun
