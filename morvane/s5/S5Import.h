#pragma once
// The S5 import command: choose a block file, ask before replacing a program in memory, load
// the first block's code and show its listing.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morvane/s5/S5ProgramStore.h"

namespace morvane::s5 {

inline constexpr const char* S5FileFilter
    = "Archivos Morvane (*.s5d; *.s5)|*.s5d; *.s5|Todos los archivos (*.*)|*.*||";
inline constexpr const char* S5ReplaceQuestion
    = "Existe un programa en memoria\n¿Desea borrar el programa en memoria?";
inline constexpr const char* S5OpenFailedText = "No se puede abrir el archivo para leer el programa S5";
inline constexpr const char* S5InvalidFileText = "El archivo no es valido";

// Files larger than this are not read (a block file holds at most a few kilobytes).
inline constexpr std::size_t S5MaxFileSize = 16u << 20;

// What the import asks of the view.
class S5ImportHost {
public:
    virtual ~S5ImportHost() = default;
    // The open-file dialog with S5FileFilter, starting at the given path; nothing on cancel.
    virtual std::optional<std::string> ChooseS5File(const std::string& initialPath) = 0;
    // S5ReplaceQuestion (caption "Morvane", Yes and No, exclamation); true for Yes.
    virtual bool AskReplaceProgram() = 0;
    // The whole file; nothing when it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> ReadS5File(const std::string& path) = 0;
    // A message box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    // Shows the listing window with these lines in place of its old ones.
    virtual void ShowListing(const std::vector<std::string>& lines) = 0;
};

enum class S5ImportOutcome {
    Cancelled, // no file chosen
    Kept, // the program in memory was kept
    Unreadable, // S5OpenFailedText shown
    Invalid, // S5InvalidFileText shown
    Loaded,
};

// S5ProgramFlag becomes 1 on the first load and stays so. The program in memory is replaced only
// by a file that was read and found good. The view repaints after Cancelled and Loaded.
S5ImportOutcome ImportS5Program(
    S5ImportHost& host, S5ProgramStore& store, std::string& s5FilePath, int& s5ProgramFlag);

// Reads a whole file of at most S5MaxFileSize bytes.
std::optional<std::vector<std::uint8_t>> ReadS5FileBytes(const std::string& path);

} // namespace morvane::s5
