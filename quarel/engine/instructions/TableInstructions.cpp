// FILL writes one value into a run of words. ATT, FIFO, LIFO and the four FND members work on a
// word table in a byte area: TL (the entries it may hold) at TBL, EC (the entries in use) at
// TBL + 2 and entry k at TBL + 4 + 2k. A table whose TBL names no byte area (a timer, counter,
// accumulator or constant) has nothing to work on and is left alone. Words past the end of
// the table's area read 0 and are not written. No special-memory bit is written.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/memory/OperandReader.h"
#include "quarel/engine/memory/OperandStore.h"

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

void Fill(PlcState& s)
{
    OperandReader reader(s);
    const int value = reader.ReadWordOperand1();
    reader.ReadWordOperand2();
    const int out = s.SecondOperandNumber;
    int n = reader.ReadByteOperand3();
    if (n > MaxFill)
        n = MaxFill;
    OperandStore store(s);
    for (int i = 0; i < n; ++i)
        store.StoreWord(out + 2 * i, value);
}

void AddToTable(PlcState& s)
{
    OperandReader reader(s);
    const int data = reader.ReadWordOperand1();
    int length = reader.ReadWordOperand2();
    Table table(s, s.LastOperandLocation);
    if (!table.Usable())
        return;
    if (length > MaxEntries)
        length = MaxEntries;
    // Only while there is room, so FIFO and LIFO can empty every table ATT fills.
    const int count = table.EntryCount();
    if (count >= length)
        return;
    OperandStore store(s);
    store.StoreWord(s.SecondOperandNumber + 4 + 2 * count, data);
    store.StoreWord(s.SecondOperandNumber + 2, count + 1);
}

void TakeFromTable(PlcState& s, bool oldest)
{
    OperandReader reader(s);
    int length = reader.ReadWordOperand1();
    Table table(s, s.FirstOperandLocation);
    if (!table.Usable())
        return;
    if (length > MaxEntries)
        length = MaxEntries;
    const int count = table.EntryCount();
    if (count < 1 || count > length)
        return;
    reader.ReadWordOperand2();
    OperandStore(s).StoreWord(s.SecondOperandNumber, table.Entry(oldest ? 0 : count - 1));
    if (oldest)
        for (int k = 1; k <= count; ++k)
            table.SetEntry(k - 1, table.Entry(k));
    table.SetEntryCount(count - 1);
}

void FindInTable(PlcState& s, TableKind kind)
{
    OperandReader reader(s);
    const int length = reader.ReadWordOperand1();
    Table table(s, s.FirstOperandLocation);
    const int pattern = reader.ReadWordOperand2();
    s.SecondOperandColumn = s.ThirdOperandColumn;
    int i = reader.ReadWordOperand2();
    if (!table.Usable())
        return;
    for (; i <= length; ++i) {
        const int entry = table.Entry(i);
        const bool hit = kind == TableKind::FindEqual ? pattern == entry
            : kind == TableKind::FindUnequal          ? pattern != entry
            : kind == TableKind::FindLess             ? pattern < entry
                                                      : pattern > entry;
        if (hit)
            break;
    }
    OperandStore(s).StoreWord(s.SecondOperandNumber, i);
}

} // namespace

void TableInstructions(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    const Member* member = nullptr;
    for (const Member& m : Members) {
        if (m.Mnemonic[0] == line[0] && m.Mnemonic[1] == line[1] && line.StartsWith(m.Mnemonic)) {
            member = &m;
            break;
        }
    }
    if (!member)
        return;
    s.Flags.UnrecognisedFlag = 0;
    if (s.LogicStack[0] != 1)
        return;
    switch (member->Kind) {
    case TableKind::Fill:
        Fill(s);
        break;
    case TableKind::Att:
        AddToTable(s);
        break;
    case TableKind::Fifo:
        TakeFromTable(s, true);
        break;
    case TableKind::Lifo:
        TakeFromTable(s, false);
        break;
    default:
        FindInTable(s, member->Kind);
        break;
    }
}

} // namespace quarel::engine
