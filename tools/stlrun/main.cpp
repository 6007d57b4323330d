// stlrun: runs a statement-list file on the engine, tick by tick, and prints what it asks for.
//
//   stlrun [--cpu CODE] [--scans N] [--time "YYYY-MM-DD HH:MM:SS"] [--trace]
//          [--set OPERAND=VALUE@SCAN]... [--print OPERAND]... FILE
//
// Output: with --trace first the pulse outputs' lamp redraws and trace steps in the order they
// happened ("SCAN 2 LAMP Q0.0 ON", "SCAN 2 PLS0 STEP 1 COLUMN 0", one STEP per served line);
// then one "OPERAND=VALUE" line per --print, one "BOX: text" line per message box shown
// (line breaks as \n), then "STATE=RUN" or "STATE=STOP". Exit status 0 after a run; 2 with
// a message on standard error for a usage error or an unknown operand, and for a file Quarel
// would not load (one that does not open, or fails Quarel's end check), with Quarel's message.
//
// FILE is read as Quarel's Load Program reads a Microwin V3.2 or V4.0 export: leading blanks and
// "//" lines go, a TAB takes the next character with it (one right before a line's end is a
// blank), and the last line must begin MEND, RET or END_.

#include "quarel/engine/plc/Plc.h"
#include "quarel/files/ProgramFile.h"
#include "tools/stlrun/HarnessHost.h"
#include "tools/stlrun/HarnessOperand.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace quarel::engine;

namespace {

constexpr const char* Usage = "usage: stlrun [--cpu CODE] [--scans N] [--time \"YYYY-MM-DD HH:MM:SS\"] "
                              "[--trace] [--set OPERAND=VALUE@SCAN]... [--print OPERAND]... FILE";

int Fail(const std::string& message)
{
    std::cerr << "stlrun: " << message << '\n';
    return 2;
}

struct PrintItem {
    std::string Text;
    stlrun::HarnessOperand Operand;
};

bool ParseTime(const std::string& text, LocalTime& time)
{
    int y, mo, d, h, mi, s;
    char tail;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return false;
    const std::chrono::year_month_day date { std::chrono::year(y),
        std::chrono::month(static_cast<unsigned>(mo)), std::chrono::day(static_cast<unsigned>(d)) };
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return false;
    time = { y, mo, d, h, mi, s,
        static_cast<int>(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding()) };
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int cpu = 224;
    std::int64_t ticks = 1;
    LocalTime localTime { 2026, 1, 1, 12, 0, 0, 4 };
    std::vector<stlrun::SetRequest> sets;
    std::vector<PrintItem> prints;
    std::string path;
    bool trace = false;

    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--trace") {
            trace = true;
        } else if (arg == "--cpu" || arg == "--scans" || arg == "--time" || arg == "--set"
            || arg == "--print") {
            if (!hasValue)
                return Fail(arg + " needs a value\n" + Usage);
            const std::string& value = args[++i];
            if (arg == "--cpu") {
                const auto code = stlrun::ParseValue(value);
                static constexpr int Codes[] = { 212, 214, 215, 216, 221, 222, 224, 225, 226, 227 };
                bool known = false;
                for (int c : Codes)
                    known = known || (code && *code == c && value.find('#') == std::string::npos);
                if (!known)
                    return Fail("unknown CPU " + value);
                cpu = static_cast<int>(*code);
            } else if (arg == "--scans") {
                const auto n = stlrun::ParseValue(value);
                if (!n || *n < 0 || value.find_first_not_of("0123456789") != std::string::npos)
                    return Fail("bad number of scans " + value);
                ticks = *n;
            } else if (arg == "--time") {
                if (!ParseTime(value, localTime))
                    return Fail("bad time " + value);
            } else if (arg == "--set") {
                std::string error;
                const auto request = stlrun::ParseSet(value, "SCAN", error);
                if (!request)
                    return Fail(error);
                sets.push_back(*request);
            } else {
                const auto operand = stlrun::HarnessOperand::Parse(value);
                if (!operand)
                    return Fail("unknown operand " + value);
                prints.push_back({ value, *operand });
            }
        } else if (arg.starts_with("--") || !path.empty()) {
            return Fail("unexpected argument " + arg + "\n" + Usage);
        } else {
            path = arg;
        }
    }
    if (path.empty())
        return Fail(std::string("no program file\n") + Usage);

    auto state = std::make_unique<PlcState>();
    using quarel::files::ProgramFile;
    const quarel::files::ProgramFileRead file = ProgramFile::Load(path, false, state->Program);
    if (file.Outcome != quarel::files::ProgramFileOutcome::Loaded)
        return Fail(path + ": " + ProgramFile::Refusal(file.Outcome));
    if (file.Cut)
        std::cerr << "stlrun: " << path << " is longer than the program text; the rest is left out\n";

    stlrun::HarnessHost host(localTime);
    host.TraceOutputs(trace);
    Plc plc(*state, host);
    plc.OnInitialUpdate();
    state->CpuType = cpu;
    plc.UpdateCpuFamilyLevel();
    state->ProgramLoadedFlag = 1;

    plc.Run.GoRun();
    for (std::int64_t tick = 1; tick <= ticks; ++tick) {
        host.SetScan(tick);
        for (const stlrun::SetRequest& item : sets)
            if (item.Tick == tick)
                item.Operand.Set(*state, item.Value);
        plc.OnTimer();
    }

    for (const std::string& line : host.Traces())
        std::cout << line << '\n';
    for (const PrintItem& item : prints)
        std::cout << item.Text << '=' << item.Operand.Print(*state) << '\n';
    for (const std::string& box : host.Boxes()) {
        std::string text;
        for (char c : box) {
            if (c == '\n')
                text += "\\n";
            else
                text += c;
        }
        std::cout << "BOX: " << text << '\n';
    }
    std::cout << "STATE=" << (state->PlcRunFlag == 1 ? "RUN" : "STOP") << '\n';
    return 0;
}
