/*
 * Checks that CommandLine::Parse turns the arguments into a command, a file and a printer: no
 * argument gives New, a lone path Open, /p or -P Print, and /pt PrintTo with the printer taken
 * from the argument after the file. Switches match in either case, later arguments and unknown
 * switches are ignored, a path starting with a slash is not a switch, and PrintsToPdf holds for a
 * printer given as a .PDF path.
 */
#include "quarel/state/CommandLine.h"

#include <gtest/gtest.h>

namespace {

using quarel::state::CommandLine;
using Command = CommandLine::Command;

TEST(CommandLine, ThePrintSwitchesAndTheirParameters)
{
    struct Case {
        std::vector<std::string> args;
        Command what;
        std::string file;
        std::string printer;
        bool pdf;
    };
    const std::vector<Case> cases {
        { {}, Command::New, "", "", false },
        { { "station.cfg" }, Command::Open, "station.cfg", "", false },
        { { "/p", "station.cfg" }, Command::Print, "station.cfg", "", false },
        { { "-P", "station.cfg" }, Command::Print, "station.cfg", "", false },
        { { "/pt", "station.cfg", "Office", "driver", "port" }, Command::PrintTo, "station.cfg", "Office",
            false },
        { { "/PT", "x", "/tmp/panel.PDF" }, Command::PrintTo, "x", "/tmp/panel.PDF", true },
        // A path is no switch, unknown switches mean nothing.
        { { "/home/me/station.cfg", "-embedding" }, Command::Open, "/home/me/station.cfg", "", false },
        { { "/p", "/home/me/a.cfg" }, Command::Print, "/home/me/a.cfg", "", false },
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::Parse(c.args);
        // The argument count in the message tells the cases apart on failure.
        EXPECT_EQ(line.What, c.what) << c.args.size();
        EXPECT_EQ(line.File, c.file);
        EXPECT_EQ(line.Printer, c.printer);
        EXPECT_EQ(line.PrintsToPdf(), c.pdf) << c.printer;
    }
}

} // namespace
