#include "morvane/s5/S5Import.h"

#include <fstream>

#include "morvane/s5/S5BlockFile.h"
#include "morvane/s5/S5Listing.h"

namespace morvane::s5 {

S5ImportOutcome ImportS5Program(
    S5ImportHost& host, S5ProgramStore& store, std::string& s5FilePath, int& s5ProgramFlag)
{
    const auto path = host.ChooseS5File(s5FilePath);
    if (!path) {
        return S5ImportOutcome::Cancelled;
    }
    if (store.HasProgram() && !host.AskReplaceProgram()) {
        return S5ImportOutcome::Kept;
    }
    s5FilePath = *path;
    const auto file = host.ReadS5File(s5FilePath);
    if (!file) {
        host.ShowMessage(S5OpenFailedText);
        return S5ImportOutcome::Unreadable;
    }
    const auto header = FindS5BlockHeader(*file);
    // A header cut short, or with no code after it, holds no program.
    if (!header || !S5BlockHasCode(*file, *header)) {
        host.ShowMessage(S5InvalidFileText);
        return S5ImportOutcome::Invalid;
    }
    // Only a file found good replaces the program in memory.
    store.ClearCode();
    s5ProgramFlag = 1;
    LoadS5Code(*file, *header, store);
    auto lines = S5HeadingLines(s5FilePath, *header);
    const auto code = ListS5Store(store);
    lines.insert(lines.end(), code.begin(), code.end());
    host.ShowListing(lines);
    return S5ImportOutcome::Loaded;
}

std::optional<std::vector<std::uint8_t>> ReadS5FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
        if (bytes.size() > S5MaxFileSize) {
            return std::nullopt;
        }
    }
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace morvane::s5
