// Lines with one step take the interpreter's shortest way, and quiet lines an even shorter one
// while no service (pulse output, high-speed counter, interrupts) has anything to do; turned
// off, every line goes through the general frame. Both ways must compute the same, bit for bit,
// with the services idle and with them busy: every program the engine's tests load and every
// input of the engine's fuzz corpus is run both ways, with the same inputs, and the engines
// compared.

#include "quarel/engine/EngineFixture.h"
#include "quarel/files/AwlReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace enginetest {
namespace {

// The CPU codes as the engine's fuzz target numbers them in the first byte of an input.
constexpr int FuzzCpus[] = { 212, 214, 215, 216, 221, 222, 224, 225, 226, 227, 0 };
constexpr int FuzzCpuCount = static_cast<int>(std::size(FuzzCpus));

struct Program {
    std::string Name;
    int Cpu = 214;
    int SecondCpu = 214; // the CPU chosen after the first scans
    int Switches = 0; // a seed for the input switches
    std::function<void(ProgramText&)> Load;
};

// One engine on its own state and host.
struct Engine {
    std::unique_ptr<PlcState> State = std::make_unique<PlcState>();
    FakeHost Host;
    Plc Machine { *State, Host };
};

// The values of an engine in a fixed order, as the two engines are compared by; with their names
// when asked, to say where they differ.
class Values {
public:
    explicit Values(bool named)
        : named_(named)
    {
    }
    void Clear()
    {
        values_.clear();
        names_.clear();
    }
    void Add(const char* name, long long value, int index = -1)
    {
        values_.push_back(value);
        if (named_)
            names_.push_back({ name, index });
    }
    const std::vector<long long>& List() const { return values_; }
    std::string Name(std::size_t i) const
    {
        const auto& [name, index] = names_[i];
        return index < 0 ? name : std::string(name) + " " + std::to_string(index);
    }

private:
    bool named_;
    std::vector<long long> values_;
    std::vector<std::pair<const char*, int>> names_;
};

// Every value of the engine that a program line, a service or the scan can change.
void Collect(const Engine& e, Values& v)
{
    const PlcState& s = *e.State;
    v.Clear();
    constexpr const char* areas[AreaCount] = { "I", "Q", "M", "V", "L", "S", "SM", "AC", "HC", "AIW", "AQW" };
    for (int a = 0; a < AreaCount; ++a)
        for (int i = 0; i < AreaCells[a]; ++i)
            v.Add(areas[a], s.Memory.Cell(static_cast<Area>(a), i), i);
    const auto bits = [&v](const char* name, const auto& image) {
        for (int b = 0; b < image.RowCount; ++b)
            for (int x = 0; x < 8; ++x)
                v.Add(name, image.Get(b, x), b * 8 + x);
    };
    bits("ProcessInputBits", s.ProcessInputBits);
    bits("ProcessOutputBits", s.ProcessOutputBits);
    bits("MarkerBits", s.MarkerBits);
    bits("OutputLampImage", s.OutputLampImage);
    for (int n = 0; n < TimerTable::Count; ++n) {
        const TimerEntry t = s.Timers.Get(n);
        v.Add("timer current", t.Current, n);
        v.Add("timer preset", t.Preset, n);
        v.Add("timer done", t.Done, n);
        v.Add("timer running", t.Running, n);
    }
    for (int n = 0; n < CounterTable::Count; ++n) {
        const CounterEntry c = s.Counters.Get(n);
        v.Add("counter current", c.Current, n);
        v.Add("counter preset", c.Preset, n);
        v.Add("counter done", c.Done, n);
        v.Add("counter input memory", c.CountInputMemory, n);
        v.Add("counter down memory", c.CountDownMemory, n);
    }
    for (int i = 0; i < 9; ++i)
        v.Add("LogicStack", s.LogicStack[i], i);
    for (int i = 0; i < ProgramText::RowCount; ++i)
        v.Add("EdgeMemory", s.EdgeMemory.Get(i), i);
    for (int f = 0; f < s.CallStack.Size; ++f) {
        const CallFrame c = s.CallStack.Get(f);
        v.Add("frame kind", static_cast<int>(c.Kind), f);
        v.Add("frame return line", c.ReturnLine, f);
        for (int i = 0; i < 9; ++i)
            v.Add("frame saved stack", c.LogicStackSaveArea[i], f * 9 + i);
        for (int i = 0; i < 16; ++i) {
            v.Add("frame input types", c.InputTypes.Get(i), f * 16 + i);
            v.Add("frame in/out types", c.InOutTypes.Get(i), f * 16 + i);
            v.Add("frame output types", c.OutputTypes.Get(i), f * 16 + i);
        }
        v.Add("frame caller column", c.CallerColumn, f);
        v.Add("frame local cursor", c.LocalCursor.Byte * 8 + c.LocalCursor.Bit, f);
        v.Add("frame declarations seen", c.DeclarationsSeen, f);
        for (const ParameterReturn& r : { c.InOutReturn, c.OutputReturn }) {
            v.Add("frame return line", r.Line, f);
            v.Add("frame return column", r.Column, f);
            v.Add("frame return count", r.Count, f);
            v.Add("frame return cursor", r.Cursor.Byte * 8 + r.Cursor.Bit, f);
        }
        v.Add("frame routine slot", c.RoutineSlot, f);
        v.Add("frame routine row", c.RoutineRow, f);
        for (int i = 0; i < LocalMemory::Size; ++i)
            v.Add("frame caller's L memory", s.CallerLocals.Get(f).Cell(i), f * LocalMemory::Size + i);
    }
    v.Add("LocalLevel", s.LocalLevel);
    v.Add("routines with L memory", static_cast<long long>(s.RoutineLocals.size()));
    for (std::size_t r = 0; r < s.RoutineLocals.size(); ++r) {
        const int slot = static_cast<int>(r);
        v.Add("routine header row", s.RoutineLocals[r].HeaderRow, slot);
        for (int i = 0; i < LocalMemory::Size; ++i)
            v.Add("routine L memory", s.RoutineLocals[r].Locals.Cell(i), slot * LocalMemory::Size + i);
    }
    for (int i = 0; i < s.LoopTable.Size; ++i) {
        const LoopEntry l = s.LoopTable.Get(i);
        for (const int value : { l.Active, l.ForLine, l.LoopCount, l.IndexNumber, l.IndexLetter1,
                 l.IndexLetter2, static_cast<int>(l.Index.Kind), static_cast<int>(l.Index.Where),
                 l.Index.Index, l.NextRow, l.Level, static_cast<int>(l.Resumed) })
            v.Add("loop", value, i);
    }
    const InterruptState& irq = s.Interrupts;
    v.Add("InterruptEnableFlag", irq.InterruptEnableFlag);
    for (int i = 0; i < InterruptState::EventCount; ++i) {
        const InterruptEvent event = irq.InterruptTable.Get(i);
        v.Add("event enabled", event.Enabled, i);
        v.Add("event routine", static_cast<long long>(std::hash<std::string> {}(event.RoutineName)), i);
    }
    for (int i = 0; i < 4; ++i)
        v.Add("EventInputMemory", irq.EventInputMemory.Get(i), i);
    for (int i = 0; i < 2; ++i) {
        v.Add("TimedInterruptCounter", irq.TimedInterruptCounter.Get(i), i);
        v.Add("TimerEventPending", irq.TimerEventPending.Get(i), i);
        v.Add("TimerEventLatch", irq.TimerEventLatch.Get(i), i);
    }
    for (int i = 0; i < s.PulseOutputs.Size; ++i) {
        const PulseOutput p = s.PulseOutputs.Get(i);
        for (const int value : { p.PtoActive, p.PwmActive, p.CycleCountdown, p.PulseCountdown,
                 p.MillisecondBase, p.PwmWidthDone, p.TraceLevel, p.TraceLineCount, p.TraceColumn })
            v.Add("pulse output", value, i);
    }
    for (int i = 0; i < s.HighSpeedCounters.Size; ++i) {
        const HighSpeedCounter h = s.HighSpeedCounters.Get(i);
        for (const int value : { h.HscEnabled, h.HscMode, h.HscDirection, h.HscPreset, h.LastClockA,
                 h.LastClockB, h.LastReset, h.LastDirection, h.DirectionChangePending, h.LastPulseLamp,
                 h.ResetActiveLow, h.StartActiveLow, h.QuadratureSingleRate })
            v.Add("high-speed counter", value, i);
    }
    for (int i = 0; i < 8; ++i) {
        v.Add("CpuClock", s.CpuClock.Get(i), i);
        v.Add("ClockOffsets", s.ClockOffsets.Get(i), i);
    }
    const struct {
        const char* Name;
        long long Value;
    } scalars[] = {
        { "ScanCount", s.ScanCount },
        { "PlcRunFlag", s.PlcRunFlag },
        { "ProgramCounter", s.ProgramCounter },
        { "ScanEndFlag", s.ScanEndFlag },
        { "PassLineCount", s.PassLineCount },
        { "FirstScanFlag", s.FirstScanFlag },
        { "ScanToggleState", s.ScanToggleState },
        { "SecondPulseState", s.SecondPulseState },
        { "SecondPulseCounter", s.SecondPulseCounter },
        { "MinutePulseState", s.MinutePulseState },
        { "MinutePulseCounter", s.MinutePulseCounter },
        { "CyclesModeFlag", s.CyclesModeFlag },
        { "CyclesRemaining", s.CyclesRemaining },
        { "DialogOpenFlag", s.DialogOpenFlag },
        { "CallDepth", s.CallDepth },
        { "LoopDepth", s.LoopDepth },
        { "EdgeCount", s.EdgeCount },
        { "EdgeInput", s.EdgeInput },
        { "LineTick", s.LineTick },
        { "TenMsTick", s.TenMsTick },
        { "HundredMsTick", s.HundredMsTick },
        { "OperandLetter1", s.OperandLetter1 },
        { "OperandLetter2", s.OperandLetter2 },
        { "FirstOperandNumber", s.FirstOperandNumber },
        { "SecondOperandNumber", s.SecondOperandNumber },
        { "SecondOperandColumn", s.SecondOperandColumn },
        { "ThirdOperandColumn", s.ThirdOperandColumn },
        { "OperandColumnCursor", s.OperandColumnCursor },
        { "LastOperandNumber", s.LastOperandNumber },
        { "ParameterErrorFlag", s.Flags.ParameterErrorFlag },
        { "UnrecognisedFlag", s.Flags.UnrecognisedFlag },
        { "SubroutineErrorFlag", s.Flags.SubroutineErrorFlag },
        { "GoalErrorFlag", s.Flags.GoalErrorFlag },
        { "NotExecutableFlag", s.Flags.NotExecutableFlag },
        { "ChainEnded", s.Flags.ChainEnded },
    };
    for (const auto& scalar : scalars)
        v.Add(scalar.Name, scalar.Value);
    for (const Location& where : { s.FirstOperandLocation, s.LastOperandLocation }) {
        v.Add("operand location kind", static_cast<int>(where.Kind));
        v.Add("operand location area", static_cast<int>(where.Where));
        v.Add("operand location index", where.Index);
        v.Add("operand location direct", where.Direct);
    }

    // What the host was shown.
    for (const MessageBoxRequest& box : e.Host.Boxes)
        v.Add("box", static_cast<long long>(std::hash<std::string> {}(box.Text)));
    v.Add("boxes", static_cast<long long>(e.Host.Boxes.size()));
    for (const FakeHost::Lamp& lamp : e.Host.Lamps)
        v.Add("lamp", lamp.Byte * 16 + lamp.Bit * 2 + lamp.On);
    for (const PulseTraceEvent& trace : e.Host.Traces)
        v.Add("trace",
            ((static_cast<long long>(trace.What) * 2 + trace.Output) * 1000 + trace.Column) * 1000000
                + trace.Level * 1000 + trace.Number);
    v.Add("invalidations", static_cast<long long>(e.Host.Invalidations.size()));
}

// The first value in which the two engines differ, named; empty when they agree.
std::string FirstDifference(const Engine& simple, const Engine& general)
{
    // Kept from call to call: the lists are long.
    static Values a(false);
    static Values b(false);
    Collect(simple, a);
    Collect(general, b);
    if (a.List() == b.List())
        return {};
    Values named(true);
    Collect(simple, named);
    for (std::size_t i = 0; i < std::min(a.List().size(), b.List().size()); ++i)
        if (a.List()[i] != b.List()[i])
            return named.Name(i) + ": " + std::to_string(a.List()[i]) + " with simple lines, "
                + std::to_string(b.List()[i]) + " without";
    return "the host was shown more with one than with the other";
}

void SetCpu(Engine& e, int cpu)
{
    e.State->CpuType = cpu;
    e.Machine.UpdateCpuFamilyLevel();
}

// One tick with the input switches the seed and the tick choose; the PLC is started again after
// an error stop so the lines after a faulty one run too, and a box line runs enabled.
void Tick(Engine& e, int seed, int tick)
{
    PlcState& s = *e.State;
    if (s.PlcRunFlag == 0)
        e.Machine.Run.GoRun();
    for (int b = 0; b < 16; ++b)
        s.InputSwitchImage.Explode(
            b, static_cast<int>(((seed * 31u + tick * 7u + b * 13u) * 2654435761u) >> 24));
    s.LogicStack[0] = 1;
    e.Machine.OnTimer();
}

// Whether a service is busy before every line: HSC5, enabled in a mode it does not serve,
// has nothing to do but keeps the pass from taking the quiet lines' way.
enum class Services { Idle, Busy };

// Runs the program on two engines, one with simple lines and one without, for a fixed number of
// ticks on its CPU and then on the second. Their memory, boxes and scan counts are compared after
// every tick, everything at the end of each CPU's ticks; the first difference found.
std::string RunBothWays(const Program& p, Services services)
{
    constexpr int FirstTicks = 8;
    constexpr int SecondTicks = 4;
    Engine simple;
    Engine general;
    general.Machine.Dispatch.Decoded().AllowSimpleLines(false);
    for (Engine* e : { &simple, &general }) {
        if (services == Services::Busy) {
            HighSpeedCounter& hsc5 = *e->State->HighSpeedCounters.Find(5);
            hsc5.HscMode = 21;
            hsc5.HscEnabled = 1;
        }
        e->Machine.OnInitialUpdate();
        SetCpu(*e, p.Cpu);
        p.Load(e->State->Program);
        e->State->ProgramLoadedFlag = 1;
    }
    for (int tick = 0; tick < FirstTicks + SecondTicks; ++tick) {
        for (Engine* e : { &simple, &general }) {
            if (tick == FirstTicks)
                SetCpu(*e, p.SecondCpu); // what was decoded for the first no longer holds
            Tick(*e, p.Switches, tick);
        }
        const bool phaseEnds = tick == FirstTicks - 1 || tick == FirstTicks + SecondTicks - 1;
        const bool alike = simple.State->Memory == general.State->Memory
            && simple.State->ScanCount == general.State->ScanCount
            && simple.Host.Boxes.size() == general.Host.Boxes.size();
        if (phaseEnds || !alike)
            if (std::string difference = FirstDifference(simple, general); !difference.empty())
                return "tick " + std::to_string(tick) + ", " + difference;
    }
    return {};
}

std::vector<Program> EngineTestPrograms()
{
    std::ifstream file(ENGINE_PROGRAMS, std::ios::binary);
    std::vector<Program> programs;
    std::vector<std::string> rows;
    const auto finish = [&] {
        if (programs.empty())
            return;
        programs.back().Load = [rows](ProgramText& program) {
            for (std::size_t i = 0; i < rows.size(); ++i)
                program.SetLine(static_cast<int>(i), rows[i]);
            program.SetLine(static_cast<int>(rows.size()), "***");
        };
        rows.clear();
    };
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (line.starts_with("@ ")) {
            finish();
            Program p;
            p.Cpu = std::stoi(line.substr(2));
            const auto at = std::find(std::begin(FuzzCpus), std::end(FuzzCpus), p.Cpu);
            p.SecondCpu = FuzzCpus[(at - std::begin(FuzzCpus) + 1) % FuzzCpuCount];
            p.Switches = static_cast<int>(programs.size());
            p.Name = "the program at line " + std::to_string(number);
            programs.push_back(std::move(p));
        } else if (!programs.empty()) {
            rows.push_back(line);
        }
    }
    finish();
    return programs;
}

