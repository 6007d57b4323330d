// Every box family with operands at the last cell of their areas and one past it. Run under the
// sanitizers these find stray accesses; the areas share one array, so the tests also check
// that an operand past its area raises the parameter error and writes nowhere at all.

#include "EngineFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

#include <optional>

namespace enginetest {
namespace {

// One operand text, and whether it lies inside its area.
struct Operand {
    const char* Text;
    bool Valid;
};

// The forms a reader of each width takes in the first or the second place.
const std::vector<Operand> Bytes { { "VB0", true }, { "VB10239", true }, { "SMB194", true }, { "LB63", true },
    { "SB31", true }, { "QB15", true }, { "MB31", true }, { "IB15", true }, { "AC3", true },
    { "*VD10236", true }, { "*AC3", true }, { "VB10240", false }, { "VB-1", false }, { "SMB195", false },
    { "LB64", false }, { "SB32", false }, { "QB16", false }, { "MB32", false }, { "IB16", false },
    { "AC4", false }, { "*VD10237", false }, { "*AC4", false }, { "*LD61", false } };
// Words end one byte earlier than bytes, since a word at n also uses n + 1. T and C count
// elements, not bytes.
const std::vector<Operand> Words { { "VW10238", true }, { "SMW193", true }, { "LW62", true },
    { "QW14", true }, { "MW30", true }, { "AC3", true }, { "T255", true }, { "C255", true },
    { "*LD60", true }, { "VW10239", false }, { "SMW194", false }, { "LW63", false }, { "QW15", false },
    { "MW31", false }, { "AC4", false }, { "T256", false }, { "C256", false }, { "*VD10237", false } };
// The last valid dword starts three bytes before each area's end, as VD10236 and SMD191 do.
const std::vector<Operand> Dwords { { "VD10236", true }, { "SMD191", true }, { "LD60", true },
    { "QD12", true }, { "MD28", true }, { "AC3", true }, { "*AC0", true }, { "VD10237", false },
    { "SMD192", false }, { "LD61", false }, { "QD13", false }, { "MD29", false }, { "AC4", false },
    { "*AC9", false } };

// Takes the list by value and returns the copy with the extra forms appended, so the shared lists
// stay unchanged.
std::vector<Operand> With(std::vector<Operand> list, std::initializer_list<Operand> more)
{
    list.insert(list.end(), more);
    return list;
}

// Constants count only as a source, so they join the first-operand list only.
const std::vector<Operand> FirstBytes = With(Bytes, { { "255", true }, { "16#FF", true } });
// AIW is readable but not writable, so it joins only the first words. AIW34 is its last valid word
// and AIW36 lies past it.
const std::vector<Operand> FirstWords
    = With(Words, { { "AIW34", true }, { "AIW36", false }, { "+7", true } });
// AQW is the written counterpart and appears only as a second word.
const std::vector<Operand> SecondWords = With(Words, { { "AQW34", true }, { "AQW36", false } });
// Addresses, the HC counters and signed constants can only be read, so they extend the first
// dwords only.
const std::vector<Operand> FirstDwords = With(Dwords,
    { { "HC5", true }, { "HC6", false }, { "&VB10239", true }, { "&VB10240", false }, { "&T255", true },
        { "&T256", false }, { "-2", true } });
const std::vector<Operand> FirstReals = With(Dwords, { { "HC5", true }, { "HC6", false }, { "1.5", true } });

// A line with {1}/{2} slots, the operand lists that fill them, and what the check may expect of
// the line.
struct Template {
    const char* Text; // "{1}" and "{2}" stand for the operands
    const std::vector<Operand>* First;
    const std::vector<Operand>* Second; // nullptr: one operand, which is the destination
    // True when the filled-in operand that receives the result is the checked one, so an invalid
    // destination must leave memory as it was.
    bool SecondIsDestination;
    bool Run = false; // writes a run from its destination on
    bool SecondChecked = true; // false: the second operand is not read when there is nothing to do
};

class OperandLimitsTest : public EngineTest {
protected:
    // Runs the line once through the dispatcher with every stack level 1, so the box is always
    // enabled. Unlike RunHandlers, it keeps whatever memory and flags the line and any stop left.
    void RunLine(const std::string& text)
    {
        s.Program.SetLine(0, Row(text));
        s.Program.SetLine(1, "***");
        s.ProgramCounter = 0;
        s.PlcRunFlag = 1;
        s.LogicStack.fill(1);
        host.Boxes.clear();
        plc.Dispatch.ExecuteLine();
    }

