#pragma once
// A fake host and a fixture that builds a fresh engine for every test.

#include "quarel/engine/plc/Plc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace enginetest {

using namespace quarel::engine;

class FakeHost : public PlcHost {
public:
    std::map<int, std::string> Panes;
    std::map<int, int> PaneWrites;
    std::map<int, bool> Toolbar;
    std::vector<bool> Invalidations; // the erase flag of each
    std::vector<MessageBoxRequest> Boxes;
    bool WatchdogShown = false; // a pass ran to the watchdog's limit since the host was made
    std::array<std::optional<int>, 2> Potentiometers {};
    std::map<int, std::string> PotentiometerLabels;
    std::int64_t NowMs = 0;
    LocalTime Local { 2026, 1, 1, 12, 0, 0, 4 };
    struct Lamp {
        int Byte, Bit;
        bool On;
    };
    std::vector<Lamp> Lamps;
    std::vector<PulseTraceEvent> Traces;

    // The clipboard: its text, whether it can be opened and written, and what was done to it.
    std::optional<std::string> Clipboard;
    bool ClipboardOpens = true;
    bool ClipboardExchangeTurns = true; // whether the exchange step may have the clipboard
    bool ClipboardWrites = true;
    int ClipboardOpenCount = 0; // opened and not yet closed
    int ClipboardWriteCount = 0;
    int ClipboardEmptyCount = 0;

    // Called while a box is open, before it is answered: a test may run ticks there.
    std::function<void()> WhileBoxOpen;

    void SetStatusPane(int pane, const std::string& text) override
    {
        Panes[pane] = text;
        ++PaneWrites[pane];
    }
    void SetToolbarButton(int id, bool pressed) override { Toolbar[id] = pressed; }
    void InvalidateView(bool erase) override { Invalidations.push_back(erase); }
    MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) override
    {
        Boxes.push_back(request);
        WatchdogShown = WatchdogShown || request.Text.starts_with("Watchdog error");
        if (WhileBoxOpen)
            WhileBoxOpen();
        return MessageBoxAnswer::Ok;
    }
    std::optional<int> PotentiometerPosition(int index) override { return Potentiometers.at(index); }
    void SetPotentiometerLabel(int index, const std::string& text) override
    {
        PotentiometerLabels[index] = text;
    }
    std::int64_t MonotonicMilliseconds() override { return NowMs; }
    LocalTime LocalNow() override { return Local; }
    bool OpenClipboard() override
    {
        if (!ClipboardOpens)
            return false;
        ++ClipboardOpenCount;
        return true;
    }
    void CloseClipboard() override { --ClipboardOpenCount; }
    bool BeginClipboardExchange() override
    {
        EXPECT_EQ(ClipboardOpenCount, 1) << "exchange begun with the clipboard closed";
        return ClipboardExchangeTurns;
    }
    std::optional<std::string> ReadClipboardText() override
    {
        EXPECT_EQ(ClipboardOpenCount, 1) << "read with the clipboard closed";
        return Clipboard;
    }
    bool WriteClipboardText(const std::string& text) override
    {
        EXPECT_EQ(ClipboardOpenCount, 1) << "write with the clipboard closed";
        if (!ClipboardWrites)
            return false;
        Clipboard = text;
        ++ClipboardWriteCount;
        return true;
    }
    void EmptyClipboard() override
    {
        EXPECT_EQ(ClipboardOpenCount, 1) << "emptied with the clipboard closed";
        Clipboard.reset();
        ++ClipboardEmptyCount;
    }
    void DrawOutputLamp(int byte, int bit, bool on) override { Lamps.push_back({ byte, bit, on }); }
    void DrawPulseTrace(const PulseTraceEvent& event) override { Traces.push_back(event); }
};

// A family of a test's own, for a chain given to a Plc: its id lies past the engine's.
constexpr Family OwnFamily(int k)
{
    return static_cast<Family>(FamilyCount + k);
}

// The engine's chain with a test's own places in front of it.
inline std::vector<ChainPlace> OwnPlacesFirst(std::initializer_list<ChainPlace> own)
{
    std::vector<ChainPlace> chain(own);
    chain.insert(chain.end(), InstructionChain::Places().begin(), InstructionChain::Places().end());
    return chain;
}

// "LD I0.0" becomes "LD     I0.0": the mnemonic padded to column 7, as the loaders write it.
// Block keywords, network headers and comments stay as written.
inline std::string Row(std::string_view text)
{
    for (std::string_view keep : { "NETWORK", "Network", "//", "TITLE", "ORGANIZATION_BLOCK", "BEGIN", "END_",
             "SUBROUTINE_BLOCK", "INTERRUPT_BLOCK", "***" })
        if (text.starts_with(keep))
            return std::string(text);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos || blank >= 7)
        return std::string(text);
    std::string row(text.substr(0, blank));
    row.resize(7, ' ');
    row += text.substr(blank + 1);
    return row;
}

