#pragma once
// The S5 listing window's lines: the file's heading and one statement-list line per
// instruction of the store, from its start to BE or its end.

#include <string>
#include <vector>

#include "morvane/s5/S5BlockFile.h"
#include "morvane/s5/S5ProgramStore.h"

namespace morvane::s5 {

// Path, an empty line, "PB n" or "OB n", an empty line.
std::vector<std::string> S5HeadingLines(const std::string& path, const S5BlockHeader& header);
// Walks the store from index 0; leaves store.Position where the walk ended.
std::vector<std::string> ListS5Store(S5ProgramStore& store);

} // namespace morvane::s5