    // The line as the scan runs it. An error stop's memory reset would hide a stray write: the
    // memory and the flags are those the line left when the stop's first box opened.
    void RunHandlers(const std::string& text)
    {
        s.Program.SetLine(0, Row(text));
        s.Program.SetLine(1, "***");
        s.ProgramCounter = 0;
        s.PlcRunFlag = 1;
        s.LogicStack.fill(1);
        host.Boxes.clear();
        std::optional<MemoryImage> memory;
        LineFlags flags;
        // The hook fires while a box is shown. Only its first call takes the copy, which is the
        // state before any reset that follows the box.
        host.WhileBoxOpen = [&] {
            if (!memory) {
                memory = s.Memory;
                flags = s.Flags;
            }
        };
        plc.Dispatch.ExecuteLine();
        host.WhileBoxOpen = nullptr;
        // Puts back the captured state only when a box opened. Otherwise the memory is what the
        // line left.
        if (memory) {
            s.Memory = *memory;
            s.Flags = flags;
        }
    }

    // True when any shown box's text begins "Parameter error".
    bool ParameterBoxShown() const
    {
        for (const MessageBoxRequest& box : host.Boxes)
            if (box.Text.starts_with("Parameter error"))
                return true;
        return false;
    }
};

TEST_F(OperandLimitsTest, BoxesAtAndBeyondTheirAreas)
{
    // CPU 227 is the last entry of the CPU list tried in the next test.
    SetCpu(227);
    const Template templates[] = {
        { "LDB= {1}, {2}", &FirstBytes, &Bytes, false },
        { "AW>= {1}, {2}", &FirstWords, &SecondWords, false },
        { "OD<> {1}, {2}", &FirstDwords, &Dwords, false },
        { "LDR< {1}, {2}", &FirstReals, &Dwords, false },
        { "+I {1}, {2}", &FirstWords, &SecondWords, true },
        { "MUL {1}, {2}", &FirstWords, &Dwords, true },
        { "DIV {1}, {2}", &FirstWords, &Dwords, true },
        { "/D {1}, {2}", &FirstDwords, &Dwords, true },
        { "*R {1}, {2}", &FirstReals, &Dwords, true },
        { "SQRT {1}, {2}", &FirstReals, &Dwords, true },
        { "INCB {1}", &Bytes, nullptr, true },
        { "DECW {1}", &SecondWords, nullptr, true },
        { "INCD {1}", &Dwords, nullptr, true },
        { "MOVB {1}, {2}", &FirstBytes, &Bytes, true },
        { "MOVW {1}, {2}", &FirstWords, &SecondWords, true },
        { "MOVD {1}, {2}", &FirstDwords, &Dwords, true },
        { "MOVR {1}, {2}", &FirstReals, &Dwords, true },
        { "BMB {1}, {2}, 255", &FirstBytes, &Bytes, true },
        { "BMW {1}, {2}, 255", &FirstWords, &SecondWords, true },
        { "BMD {1}, {2}, 255", &FirstDwords, &Dwords, true },
        { "SWAP {1}", &Words, nullptr, true },
        { "ANDB {1}, {2}", &FirstBytes, &Bytes, true },
        { "ORW {1}, {2}", &FirstWords, &SecondWords, true },
        { "XORD {1}, {2}", &FirstDwords, &Dwords, true },
        { "INVB {1}", &Bytes, nullptr, true },
        { "INVD {1}", &Dwords, nullptr, true },
        { "SLB {1}, 8", &Bytes, nullptr, true },
        { "RRW {1}, 255", &Words, nullptr, true },
        { "SRD {1}, 33", &Dwords, nullptr, true },
        { "BTI {1}, {2}", &FirstBytes, &SecondWords, true },
        { "ITB {1}, {2}", &FirstWords, &Bytes, true },
        { "ITD {1}, {2}", &FirstWords, &Dwords, true },
        { "DTI {1}, {2}", &FirstDwords, &SecondWords, true },
        { "DTR {1}, {2}", &FirstDwords, &Dwords, true },
        { "ROUND {1}, {2}", &FirstReals, &Dwords, true },
        { "TRUNC {1}, {2}", &FirstReals, &Dwords, true },
        { "BCDI {1}", &Words, nullptr, true },
        { "IBCD {1}", &Words, nullptr, true },
        { "DECO {1}, {2}", &FirstBytes, &SecondWords, true },
        { "ENCO {1}, {2}", &FirstWords, &Bytes, true },
        { "SEG {1}, {2}", &FirstBytes, &Bytes, true },
        { "ATH {1}, {2}, 255", &FirstBytes, &Bytes, true, true },
        { "HTA {1}, {2}, 255", &FirstBytes, &Bytes, true, true },
        { "ITA {1}, {2}, 13", &FirstWords, &Bytes, true, true },
        { "DTA {1}, {2}, 13", &FirstDwords, &Bytes, true, true },
        { "RTA {1}, {2}, 16#F5", &FirstReals, &Bytes, true, true },
        { "TODR {1}", &Bytes, nullptr, true, true },
        { "TODW {1}", &FirstBytes, nullptr, false },
        { "FILL {1}, {2}, 255", &FirstWords, &SecondWords, true, true },
        { "ATT {1}, {2}", &FirstWords, &SecondWords, true },
        { "FIFO {1}, {2}", &Words, &SecondWords, false, false, false },
        { "LIFO {1}, {2}", &Words, &SecondWords, false, false, false },
        { "FND<> {1}, 5, {2}", &Words, &SecondWords, true },
    };
    // Every template is run with every pairing of its first and second operand forms.
    for (const Template& t : templates) {
        // One valid empty entry lets one-operand templates loop once, so validity then rests on
        // the first operand alone.
        const std::vector<Operand> none { { "", true } };
        for (const Operand& a : *t.First) {
            for (const Operand& b : t.Second ? *t.Second : none) {
                std::string line = t.Text;
                line.replace(line.find("{1}"), 3, a.Text);
                if (t.Second)
                    line.replace(line.find("{2}"), 3, b.Text);
                const bool valid = a.Valid && b.Valid;
                // For one-operand boxes the single operand is the destination. Otherwise the
                // second is.
                const bool destinationValid = t.Second ? b.Valid : a.Valid;
                // A block whose destination starts before its area copies the part inside it.
                const bool runIntoArea = (t.Run || std::string_view(t.Text).starts_with("BM"))
                    && std::string_view(t.Second ? b.Text : a.Text).find('-') != std::string_view::npos;
                // A copy of all areas before the line, for checking that an invalid destination
                // wrote nothing.
                MemoryImage before = s.Memory;
                RunHandlers(line);
                SCOPED_TRACE(line);
                // Every generated form must parse, valid or not.
                EXPECT_EQ(s.Flags.UnrecognisedFlag, 0);
                // FIFO and LIFO may skip their second operand, so the flag is checked there only
                // when the first is already invalid.
                if (t.SecondChecked || !a.Valid) {
                    EXPECT_EQ(s.Flags.ParameterErrorFlag, valid ? 0 : 1);
                }
                // Only SMB1 is allowed to change. For runs whose destination is negative (VB-1 and
                // the like), V is also allowed to change, because part of the run falls inside it.
                if (t.SecondIsDestination && !destinationValid) {
                    // Nothing changed but the flags of SMB1 (and the destination's own area).
                    before.SetCell(Area::SM, 1, s.Memory.Cell(Area::SM, 1));
                    if (runIntoArea)
                        for (int i = 0; i < CellCount(Area::V); ++i)
                            before.SetCell(Area::V, i, s.Memory.Cell(Area::V, i));
                    // Comparing the whole image also catches stray writes into neighbouring areas.
                    ASSERT_TRUE(s.Memory == before);
                }
            }
        }
    }
}

// Runs timer, counter, jump, label, shift-register and FOR lines with numbers and bits at and past
// every limit, on each CPU. Only the timer and counter numbers out of range have an asserted
// result. The other lines only have to run.
TEST_F(OperandLimitsTest, TimersCountersShiftRegistersAndFlowOnEveryCpu)
{
    const char* numbers[]
        = { "0", "31", "32", "63", "64", "95", "96", "127", "128", "255", "256", "999", "-1" };
    const char* bits[] = { "I15.7", "I16.0", "Q15.7", "Q16.0", "M31.7", "M32.0", "SM194.7", "SM195.0",
        "V10239.7", "V10240.0", "L63.7", "L64.0", "T255", "T256", "C255", "C256", "V-1.0", "V0.9" };
    const char* counts[] = { "1", "-1", "8", "-8", "255", "127", "-128", "VB10239", "VB10240" };
    for (int cpu : { 0, 212, 214, 215, 216, 221, 222, 224, 225, 226, 227 }) {
        SetCpu(cpu);
        // Timers (and the counters checked against the same bound) number 64 at 212, 128 at 214
        // and 256 otherwise, including CPU 0. So T128 must fail at 214 but not at 215.
        const int timers = cpu == 212 ? 64 : cpu == 214 ? 128 : 256;
        for (const char* n : numbers) {
            for (const char* box : { "TON T", "TONR T", "TOF T", "CTU C", "CTUD C", "CTD C" }) {
                for (const char* preset : { "+32767", "-32768", "VW10238", "VW10239", "T255", "*VD10237" }) {
                    const std::string line = std::string(box) + n + ", " + preset;
                    RunLine(line);
                    // atoi turns "-1" into -1 and "999" into 999, both outside every bound.
                    const int number = std::atoi(n);
                    if (number < 0 || number >= timers) {
                        EXPECT_TRUE(ParameterBoxShown()) << cpu << " " << line;
                    }
                }
            }
            RunLine(std::string("JMP ") + n);
            RunLine(std::string("LBL ") + n);
        }
        // 18 data bits, 18 start bits and 9 counts give 2916 SHRB lines per CPU.
        for (const char* data : bits)
            for (const char* start : bits)
                for (const char* count : counts)
                    RunLine(std::string("SHRB ") + data + ", " + start + ", " + count);
        // Each FOR is followed by a NEXT so the loop line has its closing line.
        for (const char* index : { "VW10238", "VW10239", "T255", "AC3", "*VD10237", "+5" })
            for (const char* final : { "+0", "+255", "VB10239", "VB10240" }) {
                RunLine(std::string("FOR ") + index + ", +1, " + final);
                RunLine("NEXT");
            }
    }
}

} // namespace
} // namespace enginetest
