// FILL writes one value into a run of words. ATT, FIFO, LIFO and the four FND members work on a
// word table in a byte area: TL (the entries it may hold) at TBL, EC (the entries in use) at
// TBL + 2 and entry k at TBL + 4 + 2k. A table whose TBL names no byte area (a timer, counter,
// accumulator or constant) has nothing to work on and is left alone. Words past the end of
// the table's area read 0 and are not written.
//
// The tables report as the PLC does, each time they act on a table: ATT writes SM1.4 (1 when the
// table is full, 0 when it adds), FIFO and LIFO write SM1.5 (1 when the table is empty, 0 when
// they take an entry); FIFO and LIFO leave SM1.5 when they refuse a table holding more entries
// than its length. FND searches the EC entries in use and gives EC when none is a hit; it reads
// its pattern and its index as written, whatever the pattern's form: the index two columns after
// the line's second comma, where the third byte operand is read (OperandDecoder::ThirdByte).

#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/instructions/MemberTable.h"
#include "quarel/engine/instructions/ResultFlags.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/plc/Plc.h"

#include <cstdint>
#include <string_view>

namespace quarel::engine {

namespace {

enum class TableKind { Fill, Att, Fifo, Lifo, FindEqual, FindUnequal, FindLess, FindGreater };

struct Member {
    std::string_view Mnemonic;
    TableKind Kind;
};

constexpr Member Members[] = {
    { "FILL", TableKind::Fill },
    { "ATT ", TableKind::Att },
    { "FIFO", TableKind::Fifo },
    { "LIFO", TableKind::Lifo },
    { "FND= ", TableKind::FindEqual },
    { "FND<>", TableKind::FindUnequal },
    { "FND< ", TableKind::FindLess },
    { "FND> ", TableKind::FindGreater },
};

constexpr int MaxFill = 255;
// ATT, FIFO and LIFO take a longer table as one of this many entries.
constexpr int MaxEntries = 99;

class Table {
public:
    Table(PlcState& s, const Location& where)
        : s_(s)
        , where_(where)
    {
    }

    bool Usable() const { return where_.Kind == LocationKind::Cells && IsByteArea(where_.Where); }

    int Word(int offset)
    {
        return static_cast<int>(OperandReader(s_).ReadLocation(OperandReader::Advance(where_, offset, 2), 2));
    }

    void SetWord(int offset, int value)
    {
        OperandStore(s_).WriteLocation(
            OperandReader::Advance(where_, offset, 2), 2, static_cast<std::uint32_t>(value));
    }

