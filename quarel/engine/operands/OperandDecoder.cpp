/*
 * Decodes the operand text of a fixed-column program line into DecodedOperand records, so a later
 * read uses only the recorded source and traces and never the text. First reads the operand at
 * column 7 and records the column where the second operand starts. Second and RealSecond read at
 * such a column, and Following reuses the column an earlier decode left in a slot. ThirdColumn,
 * ThirdByte and ThirdWord find and read the operand after the second comma. FirstAt rebuilds an
 * operand as a row of its own so that First can read it. The helpers below fill either the source
 * (constant, memory or pointer) or a trace slot.
 */
#include "quarel/engine/operands/OperandDecoder.h"

#include "quarel/engine/memory/MemoryImage.h"
#include "quarel/engine/memory/PointerValue.h"
#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/memory/TimerTable.h"
#include "quarel/engine/operands/OperandScanner.h"

#include <array>
#include <charconv>

namespace quarel::engine {

namespace {

using Scanner = OperandScanner;
using Source = DecodedOperand::Source;
using Slot = DecodedOperand::Slot;

struct CellForm {
    Area Where;
    // Callers add this offset to the operand's first column to find where ScanByteNumber starts,
    // e.g. 2 for "VW100" and 3 for "SMW20".
    int NumberOffset; // columns from the operand's first character to its number
};

// IB/IW/ID and the like for the width letter, SMB/SMW/SMD, and AC for every width.
bool MatchCells(LineView line, int p, char widthLetter, CellForm& form)
{
    // form is filled even when the match fails (e.g. 'I' followed by the wrong width letter), so
    // callers read it only after a true result. "SW4" takes the S branch; "SMW20" falls through to
    // SM with its number three columns on; AC matches whatever the width letter is.
    const char b = line[p + 1];
    switch (line[p]) {
    case 'I':
        form = { Area::I, 2 };
        return b == widthLetter;
    case 'Q':
        form = { Area::Q, 2 };
        return b == widthLetter;
    case 'M':
        form = { Area::M, 2 };
        return b == widthLetter;
    case 'V':
        form = { Area::V, 2 };
        return b == widthLetter;
    case 'L':
        form = { Area::L, 2 };
        return b == widthLetter;
    case 'S':
        if (b == widthLetter) {
            form = { Area::S, 2 };
            return true;
        }
        form = { Area::SM, 3 };
        return b == 'M' && line[p + 2] == widthLetter;
    case 'A':
        form = { Area::AC, 2 };
        return b == 'C';
    default:
        return false;
    }
}

char WidthLetter(int width)
{
    // Any width other than 1 or 2 gives 'D', so 4 is the only double-word width callers pass.
    return width == 1 ? 'B' : width == 2 ? 'W' : 'D';
}

bool IsDecimalStart(char c)
{
    // A leading sign counts as the start of a decimal, so "-5" and "+5" both reach the decimal
    // branches.
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

bool IsHexConstant(LineView line, int p)
{
    return line[p] == '1' && line[p + 1] == '6' && line[p + 2] == '#';
}

bool IsBinaryConstant(LineView line, int p)
{
    return line[p] == '2' && line[p + 1] == '#';
}

// A binary constant holds as many digits as its width has bits, as a hexadecimal one holds two
// a byte: a longer one names nothing and reads 0, as a hexadecimal one does.
int BinaryDigits(int width)
{
    // Width 2 gives 16, so a word's binary digits are searched for a terminator up to 16 columns
    // past "2#".
    return width * 8;
}

// The column after a number scanned from column p: its printed length and a comma and a blank.
int NextColumn(int p, int number, int width)
{
    // Example: the number 100 scanned at column 9 has printed length 3, so the next operand starts
    // at 9 + 3 + 2 = 14.
    int column = p + Scanner::PrintedLength(number) + 2;
    if (width == 4 && number == -1)
        column += 8;
    return column;
}

void SetConstant(DecodedOperand& d, std::uint32_t value)
{
    d.From = Source::Constant;
    // Writing the double first clears all eight bytes of the union, so no bytes of an earlier real
    // remain beside the 32-bit Value.
    d.RealValue = 0.0;
    d.Value = value;
}

void SetMemory(DecodedOperand& d, const Location& where)
{
    // A location of kind None reads as Nothing, i.e. 0, while still recording its parts.
    d.From = where.Kind == LocationKind::None ? Source::Nothing : Source::Memory;
    d.SetWhere(where);
}

// A pointer held in VD, LD or AC number n. A register that cannot exist is the parameter error;
// another letter names no register.
void SetPointer(DecodedOperand& d, char registerLetter, int n)
{
    // Any letter other than V, L or A returns without touching d, so From stays Nothing and no
    // fault is raised.
    Location reg;
    if (registerLetter == 'V')
        reg = Location::Cells(Area::V, n);
    else if (registerLetter == 'L')
        reg = Location::Cells(Area::L, n);
    else if (registerLetter == 'A')
        reg = Location::Cells(Area::AC, n);
    else
        return;
    // In a byte area the register's four bytes starting at n must all exist; otherwise only index
    // n is checked.
    const bool exists
        = IsByteArea(reg.Where) ? MemoryImage::Holds(reg.Where, n, 4) : MemoryImage::Holds(reg.Where, n);
    if (!exists) {
        d.Fault = true;
        return;
    }
    d.From = Source::Pointer;
    d.SetWhere(reg);
}

void SetColumn(DecodedOperand& d, Slot slot, int column)
{
    d.ColumnSlot = slot;
    d.Column = static_cast<std::int16_t>(column);
}

void SetNumber(DecodedOperand& d, Slot slot, int number)
{
    d.NumberSlot = slot;
    d.Number = number;
}

} // namespace

double OperandDecoder::Atof(const char* text)
{
    // from_chars accepts no leading blanks and no '+', so both are stripped here and a '-' is
    // reapplied afterwards. Example: " -1.5" gives 1.5, then -1.5.
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    double value = 0.0;
    const char* end = text;
    while (*end != '\0')
        ++end;
    // If no number parses, value keeps its 0.0; text after the number is ignored.
    std::from_chars(text, end, value, std::chars_format::general);
    return negative ? -value : value;
}

OperandDecoder::AddressOperand OperandDecoder::Address(LineView line, int p)
{
    // The byte areas an address names by its letter before B.
    static constexpr struct {
        char Letter;
        int Code;
        Area Named;
    } ByteAreas[] = { { 'I', PointerValue::CodeI, Area::I }, { 'Q', PointerValue::CodeQ, Area::Q },
        { 'M', PointerValue::CodeM, Area::M }, { 'S', PointerValue::CodeS, Area::S },
        { 'V', PointerValue::CodeV, Area::V } };
    // p is the '&', so the area letter is at p+1 and the number normally follows the letters.
    const char letter = line[p + 1];
    AddressOperand address;
    address.NumberColumn = p + 2;
    int code = -1;
    Area named = Area::V;
    // "&VB100" matches here with code V and its number at p+3. Other letters before B leave code
    // at -1.
    if (line[p + 2] == 'B') {
        for (const auto& area : ByteAreas) {
            if (area.Letter == letter) {
                code = area.Code;
                named = area.Named;
                address.NumberColumn = p + 3;
            }
        }
    } else if (letter == 'S' && line[p + 2] == 'M' && line[p + 3] == 'B') {
        code = PointerValue::CodeSM;
        named = Area::SM;
        address.NumberColumn = p + 4;
    } else if (letter == 'A' && (line[p + 2] == 'I' || line[p + 2] == 'Q') && line[p + 3] == 'W') {
        code = line[p + 2] == 'I' ? PointerValue::CodeAI : PointerValue::CodeAQ;
        named = line[p + 2] == 'I' ? Area::AIW : Area::AQW;
        address.NumberColumn = p + 4;
    } else if (letter == 'T') {
        code = PointerValue::CodeT;
    } else if (letter == 'C') {
        code = PointerValue::CodeC;
    }
    const int n = Scanner::ScanByteNumber(line, address.NumberColumn);
    address.Number = n;
    // A timer or counter pointer carries twice its number, so "&T37" makes MakePointer(CodeT, 74)
    // when timer 37 exists.
    if (code == PointerValue::CodeT || code == PointerValue::CodeC) {
        if (TimerTable::Holds(n))
            address.Value = PointerValue::MakePointer(code, 2 * n);
        else
            address.Fault = true;
    } else if (code >= 0) {
        if (MemoryImage::Holds(named, n))
            address.Value = PointerValue::MakePointer(code, n);
        else
            address.Fault = true;
    }
    return address;
}

DecodedOperand OperandDecoder::First(LineView line, int width)
{
    DecodedOperand d;
    d.Width = static_cast<std::uint8_t>(width);
    // The first operand always starts at column 7, so its two letters sit at columns 7 and 8.
    const char l1 = line[7];
    const char l2 = line[8];
    d.Letter1 = l1;
    d.Letter2 = l2;
    d.SetsFirstLocation = true;
    d.LastSlot = Slot::First;

    if (l1 == '*') {
        // The first number is left as it was.
        const int column = (l2 == 'V' || l2 == 'L' || l2 == 'A') ? 10 : 9;
        const int n = Scanner::ScanByteNumber(line, column);
        SetColumn(d, Slot::Second, NextColumn(column, n, width));
        SetPointer(d, l2, n);
    } else if (IsHexConstant(line, 7)) {
        // Example for width 2: the digits start at 10, and a comma is searched for between columns
        // 11 and 14, so "16#FFFF," converts columns 10 to 13 and the second operand starts at 16.
        // No terminator in range means no constant and no column: the read gives 0.
        const int digits = width * 2;
        const int comma = Scanner::LastTerminator(line, 11, 10 + digits, true, false);
        if (comma >= 0) {
            SetConstant(d, Scanner::ConvertBase(line, 10, comma, 16));
            SetColumn(d, Slot::Second, comma + 2);
        }
        SetNumber(d, Slot::First, 0);
    } else if (IsBinaryConstant(line, 7)) {
        const int digits = BinaryDigits(width);
        const int comma = Scanner::LastTerminator(line, 10, 9 + digits, true, false);
        if (comma >= 0) {
            SetConstant(d, Scanner::ConvertBase(line, 9, comma, 2));
            SetColumn(d, Slot::Second, comma + 2);
        }
        SetNumber(d, Slot::First, 0);
    } else if (l1 == '\'') {
        // The number is scanned after the quoted characters: column 9 for a byte, 10 for a word,
        // 12 for a double word of four characters.
        int column = 9;
        if (width >= 2 && line[9] != '\'')
            column = (width == 4 && line[10] != '\'') ? 12 : 10;
        const int n = Scanner::ScanByteNumber(line, column);
        std::uint32_t value;
        // The character codes are packed most significant first, e.g. 'AB' as a word is (code of A
        // << 8) + code of B.
        if (width == 1)
            value = line.Code(8);
        else if (width == 2)
            value = (static_cast<std::uint32_t>(line.Code(8)) << 8) + line.Code(9);
        else
            value = (static_cast<std::uint32_t>(line.Code(8)) << 24)
                | (static_cast<std::uint32_t>(line.Code(9)) << 16)
                | (static_cast<std::uint32_t>(line.Code(10)) << 8) | line.Code(11);
        SetConstant(d, value);
        SetNumber(d, Slot::First, n);
        SetColumn(d, Slot::Second, NextColumn(column, n, width));
    } else if (IsDecimalStart(l1)) {
        // Byte constants are unsigned and read from column 7 even after a '+'.
        const int column = (width > 1 && l1 == '+') ? 8 : 7;
        const int n = Scanner::ScanByteNumber(line, column);
        // Example: "-5" as a byte reads 0, while as a word it is cast to 0xFFFFFFFB. Number keeps
        // -5 in both cases.
        SetConstant(d, (width == 1 && n < 0) ? 0 : static_cast<std::uint32_t>(n));
        SetNumber(d, Slot::First, n);
        SetColumn(d, Slot::Second, NextColumn(column, n, width));
    } else if (width == 4 && l1 == '&') {
        const AddressOperand address = Address(line, 7);
        SetConstant(d, address.Value);
        d.Fault = address.Fault;
        SetNumber(d, Slot::First, address.Number);
        SetColumn(d, Slot::Second, NextColumn(address.NumberColumn, address.Number, width));
    } else {
        CellForm form {};
        int column = 9;
        Location where;
        // Example "VW100, ": the form is V with offset 2, so the number is at column 9, the
        // location is V index 100 and the next column is 14.
        if (MatchCells(line, 7, WidthLetter(width), form)) {
            column = 7 + form.NumberOffset;
            where = Location::Cells(form.Where, Scanner::ScanByteNumber(line, column));
        } else if (width == 2 && (l1 == 'T' || l1 == 'C')) {
            column = 8;
            const int n = Scanner::ScanByteNumber(line, column);
            where = l1 == 'T' ? Location::OfTimer(n) : Location::OfCounter(n);
        } else if (width == 2 && l1 == 'A' && l2 == 'I' && line[9] == 'W') {
            column = 10;
            where = Location::Cells(Area::AIW, Scanner::ScanByteNumber(line, column));
        } else if (width == 4 && l1 == 'H' && l2 == 'C') {
            where = Location::Cells(Area::HC, Scanner::ScanByteNumber(line, column));
        }
        // When no form matches, the number is still scanned at column 9 so that the number and the
        // next column are recorded; the read itself gives 0.
        const int n = where.Kind == LocationKind::None ? Scanner::ScanByteNumber(line, column) : where.Index;
        SetMemory(d, where);
        SetNumber(d, Slot::First, n);
        SetColumn(d, Slot::Second, NextColumn(column, n, width));
    }
    return d;
}

DecodedOperand OperandDecoder::Second(LineView line, int c, int width)
{
    DecodedOperand d;
    d.Width = static_cast<std::uint8_t>(width);
    const char l1 = line[c];
    const char l2 = line[c + 1];
    d.Letter1 = l1;
    d.Letter2 = l2;
    // Unlike First, this sets no first location, and only some branches leave a third-operand
    // column.
    d.LastSlot = Slot::Second;

    if (l1 == '*') {
        const bool known = l2 == 'V' || l2 == 'L' || l2 == 'A';
        // The number is stored in the Second slot, but no following column is recorded for a
        // pointer.
        const int n = Scanner::ScanByteNumber(line, known ? c + 3 : c + 2);
        SetNumber(d, Slot::Second, n);
        SetPointer(d, l2, n);
    } else if (IsHexConstant(line, c)) {
        // A word takes up to four hex digits after "16#". Without a terminator in range the read
        // stays Nothing but still records number 0.
        const int end = Scanner::LastTerminator(line, c + 4, c + 3 + width * 2, false, true);
        if (end >= 0)
            SetConstant(d, Scanner::ConvertBase(line, c + 3, end, 16));
        SetNumber(d, Slot::Second, 0);
    } else if (IsBinaryConstant(line, c)) {
        const int digits = BinaryDigits(width);
        const int end = Scanner::LastTerminator(line, c + 3, c + 2 + digits, true, true);
        if (end >= 0)
            SetConstant(d, Scanner::ConvertBase(line, c + 2, end, 2));
        SetNumber(d, Slot::Second, 0);
    } else if (IsDecimalStart(l1)) {
        const int column = (width > 1 && l1 == '+') ? c + 1 : c;
        const int n = Scanner::ScanByteNumber(line, column);
        SetConstant(d, (width == 1 && n < 0) ? 0 : static_cast<std::uint32_t>(n));
        SetNumber(d, Slot::Second, n);
        // Only a word second operand records where a third operand starts.
        if (width == 2)
            SetColumn(d, Slot::Third, column + Scanner::PrintedLength(n) + 2);
    } else {
        CellForm form {};
        int column = c + 2;
        Location where;
        if (MatchCells(line, c, WidthLetter(width), form)) {
            column = c + form.NumberOffset;
            where = Location::Cells(form.Where, Scanner::ScanByteNumber(line, column));
        } else if (width == 2 && (l1 == 'T' || l1 == 'C')) {
            column = c + 1;
            const int n = Scanner::ScanByteNumber(line, column);
            where = l1 == 'T' ? Location::OfTimer(n) : Location::OfCounter(n);
        } else if (width == 2 && l1 == 'A' && (l2 == 'Q' || l2 == 'I') && line[c + 2] == 'W') {
            column = c + 3;
            where = Location::Cells(l2 == 'Q' ? Area::AQW : Area::AIW, Scanner::ScanByteNumber(line, column));
        }
        // An unmatched form records number 0 and no column, unlike First, which scans one anyway.
        const int n = where.Kind == LocationKind::None ? 0 : where.Index;
        SetMemory(d, where);
        SetNumber(d, Slot::Second, n);
        if (width == 2 && where.Kind != LocationKind::None)
            SetColumn(d, Slot::Third, column + Scanner::PrintedLength(n) + 2);
    }
    return d;
}

namespace {

DecodedOperand Real(LineView line, bool first, int p)
{
    DecodedOperand d;
    d.Width = 4;
    const char l1 = line[p];
    const char l2 = line[p + 1];
    d.Letter1 = l1;
    d.Letter2 = l2;
    // The same routine serves both positions: first reads record the Second column and the first
    // location, second reads record the Second number.
    const Slot numberSlot = first ? Slot::First : Slot::Second;
    d.SetsFirstLocation = first;
    d.LastSlot = numberSlot;

    if (l1 == '*') {
        const bool known = l2 == 'V' || l2 == 'L' || l2 == 'A';
        const int column = p + (known ? 3 : 2);
        const int n = Scanner::ScanByteNumber(line, column);
        // A first pointer records no number, as First does; a second one records no column.
        if (first)
            SetColumn(d, Slot::Second, column + Scanner::PrintedLength(n) + 2);
        else
            SetNumber(d, Slot::Second, n);
        SetPointer(d, l2, n);
    } else if (IsHexConstant(line, p)) {
        // A real's hex constant holds up to eight digits, whose bits are reinterpreted as the real
        // by BitsToReal.
        const int comma = Scanner::LastTerminator(line, p + 4, p + 11, true, false);
        if (comma >= 0) {
            d.From = Source::Constant;
            d.RealValue = BitsToReal(Scanner::ConvertBase(line, p + 3, comma, 16));
            if (first)
                SetColumn(d, Slot::Second, comma + 2);
        }
        SetNumber(d, numberSlot, 0);
    } else {
        CellForm form {};
        int column = p;
        bool memory = false;
        // Only double-word memory forms can hold a real; HC is accepted only as a first operand.
        if (MatchCells(line, p, 'D', form)) {
            column = p + form.NumberOffset;
            memory = true;
        } else if (first && l1 == 'H' && l2 == 'C') {
            form = { Area::HC, 2 };
            column = p + 2;
            memory = true;
        }
        char text[OperandScanner::MaxScanLength + 1];
        int length = 0;
        bool point = false;
        // At most MaxScanLength characters are gathered, stopping at the end, a comma or a '/'.
        // The text starts at the number for memory and at the operand's first character otherwise,
        // so a sign reaches Atof.
        for (int col = column; length < OperandScanner::MaxScanLength; ++col) {
            const char ch = line[col];
            if (ch == '\0' || ch == ',' || ch == '/')
                break;
            point = point || ch == '.';
            text[length++] = ch;
        }
        text[length] = '\0';
        // A "2#" operand starts with a digit but is excluded here, so it takes neither branch and
        // reads Nothing. Example: "VD100" gives memory V index 100 through Atoi; "-3" gives the
        // constant -3.0.
        if (point || (!memory && IsDecimalStart(l1) && !IsBinaryConstant(line, p))) {
            // A number with a point is a constant, even after memory letters; a whole number
            // reads as the real of its value.
            d.From = Source::Constant;
            d.RealValue = OperandDecoder::Atof(text);
        } else if (memory) {
            const int n = Scanner::Atoi(text);
            SetMemory(d, Location::Cells(form.Where, n));
            SetNumber(d, numberSlot, n);
        }
        // The second operand starts two columns past the first comma at or after the number,
        // whichever branch was taken.
        if (first)
            SetColumn(
                d, Slot::Second, Scanner::FindColumn(line, column, [](char ch) { return ch == ','; }) + 2);
    }
    return d;
}

} // namespace

DecodedOperand OperandDecoder::RealFirst(LineView line)
{
    return Real(line, true, 7);
}

DecodedOperand OperandDecoder::RealSecond(LineView line, int column)
{
    return Real(line, false, column);
}

int OperandDecoder::ThirdColumn(LineView line)
{
    auto stop = [](char c) { return c == ',' || c == '/'; };
    // The second search starts one past the first comma or '/'. If the first search reached the
    // end, k stays there. Example: a second comma at column 20 gives 22.
    int k = Scanner::FindColumn(line, 0, stop);
    if (line[k] != '\0')
        k = Scanner::FindColumn(line, k + 1, stop);
    return k + 2;
}

namespace {

// The operand at column p as the first operand of a line of its own: at column 7, ended by a
// comma as a first operand is; columns 249 and beyond hold the end, as in every row.
std::array<char, LineView::StoredWidth> AsFirstOperand(LineView line, int p)
{
    // The row is zero-filled, so every column after the appended ", " reads as the end of the
    // text.
    std::array<char, LineView::StoredWidth> row {};
    int k = 0;
    // Seven blanks put the operand at column 7, where First expects it.
    while (k < 7)
        row[static_cast<std::size_t>(k++)] = ' ';
    // The copy stops at the end, a comma, or a length cap that keeps the comma, the blank and
    // trailing zeros inside the row.
    for (int c = p; line[c] != '\0' && line[c] != ',' && k < LineView::StoredWidth - 9; ++c)
        row[static_cast<std::size_t>(k++)] = line[c];
    row[static_cast<std::size_t>(k++)] = ',';
    row[static_cast<std::size_t>(k)] = ' ';
    return row;
}

// Turns first-operand traces into a second operand's: no first location, no column, and a First
// number moved to the Second slot.
DecodedOperand WithSecondTraces(DecodedOperand d)
{
    d.SetsFirstLocation = false;
    d.ColumnSlot = Slot::None;
    if (d.NumberSlot == Slot::First)
        d.NumberSlot = Slot::Second;
    d.LastSlot = Slot::Second;
    return d;
}

} // namespace

DecodedOperand OperandDecoder::FirstAt(LineView line, int p, int width)
{
    // The result holds only plain values, so nothing depends on the local row after First returns.
    const auto row = AsFirstOperand(line, p);
    return WithSecondTraces(First(LineView(row.data()), width));
}

DecodedOperand OperandDecoder::RealFirstAt(LineView line, int p)
{
    const auto row = AsFirstOperand(line, p);
    return WithSecondTraces(RealFirst(LineView(row.data())));
}

DecodedOperand OperandDecoder::ThirdByte(LineView line)
{
    DecodedOperand d;
    // The third operand's letters are not recorded, and no number or column trace is set in any
    // branch.
    d.SetsLetters = false;
    const int t = ThirdColumn(line);
    const char l1 = line[t];
    const char l2 = line[t + 1];

    CellForm form {};
    if (l1 == '*') {
        const bool known = l2 == 'V' || l2 == 'L' || l2 == 'A';
        SetPointer(d, l2, Scanner::ScanByteNumber(line, known ? t + 3 : t + 2));
        // A pointer's byte is cut only when it leads to cells; an AC byte is always cut, and other
        // byte cells never are.
        d.Cut = DecodedOperand::ByteCut::WhenCells;
    } else if (IsHexConstant(line, t)) {
        // One or two hex digits after "16#"; without a terminator the read stays Nothing.
        const int end = Scanner::LastTerminator(line, t + 4, t + 5, false, true);
        if (end >= 0)
            SetConstant(d, Scanner::ConvertBase(line, t + 3, end, 16));
    } else if (IsDecimalStart(l1)) {
        // A negative number is cast to unsigned, so "-1" becomes 0xFFFFFFFF before any cut.
        SetConstant(d, static_cast<std::uint32_t>(Scanner::ScanByteNumber(line, t)));
    } else if (MatchCells(line, t, 'B', form)) {
        SetMemory(d, Location::Cells(form.Where, Scanner::ScanByteNumber(line, t + form.NumberOffset)));
        d.Cut = form.Where == Area::AC ? DecodedOperand::ByteCut::Always : DecodedOperand::ByteCut::None;
    }
    return d;
}

DecodedOperand OperandDecoder::ThirdWord(LineView line)
{
    const int t = ClampColumn(ThirdColumn(line));
    CellForm form {};
    // A byte form other than AC is read one byte wide; every other form, AC included, is read as a
    // word through Second.
    const bool byte = MatchCells(line, t, 'B', form) && form.Where != Area::AC;
    DecodedOperand d = Second(line, t, byte ? 1 : 2);
    d.SetsLetters = false;
    // Second's traces are cleared, so reading the third operand changes no number, column or
    // last-operand slot.
    d.NumberSlot = Slot::None;
    d.ColumnSlot = Slot::None;
    d.LastSlot = Slot::None;
    return d;
}

DecodedRun OperandDecoder::Run(LineView line, int width)
{
    DecodedRun run;
    const char l1 = line[7];
    // A pointer's run depends on where the pointer leads at read time, so it is resolved from
    // FirstOperandLocation and not here.
    if (l1 == '*') {
        run.From = DecodedRun::Base::FirstOperand;
        return run;
    }
    CellForm form {};
    // A named run is recorded with index 0 and not direct, so At indexes from the start of the
    // area.
    if (MatchCells(line, 7, WidthLetter(width), form))
        run.Where = Location::Cells(form.Where, 0, false);
    else if (width == 2 && l1 == 'T')
        run.Where = Location::OfTimer(0, false);
    else if (width == 2 && l1 == 'C')
        run.Where = Location::OfCounter(0, false);
    else if (width == 2 && l1 == 'A' && line[8] == 'I' && line[9] == 'W')
        run.Where = Location::Cells(Area::AIW, 0, false);
    if (run.Where.Kind != LocationKind::None)
        run.From = DecodedRun::Base::Named;
    return run;
}

DecodedFollowingOperand OperandDecoder::At(LineView line, int column, int width, bool real)
{
    DecodedFollowingOperand d;
    d.Width = static_cast<std::uint8_t>(width);
    d.Real = real;
    // A column out of range becomes StoredWidth, which reads as the end of the text.
    const int c = ClampColumn(column);
    d.Operand = real ? RealSecond(line, c) : Second(line, c, width);
    return d;
}

DecodedFollowingOperand OperandDecoder::Following(
    LineView line, const DecodedFollowingOperand& earlier, DecodedOperand::Slot slot, int width, bool real)
{
    // The operand can be decoded now only when the earlier read's column is fixed by this line and
    // went to the requested slot.
    if (earlier.Known && earlier.Operand.ColumnSlot == slot)
        return At(line, earlier.Operand.Column, width, real);
    // Otherwise Known is false and Column stays -1, so the reader decodes the operand when it
    // first sees the column.
    DecodedFollowingOperand d;
    d.Known = false;
    d.Width = static_cast<std::uint8_t>(width);
    d.Real = real;
    return d;
}

DecodedFollowingOperand OperandDecoder::Following(
    LineView line, const DecodedOperand& earlier, int width, bool real)
{
    // Known defaults to true, so the earlier operand's Second column decides the result.
    DecodedFollowingOperand first;
    first.Operand = earlier;
    return Following(line, first, DecodedOperand::Slot::Second, width, real);
}

} // namespace quarel::engine
