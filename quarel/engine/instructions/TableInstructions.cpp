// FILL writes one value into a run of words. ATT, FIFO, LIFO and the four FND members work on a
// word table in a byte area: TL (the entries it may hold) at TBL, EC (the entries in use) at
// TBL + 2 and entry k at TBL + 4 + 2k. A table whose TBL names no byte area (a timer, counter,
// accumulator or constant) has nothing to work on and is left alone. Words past the end of
// the table's area read 0 and are not written. No special-memory bit is written.

#include "quarel/engine/Plc.h"
#include "quarel/engine/decode/DecodeContext.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/MemberTable.h"
#include "quarel/engine/memory/OperandDecoder.h"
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

struct TableArgs {
    TableKind Kind;
    DecodedOperand In1;
    DecodedFollowingOperand In2;
    DecodedOperand Count; // FILL
    DecodedFollowingOperand Start; // FND: at the column IN2 leaves for a third operand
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
    if (count >= length)
        return;
    OperandStore store(s);
    store.StoreWord(s.SecondOperandNumber + 4 + 2 * count, data);
    store.StoreWord(s.SecondOperandNumber + 2, count + 1);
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
    if (count < 1 || count > length)
        return;
    reader.Read(a.In2);
    OperandStore(s).StoreWord(s.SecondOperandNumber, table.Entry(oldest ? 0 : count - 1));
    if (oldest)
        for (int k = 1; k <= count; ++k)
            table.SetEntry(k - 1, table.Entry(k));
    table.SetEntryCount(count - 1);
}

void FindInTable(PlcState& s, TableArgs& a)
{
    OperandReader reader(s);
    const int length = static_cast<int>(reader.Read(a.In1));
    Table table(s, s.FirstOperandLocation);
    const int pattern = static_cast<int>(reader.Read(a.In2));
    s.SecondOperandColumn = s.ThirdOperandColumn;
    int i = static_cast<int>(reader.Read(a.Start));
    if (!table.Usable())
        return;
    for (; i <= length; ++i) {
        const int entry = table.Entry(i);
        const bool hit = a.Kind == TableKind::FindEqual ? pattern == entry
            : a.Kind == TableKind::FindUnequal          ? pattern != entry
            : a.Kind == TableKind::FindLess             ? pattern < entry
                                                        : pattern > entry;
        if (hit)
            break;
    }
    OperandStore(s).StoreWord(s.SecondOperandNumber, i);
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
    if (a.Kind == TableKind::Fill)
        a.Count = OperandDecoder::ThirdByte(line);
    else
        a.Start = OperandDecoder::Following(line, a.In2, DecodedOperand::Slot::Third, 2);
    c.Add(Family::TableInstructions, 0, &RunTable, a);
}

} // namespace quarel::engine
