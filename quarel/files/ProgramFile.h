#pragma once
// A program file read as Quarel's Load Program reads it: its bytes taken as Quarel takes a
// file's bytes (the Windows code page, unless they are UTF-8), then the AWL reader. What
// Quarel refuses comes with Quarel's own words for it, so that the developer tools refuse a
// file as the window does.

#include "quarel/engine/memory/ProgramText.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quarel::files {

inline constexpr const char* CannotOpenProgram = "The file cannot open to read the program";
inline constexpr const char* ErrorLoadingProgram = "Error in loading the program";
inline constexpr const char* NotAnAwlProgram
    = "- Not a STEP-7 program\n- Program not coded in AWL\n- The last command MEND is missing in the "
      "program\n"
      "- The program has a sub-routine an the las instruction RET is missing";

enum class ProgramFileOutcome : std::uint8_t { Loaded, CannotOpen, NotAProgram };

struct ProgramFileRead {
    ProgramFileOutcome Outcome = ProgramFileOutcome::CannotOpen;
    // The file held more lines than the program text; the first ones were kept.
    bool Cut = false;
};

class ProgramFile {
public:
    // A file's text as Quarel takes a file from outside; nothing when it does not open.
    static std::optional<std::string> ReadText(const std::string& path);

    // The file into the program text. One that does not open leaves the program as it was; one
    // that fails the end check leaves an empty program (the end row alone).
    static ProgramFileRead Load(const std::string& path, bool reformatV31, engine::ProgramText& program);

    // Quarel's box for a refused file: its text, and its caption (empty for a file that does
    // not open); the two as one message, the caption's line first, as the tools print it.
    static const char* RefusalText(ProgramFileOutcome outcome);
    static const char* RefusalCaption(ProgramFileOutcome outcome);
    static std::string Refusal(ProgramFileOutcome outcome);
};

} // namespace quarel::files