    int EntryCount() { return Word(2); }
    void SetEntryCount(int count) { SetWord(2, count); }
    int Entry(int k) { return Word(4 + 2 * k); }
    void SetEntry(int k, int value) { SetWord(4 + 2 * k, value); }

private:
    PlcState& s_;
    Location where_;
};

struct TableArgs {
    TableKind Kind;
    DecodedOperand In1;
    DecodedFollowingOperand In2;
    DecodedOperand Count; // FILL
    DecodedFollowingOperand Start; // FND: INDX, at StartColumn
    int StartColumn = 0;
};

void Fill(PlcState& s, TableArgs& a)
{
    OperandReader reader(s);
    const int value = static_cast<int>(reader.Read(a.In1));
    reader.Read(a.In2);
    const int out = s.SecondOperandNumber;
    int n = reader.ReadThird(a.Count);
    if (n > MaxFill)
        n = MaxFill;
    OperandStore store(s);
    for (int i = 0; i < n; ++i)
        store.StoreWord(out + 2 * i, value);
}

void AddToTable(PlcState& s, TableArgs& a)
{
    OperandReader reader(s);
    const int data = static_cast<int>(reader.Read(a.In1));
    int length = static_cast<int>(reader.Read(a.In2));
    Table table(s, s.LastOperandLocation);
    if (!table.Usable())
        return;
    if (length > MaxEntries)
        length = MaxEntries;
    // Only while there is room, so FIFO and LIFO can empty every table ATT fills.
    const int count = table.EntryCount();
    if (count >= length) {
        ResultFlags::Report(s, ResultFlags::TableFull, true);
        return;
    }
    OperandStore store(s);
    store.StoreWord(s.SecondOperandNumber + 4 + 2 * count, data);
    store.StoreWord(s.SecondOperandNumber + 2, count + 1);
    ResultFlags::Report(s, ResultFlags::TableFull, false);
}

void TakeFromTable(PlcState& s, TableArgs& a, bool oldest)
{
    OperandReader reader(s);
    int length = static_cast<int>(reader.Read(a.In1));
    Table table(s, s.FirstOperandLocation);
    if (!table.Usable())
        return;
    if (length > MaxEntries)
        length = MaxEntries;
    const int count = table.EntryCount();
    if (count < 1) {
        ResultFlags::Report(s, ResultFlags::TableEmpty, true);
        return;
    }
    if (count > length)
        return;
    reader.Read(a.In2);
    OperandStore(s).StoreWord(s.SecondOperandNumber, table.Entry(oldest ? 0 : count - 1));
    if (oldest)
        for (int k = 1; k <= count; ++k)
            table.SetEntry(k - 1, table.Entry(k));
    table.SetEntryCount(count - 1);
    ResultFlags::Report(s, ResultFlags::TableEmpty, false);
}

// The entries in use from INDX on: the index of the first hit, or EC when there is none (also
// when INDX is EC or more). TL plays no part.
void FindInTable(PlcState& s, TableArgs& a)
{
    OperandReader reader(s);
    reader.Read(a.In1);
    Table table(s, s.FirstOperandLocation);
    const int pattern = static_cast<int>(reader.Read(a.In2));
    s.SecondOperandColumn = a.StartColumn;
    const int start = static_cast<int>(reader.Read(a.Start));
    if (!table.Usable())
        return;
    const int count = table.EntryCount();
    int found = count;
    for (int i = start; i < count; ++i) {
        const int entry = table.Entry(i);
        const bool hit = a.Kind == TableKind::FindEqual ? pattern == entry
            : a.Kind == TableKind::FindUnequal          ? pattern != entry
            : a.Kind == TableKind::FindLess             ? pattern < entry
                                                        : pattern > entry;
        if (hit) {
            found = i;
            break;
        }
    }
    OperandStore(s).StoreWord(s.SecondOperandNumber, found);
}

void RunTable(Plc& plc, Step& step)
{
    PlcState& s = plc.State;
    if (s.LogicStack[0] != 1)
        return;
    TableArgs& a = step.Args<TableArgs>();
    switch (a.Kind) {
    case TableKind::Fill:
        Fill(s, a);
        break;
    case TableKind::Att:
        AddToTable(s, a);
        break;
    case TableKind::Fifo:
        TakeFromTable(s, a, true);
        break;
    case TableKind::Lifo:
        TakeFromTable(s, a, false);
        break;
    default:
        FindInTable(s, a);
        break;
    }
}

// FND's pattern at column c: 16# and 1 to 4 digits, ended by its comma or by the end of the text.
// (The second-operand word reader ends 16# digits only at the end of the text.)
void EndHexPatternAtComma(LineView line, int c, DecodedOperand& pattern)
{
    if (line[c] != '1' || line[c + 1] != '6' || line[c + 2] != '#')
        return;
    const int end = OperandScanner::LastTerminator(line, c + 4, c + 7, true, true);
    if (end < 0)
        return;
    pattern.From = DecodedOperand::Source::Constant;
    pattern.RealValue = 0.0;
    pattern.Value = OperandScanner::ConvertBase(line, c + 3, end, 16);
}

} // namespace

void DecodeTableInstructions(DecodeContext& c)
{
    const LineView line = c.Line;
    const Member* member = MemberTable::Find(Members, line);
    if (!member)
        return;
    TableArgs a {};
    a.Kind = member->Kind;
    a.In1 = OperandDecoder::First(line, 2);
    a.In2 = OperandDecoder::Following(line, a.In1, 2);
    if (a.Kind == TableKind::Fill) {
        a.Count = OperandDecoder::ThirdByte(line);
    } else if (a.Kind != TableKind::Att && a.Kind != TableKind::Fifo && a.Kind != TableKind::Lifo) {
        if (a.In2.Known)
            EndHexPatternAtComma(line, OperandDecoder::ClampColumn(a.In1.Column), a.In2.Operand);
        a.StartColumn = OperandDecoder::ThirdColumn(line);
        a.Start = OperandDecoder::At(line, a.StartColumn, 2);
    }
    c.Add(Family::TableInstructions, 0, &RunTable, a);
}

} // namespace quarel::engine
