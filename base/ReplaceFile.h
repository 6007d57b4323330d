#pragma once
// Files written over as a whole. The new content goes to a file beside the old one, which takes
// the old one's place only once it is complete, so a write that fails part way (a full disk, a
// size limit) leaves the old file as it was.

#include <string>
#include <string_view>

namespace base {

// Makes `bytes` the whole content of the file at `path`. A symbolic link is followed and its
// target is written; the link stays. An existing file keeps its permissions; a new one gets
// those the umask leaves. False when the folder or the file may not be written or the write
// fails: the old file, or its absence, is then as it was and nothing is left beside it.
bool ReplaceFile(const std::string& path, std::string_view bytes);

} // namespace base