// With WB_ENGINE_PROGRAMS naming a folder, the programs a test loads are written there with the
// CPU chosen: a line "@ <CPU code>", then its rows. scripts/gather-engine-programs.sh makes the
// differential test's list of programs this way (tests/quarel/engine-paths).
class ProgramRecorder {
public:
    void Add(const PlcState& s)
    {
        const int rows = std::min(s.Program.EndRow(), s.Program.UsedRows());
        if (!folder_ || rows == 0)
            return;
        std::string record = "@ " + std::to_string(s.CpuType) + "\n";
        for (int row = 0; row < rows; ++row)
            record += s.Program.RawRow(row).Text() + "\n";
        records_.push_back(std::move(record));
    }

    // Each program in a file named by its text, so a program loaded again is written once. A
    // test whose passes run to the watchdog's limit writes none: the list is run scan by scan.
    void Write(const FakeHost& host) const
    {
        if (host.WatchdogShown)
            return;
        for (const std::string& record : records_) {
            std::uint64_t hash = 14695981039346656037ull;
            for (const char c : record)
                hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            char name[17];
            std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(hash));
            std::ofstream(std::string(folder_) + "/" + name, std::ios::binary) << record;
        }
    }

private:
    const char* folder_ = std::getenv("WB_ENGINE_PROGRAMS");
    std::vector<std::string> records_;
};

class EngineTest : public ::testing::Test {
protected:
    std::unique_ptr<PlcState> state = std::make_unique<PlcState>();
    FakeHost host;
    Plc plc { *state, host };
    PlcState& s = *state;

    ProgramRecorder recorder;

    ~EngineTest() override
    {
        recorder.Add(s);
        recorder.Write(host);
    }

    void SetCpu(int code)
    {
        s.CpuType = code;
        plc.UpdateCpuFamilyLevel();
    }

    // Loads the lines (through Row) and the end row.
    void Load(std::initializer_list<std::string_view> lines)
    {
        s.Program.Clear();
        int row = 0;
        for (std::string_view line : lines)
            s.Program.SetLine(row++, Row(line));
        s.Program.SetLine(row, "***");
        s.ProgramLoadedFlag = 1;
        recorder.Add(s);
    }

    void LoadRaw(const std::vector<std::string>& lines)
    {
        s.Program.Clear();
        int row = 0;
        for (const std::string& line : lines)
            s.Program.SetLine(row++, line);
        s.Program.SetLine(row, "***");
        s.ProgramLoadedFlag = 1;
        recorder.Add(s);
    }

    // Loads lines written as in a test's table, each through Row.
    void LoadLines(const std::vector<std::string>& lines)
    {
        std::vector<std::string> rows;
        for (const std::string& line : lines)
            rows.push_back(Row(line));
        LoadRaw(rows);
    }

    // Puts one line at row 0 and points ProgramCounter at it, for the operand layer.
    void OnLine(std::string_view text)
    {
        s.Program.Clear();
        s.Program.SetLine(0, text);
        s.Program.SetLine(1, "***");
        s.ProgramCounter = 0;
        recorder.Add(s);
    }

    // Executes the lines one after the other as a pass would, without the scan around them.
    void Exec(std::initializer_list<std::string_view> lines)
    {
        Load(lines);
        s.PlcRunFlag = 1;
        for (s.ProgramCounter = 0; s.ProgramCounter < static_cast<int>(lines.size()); ++s.ProgramCounter)
            plc.Dispatch.ExecuteLine();
    }

    // The texts of the boxes shown so far.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageBoxRequest& box : host.Boxes)
            texts.push_back(box.Text);
        return texts;
    }

    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            plc.OnTimer();
    }

    // Loads, goes to RUN and runs the given number of ticks (one scan each: the clock stands).
    void Run(std::initializer_list<std::string_view> lines, int ticks = 1)
    {
        Load(lines);
        plc.Run.GoRun();
        Ticks(ticks);
    }

    int Q(int byte, int bit) const { return s.ProcessOutputBits.Get(byte, bit); }
    int M(int byte, int bit) const { return s.MarkerBits.Get(byte, bit); }
    int Sm(int byte) const { return s.Memory.Cell(Area::SM, byte); }
    void Switch(int byte, int bit, int on) { s.InputSwitchImage.Set(byte, bit, on); }
};

} // namespace enginetest
