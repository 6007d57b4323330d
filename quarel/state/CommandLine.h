#pragma once
// Quarel's command line as the framework reads it: a document file to open, or the print
// switches "/p FILE" and "/pt FILE PRINTER [DRIVER PORT]" (also with "-", in any case), which
// print the view and end the program. A printer name ending in ".pdf" names a PDF file to
// print into. A "/" begins a switch only before a switch's word, so paths pass as parameters.

#include <string>
#include <vector>

namespace quarel::state {

struct CommandLine {
    enum class Command { New, Open, Print, PrintTo };
    Command What = Command::New;
    std::string File;
    std::string Printer;

    bool Prints() const { return What == Command::Print || What == Command::PrintTo; }
    // The printer name names a PDF file.
    bool PrintsToPdf() const;

    // The arguments after the program's name.
    static CommandLine Parse(const std::vector<std::string>& args);
};

} // namespace quarel::state