// The inputs of the fuzz target, loaded as it loads them: byte 0 chooses the CPU, the reader
// and the reformat, byte 1 the switches, the rest is the text.
std::vector<Program> FuzzCorpus()
{
    std::vector<Program> programs;
    for (const auto& entry : std::filesystem::directory_iterator(ENGINE_FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        const std::string data = bytes.str();
        if (data.size() < 2)
            continue;
        const int choice = static_cast<unsigned char>(data[0]);
        Program p;
        p.Name = entry.path().filename().string();
        p.Cpu = FuzzCpus[choice % FuzzCpuCount];
        p.SecondCpu = FuzzCpus[(choice / FuzzCpuCount + 1) % FuzzCpuCount];
        p.Switches = static_cast<unsigned char>(data[1]);
        p.Load = [text = data.substr(2), choice](ProgramText& program) {
            if (choice & 0x80)
                quarel::files::AwlReader::PasteAwlText(text, program);
            else
                quarel::files::AwlReader::ReadAwlText(text, (choice & 0x40) != 0, program);
        };
        programs.push_back(std::move(p));
    }
    return programs;
}

// The programs are many and slow to run under the sanitizers: each part runs a range of them and
// stays well within a test's time.
constexpr int ProgramParts = 4;

class EveryEngineTestProgramRunsAlikeBothWays : public ::testing::TestWithParam<int> { };

TEST_P(EveryEngineTestProgramRunsAlikeBothWays, Part)
{
    const std::vector<Program> programs = EngineTestPrograms();
    ASSERT_FALSE(programs.empty()) << ENGINE_PROGRAMS << " lists no programs: the build gathers them";
    const auto at = [&](int part) {
        return programs.size() * static_cast<std::size_t>(part) / static_cast<std::size_t>(ProgramParts);
    };
    for (std::size_t k = at(GetParam()); k < at(GetParam() + 1); ++k) {
        const Program& p = programs[k];
        EXPECT_EQ(RunBothWays(p, Services::Idle), "") << p.Name;
        EXPECT_EQ(RunBothWays(p, Services::Busy), "") << p.Name << ", services busy";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SimpleLines, EveryEngineTestProgramRunsAlikeBothWays, ::testing::Range(0, ProgramParts));

TEST(SimpleLines, TheEngineFuzzCorpusRunsAlikeBothWays)
{
    const std::vector<Program> programs = FuzzCorpus();
    ASSERT_FALSE(programs.empty());
    for (const Program& p : programs) {
        EXPECT_EQ(RunBothWays(p, Services::Idle), "") << p.Name;
        EXPECT_EQ(RunBothWays(p, Services::Busy), "") << p.Name << ", services busy";
    }
}

} // namespace
} // namespace enginetest
