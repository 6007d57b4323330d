/*
 * Turns the operands of the current program row into values. The first operand is read from column
 * 7, and the second from the SecondOperandColumn that the first read leaves. The third is found by
 * counting separators. Each reader tells pointers, hex, binary, decimal and character constants,
 * address-of forms and memory forms apart, resolves a memory form into a Location and reads it
 * through ReadLocation. Reads record the operand letters, numbers, locations and next column in
 * the state, so ReadFirst or ReadReal(true) must come before the second read, and AtLocation
 * depends on the last first read. Only direct operands out of range set the parameter error flag.
 */
#include "quarel/engine/memory/OperandReader.h"

#include "quarel/engine/PlcState.h"
#include "quarel/engine/memory/OperandScanner.h"
#include "quarel/engine/memory/PointerValue.h"
#include "quarel/engine/memory/RealBcd.h"

#include <charconv>

namespace quarel::engine {

namespace {

using Scanner = OperandScanner;

// An area and where its number starts: VW100 has offset 2, SMB28 has offset 3.
struct CellForm {
    Area Where;
    int NumberOffset; // columns from the operand's first character to its number
};

// IB/IW/ID and the like for the width letter, SMB/SMW/SMD, and AC for every width.
bool MatchCells(LineView line, int p, char widthLetter, CellForm& form)
{
    // For I, Q, M, V and L the second letter must be the width letter, e.g. VB10 for width 1 but
    // not for width 2.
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
        // An S followed by M is SM, with the number after three letters, e.g. SMW22; form is
        // filled in even on a mismatch, and callers then ignore it.
        form = { Area::SM, 3 };
        return b == 'M' && line[p + 2] == widthLetter;
    case 'A':
        // AC matches for every width: AC0 is read as a byte, word or double word alike.
        form = { Area::AC, 2 };
        return b == 'C';
    default:
        return false;
    }
}

char WidthLetter(int width)
{
    // Every width other than 1 or 2 is treated as a double word.
    return width == 1 ? 'B' : width == 2 ? 'W' : 'D';
}

std::uint32_t Mask(std::uint32_t value, int width)
{
    // A width of 4, or any width other than 1 and 2, passes all 32 bits.
    return width == 1 ? value & 0xFFu : width == 2 ? value & 0xFFFFu : value;
}

bool IsDecimalStart(char c)
{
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

// The column after a number scanned from column p: its printed length and a comma and a blank.
int NextColumn(int p, int number, int width)
{
    // Skips the printed number plus a comma and a blank: VB10 scanned from column 9 gives 9 + 2 +
    // 2 = 13.
    int column = p + Scanner::PrintedLength(number) + 2;
    if (width == 4 && number == -1)
        column += 8;
    return column;
}

// A column the operand layer may compute from: every column past the row reads the end.
int ClampColumn(int column)
{
    // StoredWidth reads as '\0' in LineView, so a bad column makes every later read see the end of
    // the row.
    return (column < 0 || column > LineView::StoredWidth) ? LineView::StoredWidth : column;
}

double Atof(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    // The sign is taken here and only the rest goes to from_chars, so "+1.5" and "-1.5" parse
    // alike.
    if (*text == '+' || *text == '-') {
        negative = *text == '-';
        ++text;
    }
    double value = 0.0;
    const char* end = text;
    while (*end != '\0')
        ++end;
    // If parsing fails, from_chars leaves value at 0.0; trailing text after a valid number is
    // ignored.
    std::from_chars(text, end, value, std::chars_format::general);
    return negative ? -value : value;
}

} // namespace

void OperandReader::Fault(const Location& where)
{
    // A location reached through a pointer or by advancing has Direct false, so it reads 0 without
    // setting the flag.
    if (where.Direct)
        s_.Flags.ParameterErrorFlag = 1;
}

std::uint32_t OperandReader::ReadLocation(const Location& where, int width)
{
    switch (where.Kind) {
    case LocationKind::Cells:
        // Byte areas assemble big-endian values from consecutive cells, and every cell must exist:
        // in V's 10240 cells VD10236 fits, but VD10237 faults.
        if (IsByteArea(where.Where)) {
            if (!MemoryImage::Holds(where.Where, where.Index, width))
                break;
            if (width == 1)
                return static_cast<std::uint32_t>(s_.Memory.Cell(where.Where, where.Index));
            return width == 2 ? s_.Memory.AssembleWord(where.Where, where.Index)
                              : s_.Memory.AssembleDword(where.Where, where.Index);
        }
        // AC, HC, AIW and AQW hold a whole value per cell, so the width is ignored and only the
        // index is checked.
        if (!MemoryImage::Holds(where.Where, where.Index))
            break;
        return static_cast<std::uint32_t>(s_.Memory.Cell(where.Where, where.Index));
    case LocationKind::Timer:
        if (!TimerTable::Holds(where.Index))
            break;
        return static_cast<std::uint32_t>(s_.Timers.Get(where.Index).Current);
    case LocationKind::Counter:
        if (!CounterTable::Holds(where.Index))
            break;
        return static_cast<std::uint32_t>(s_.Counters.Get(where.Index).Current);
    case LocationKind::PointerItself:
        return where.Pointer;
    case LocationKind::None:
        return 0;
    }
    // Reached only by an index out of range; the fault depends on Direct, and the value is 0.
    Fault(where);
    return 0;
}

Location OperandReader::Advance(const Location& where, long long delta, int width)
{
    // A zero delta keeps the location as it is, Direct included.
    if (delta == 0)
        return where;
    Location moved = where;
    moved.Direct = false;
    long long index = where.Index;
    switch (where.Kind) {
    case LocationKind::Cells:
        index += delta;
        break;
    case LocationKind::Timer:
    case LocationKind::Counter:
        // Timer and counter indices count elements, not bytes: a delta of 4 at width 2 moves 2
        // numbers on.
        index += delta / width;
        break;
    default:
        return moved;
    }
    // Far outside every area, whatever the arithmetic gave.
    moved.Index = (index < 0 || index > 0xFFFFFF) ? -1 : static_cast<int>(index);
    return moved;
}

Location OperandReader::ResolvePointer(char registerLetter, int number)
{
    Location reg;
    if (registerLetter == 'V')
        reg = Location::Cells(Area::V, number);
    else if (registerLetter == 'L')
        reg = Location::Cells(Area::L, number);
    else if (registerLetter == 'A')
        reg = Location::Cells(Area::AC, number);
    else
        return {};
    // A V or L register needs four cells for its double word, while an AC register is one cell:
    // *AC3 resolves, but *AC4 faults and gives no location.
    const bool exists = IsByteArea(reg.Where) ? MemoryImage::Holds(reg.Where, number, 4)
                                              : MemoryImage::Holds(reg.Where, number);
    if (!exists) {
        Fault(reg);
        return {};
    }
    // The register's double word is the pointer, followed once.
    return PointerValue::FollowPointer(ReadLocation(reg, 4));
}

std::uint32_t OperandReader::ReadFirst(int width)
{
    const LineView line = s_.CurrentLine();
    const char l1 = line[7];
    const char l2 = line[8];
    s_.OperandLetter1 = l1;
    s_.OperandLetter2 = l2;
    Location where;
    std::uint32_t value = 0;

    if (l1 == '*') {
        // A known register letter takes three characters (*VD, *LD, *AC), so the number starts at
        // column 10; otherwise it starts at column 9.
        const int column = (l2 == 'V' || l2 == 'L' || l2 == 'A') ? 10 : 9;
        const int n = Scanner::ScanByteNumber(line, column);
        // The next column is set before the pointer resolves, so a failed pointer still leaves the
        // second operand's column.
        s_.SecondOperandColumn = NextColumn(column, n, width);
        where = ResolvePointer(l2, n);
        value = ReadLocation(where, width);
    } else if (IsHexConstant(line, 7)) {
        const int digits = width * 2;
        // The digits follow 16# at column 10, and the comma is sought between columns 11 and 10 +
        // 2 × width (11..14 for a word); with no comma the value stays 0 and the second column is
        // not moved.
        const int comma = Scanner::LastTerminator(line, 11, 10 + digits, true, false);
        if (comma >= 0) {
            value = Scanner::ConvertBase(line, 10, comma, 16);
            s_.SecondOperandColumn = comma + 2;
        }
        // A constant names no cell, so its number is 0.
        s_.FirstOperandNumber = 0;
    } else if (IsBinaryConstant(line, 7)) {
        // A double word also allows only 16 binary digits.
        const int digits = width == 1 ? 8 : 16;
        const int comma = Scanner::LastTerminator(line, 10, 9 + digits, true, false);
        if (comma >= 0) {
            value = Scanner::ConvertBase(line, 9, comma, 2);
            s_.SecondOperandColumn = comma + 2;
        }
        s_.FirstOperandNumber = 0;
    } else if (l1 == '\'') {
        int column = 9;
        // The number scan starts at the closing quote: column 9 for one character, 10 for two, 12
        // for four.
        if (width >= 2 && line[9] != '\'')
            column = (width == 4 && line[10] != '\'') ? 12 : 10;
        const int n = Scanner::ScanByteNumber(line, column);
        // The characters from column 8 on are packed big-endian: 'AB' gives (code of A << 8) +
        // code of B.
        if (width == 1)
            value = line.Code(8);
        else if (width == 2)
            value = (static_cast<std::uint32_t>(line.Code(8)) << 8) + line.Code(9);
        else
            value = (static_cast<std::uint32_t>(line.Code(8)) << 24)
                | (static_cast<std::uint32_t>(line.Code(9)) << 16)
                | (static_cast<std::uint32_t>(line.Code(10)) << 8) | line.Code(11);
        s_.FirstOperandNumber = n;
        s_.SecondOperandColumn = NextColumn(column, n, width);
    } else if (IsDecimalStart(l1)) {
        // Byte constants are unsigned and read from column 7 even after a '+'.
        const int column = (width > 1 && l1 == '+') ? 8 : 7;
        const int n = Scanner::ScanByteNumber(line, column);
        // A negative byte constant becomes 0; for words and double words the two's-complement bits
        // are kept, and -1 as a word is cut to 0xFFFF by Mask.
        value = (width == 1 && n < 0) ? 0 : static_cast<std::uint32_t>(n);
        s_.FirstOperandNumber = n;
        s_.SecondOperandColumn = NextColumn(column, n, width);
    } else if (width == 4 && l1 == '&') {
        int column = 9;
        int code = -1;
        Location named;
        // Only &IB, &QB, &MB, &SB and &VB name byte areas; any other letter after & and before B
        // leaves code at -1, so the value is 0 and no error is set.
        if (line[9] == 'B') {
            column = 10;
            switch (l2) {
            case 'I':
                code = PointerValue::CodeI;
                named.Where = Area::I;
                break;
            case 'Q':
                code = PointerValue::CodeQ;
                named.Where = Area::Q;
                break;
            case 'M':
                code = PointerValue::CodeM;
                named.Where = Area::M;
                break;
            case 'S':
                code = PointerValue::CodeS;
                named.Where = Area::S;
                break;
            case 'V':
                code = PointerValue::CodeV;
                named.Where = Area::V;
                break;
            default:
                column = 9;
                break;
            }
        } else if (l2 == 'T') {
            code = PointerValue::CodeT;
        } else if (l2 == 'C') {
            code = PointerValue::CodeC;
        }
        const int n = Scanner::ScanByteNumber(line, column);
        if (code == PointerValue::CodeT || code == PointerValue::CodeC) {
            // T and C are checked with TimerTable::Holds, and their offset is doubled: &T5 gives
            // offset 10.
            if (TimerTable::Holds(n))
                value = PointerValue::MakePointer(code, 2 * n);
            else
                s_.Flags.ParameterErrorFlag = 1;
        } else if (code >= 0) {
            // A byte address outside its area sets the parameter error flag and leaves the value
            // at 0.
            if (MemoryImage::Holds(named.Where, n))
                value = PointerValue::MakePointer(code, n);
            else
                s_.Flags.ParameterErrorFlag = 1;
        }
        s_.FirstOperandNumber = n;
        s_.SecondOperandColumn = NextColumn(column, n, width);
    } else {
        CellForm form {};
        // Column 9 stays in use for HC and for forms that are not recognized.
        int column = 9;
        if (MatchCells(line, 7, WidthLetter(width), form)) {
            column = 7 + form.NumberOffset;
            where = Location::Cells(form.Where, Scanner::ScanByteNumber(line, column));
        } else if (width == 2 && (l1 == 'T' || l1 == 'C')) {
            // The number of a timer or counter follows its single letter, e.g. T37.
            column = 8;
            const int n = Scanner::ScanByteNumber(line, column);
            where = l1 == 'T' ? Location::OfTimer(n) : Location::OfCounter(n);
        } else if (width == 2 && l1 == 'A' && l2 == 'I' && line[9] == 'W') {
            column = 10;
            where = Location::Cells(Area::AIW, Scanner::ScanByteNumber(line, column));
        } else if (width == 4 && l1 == 'H' && l2 == 'C') {
            where = Location::Cells(Area::HC, Scanner::ScanByteNumber(line, column));
        }
        // An unrecognized form still has its number scanned, so the next column moves past it;
        // where stays None and reads 0 with no fault.
        const int n = where.Kind == LocationKind::None ? Scanner::ScanByteNumber(line, column) : where.Index;
        value = ReadLocation(where, width);
        s_.FirstOperandNumber = n;
        s_.SecondOperandColumn = NextColumn(column, n, width);
    }

    // AtLocation later steps from this location and number.
    s_.FirstOperandLocation = where;
    s_.LastOperandLocation = where;
    s_.LastOperandNumber = s_.FirstOperandNumber;
    return Mask(value, width);
}

std::uint32_t OperandReader::ReadSecond(int width)
{
    const LineView line = s_.CurrentLine();
    // The stored column may come from arithmetic on an odd row, so it is clamped before it is
    // used.
    const int c = ClampColumn(s_.SecondOperandColumn);
    const char l1 = line[c];
    const char l2 = line[c + 1];
    s_.OperandLetter1 = l1;
    s_.OperandLetter2 = l2;
    Location where;
    std::uint32_t value = 0;

    if (l1 == '*') {
        const bool known = l2 == 'V' || l2 == 'L' || l2 == 'A';
        // *VD, *LD and *AC take three characters, so the number begins at c + 3.
        const int n = Scanner::ScanByteNumber(line, known ? c + 3 : c + 2);
        s_.SecondOperandNumber = n;
        where = ResolvePointer(l2, n);
        value = ReadLocation(where, width);
    } else if (IsHexConstant(line, c)) {
        // The hex digits start at c + 3, and the end is sought up to two digits per byte of width;
        // if none is found the value is 0.
        const int end = Scanner::LastTerminator(line, c + 4, c + 3 + width * 2, false, true);
        if (end >= 0)
            value = Scanner::ConvertBase(line, c + 3, end, 16);
        s_.SecondOperandNumber = 0;
    } else if (width <= 2 && IsBinaryConstant(line, c)) {
        const int digits = width == 1 ? 8 : 16;
        const int end = Scanner::LastTerminator(line, c + 3, c + 2 + digits, true, true);
        if (end >= 0)
            value = Scanner::ConvertBase(line, c + 2, end, 2);
        s_.SecondOperandNumber = 0;
    } else if (IsDecimalStart(l1)) {
        const int column = (width > 1 && l1 == '+') ? c + 1 : c;
        const int n = Scanner::ScanByteNumber(line, column);
        value = (width == 1 && n < 0) ? 0 : static_cast<std::uint32_t>(n);
        s_.SecondOperandNumber = n;
        // Only word instructions get a third operand column here.
        if (width == 2)
            s_.ThirdOperandColumn = column + Scanner::PrintedLength(n) + 2;
    } else {
        CellForm form {};
        int column = c + 2;
        if (MatchCells(line, c, WidthLetter(width), form)) {
            column = c + form.NumberOffset;
            where = Location::Cells(form.Where, Scanner::ScanByteNumber(line, column));
        } else if (width == 2 && (l1 == 'T' || l1 == 'C')) {
            column = c + 1;
            const int n = Scanner::ScanByteNumber(line, column);
            where = l1 == 'T' ? Location::OfTimer(n) : Location::OfCounter(n);
        } else if (width == 2 && l1 == 'A' && l2 == 'Q' && line[c + 2] == 'W') {
            column = c + 3;
            where = Location::Cells(Area::AQW, Scanner::ScanByteNumber(line, column));
        }
        // Unlike the first operand, an unrecognized second operand gets number 0 and does not move
        // the third column.
        const int n = where.Kind == LocationKind::None ? 0 : where.Index;
        value = ReadLocation(where, width);
        s_.SecondOperandNumber = n;
        if (width == 2 && where.Kind != LocationKind::None)
            s_.ThirdOperandColumn = column + Scanner::PrintedLength(n) + 2;
    }

    s_.LastOperandLocation = where;
    s_.LastOperandNumber = s_.SecondOperandNumber;
    return Mask(value, width);
}

double OperandReader::ReadReal(bool first)
{
    const LineView line = s_.CurrentLine();
    // The first real starts at column 7, and the second at the column the first read left.
    const int p = first ? 7 : ClampColumn(s_.SecondOperandColumn);
    const char l1 = line[p];
    const char l2 = line[p + 1];
    s_.OperandLetter1 = l1;
    s_.OperandLetter2 = l2;
    // Refers to whichever operand number this read records.
    int& number = first ? s_.FirstOperandNumber : s_.SecondOperandNumber;
    Location where;
    double value = 0.0;

    if (l1 == '*') {
        const bool known = l2 == 'V' || l2 == 'L' || l2 == 'A';
        const int column = p + (known ? 3 : 2);
        const int n = Scanner::ScanByteNumber(line, column);
        // A first operand moves the next column past its number; a second one records its number.
        if (first)
            s_.SecondOperandColumn = column + Scanner::PrintedLength(n) + 2;
        else
            s_.SecondOperandNumber = n;
        where = ResolvePointer(l2, n);
        value = BitsToReal(ReadLocation(where, 4));
    } else if (IsHexConstant(line, p)) {
        // A real in hex has eight digits, so the comma is sought from p + 4 to p + 11.
        const int comma = Scanner::LastTerminator(line, p + 4, p + 11, true, false);
        if (comma >= 0) {
            value = BitsToReal(Scanner::ConvertBase(line, p + 3, comma, 16));
            if (first)
                s_.SecondOperandColumn = comma + 2;
        }
        number = 0;
    } else {
        CellForm form {};
        int column = p;
        bool memory = false;
        // Memory reals use the D forms (VD, MD, SMD, AC and the like); HC is allowed only as the
        // first operand.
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
        // Collects the text up to a comma, a slash or the end of the row, at most MaxScanLength
        // characters; for VD100 this is "100".
        for (int col = column; length < OperandScanner::MaxScanLength; ++col) {
            const char ch = line[col];
            if (ch == '\0' || ch == ',' || ch == '/')
                break;
            point = point || ch == '.';
            text[length++] = ch;
        }
        text[length] = '\0';
        // A point anywhere makes the text a literal: "12.5" is read by Atof. Text without a point
        // is read as a memory address when the form matched, and otherwise the value stays 0.0.
        if (point) {
            value = Atof(text);
        } else if (memory) {
            const int n = Scanner::Atoi(text);
            where = Location::Cells(form.Where, n);
            value = BitsToReal(ReadLocation(where, 4));
            number = n;
        }
        if (first)
            s_.SecondOperandColumn = Scanner::FindColumn(line, column, [](char ch) { return ch == ','; }) + 2;
    }

    if (first)
        s_.FirstOperandLocation = where;
    s_.LastOperandLocation = where;
    s_.LastOperandNumber = number;
    return value;
}

Location OperandReader::AtLocation(int index, int width)
{
    const LineView line = s_.CurrentLine();
    const char l1 = line[7];
    // For a pointer first operand, element index is reached by moving from the resolved location
    // by index minus FirstOperandNumber.
    if (l1 == '*')
        return Advance(s_.FirstOperandLocation, static_cast<long long>(index) - s_.FirstOperandNumber, width);
    CellForm form {};
    Location where;
    // Direct forms are rebuilt at the element index with Direct false, so an element out of range
    // reads 0 without a fault; constants give None.
    if (MatchCells(line, 7, WidthLetter(width), form))
        where = Location::Cells(form.Where, index, false);
    else if (width == 2 && l1 == 'T')
        where = Location::OfTimer(index, false);
    else if (width == 2 && l1 == 'C')
        where = Location::OfCounter(index, false);
    else if (width == 2 && l1 == 'A' && line[8] == 'I' && line[9] == 'W')
        where = Location::Cells(Area::AIW, index, false);
    where.Direct = false;
    return where;
}

int OperandReader::ReadByteOperand1()
{
    return static_cast<int>(ReadFirst(1));
}

int OperandReader::ReadByteOperand2()
{
    return static_cast<int>(ReadSecond(1));
}

int OperandReader::ReadByteOperand3()
{
    const LineView line = s_.CurrentLine();
    auto stop = [](char c) { return c == ',' || c == '/'; };
    // t lands two columns past the second ',' or '/' of the row, which skips that separator and
    // its blank.
    int k = Scanner::FindColumn(line, 0, stop);
    if (line[k] != '\0')
        k = Scanner::FindColumn(line, k + 1, stop);
    const int t = k + 2;
    const char l1 = line[t];
    const char l2 = line[t + 1];

    if (l1 == '*') {
        const bool known = l2 == 'V' || l2 == 'L' || l2 == 'A';
        const Location where = ResolvePointer(l2, Scanner::ScanByteNumber(line, known ? t + 3 : t + 2));
        const std::uint32_t value = ReadLocation(where, 1);
        // A pointer to byte cells gives the low 8 bits, while a timer, a counter or PointerItself
        // value is returned whole.
        return where.Kind == LocationKind::Cells ? static_cast<int>(value & 0xFFu) : static_cast<int>(value);
    }
    if (IsHexConstant(line, t)) {
        // A hex byte has at most two digits, so the end is sought only at t + 4 and t + 5.
        const int end = Scanner::LastTerminator(line, t + 4, t + 5, false, true);
        return end >= 0 ? static_cast<int>(Scanner::ConvertBase(line, t + 3, end, 16)) : 0;
    }
    // A decimal third operand is returned as scanned, so a negative value stays negative.
    if (IsDecimalStart(l1))
        return Scanner::ScanByteNumber(line, t);
    CellForm form {};
    if (MatchCells(line, t, 'B', form)) {
        const Location where
            = Location::Cells(form.Where, Scanner::ScanByteNumber(line, t + form.NumberOffset));
        const std::uint32_t value = ReadLocation(where, 1);
        // An AC cell holds a whole value, so only its low byte is taken; byte cells already hold
        // 0..255.
        return static_cast<int>(form.Where == Area::AC ? value & 0xFFu : value);
    }
    return 0;
}

int OperandReader::ReadByteAt(int index)
{
    // Element reads are cut to the element width; double words are returned unmasked.
    return static_cast<int>(ReadLocation(AtLocation(index, 1), 1) & 0xFFu);
}

int OperandReader::ReadWordOperand1()
{
    return static_cast<int>(ReadFirst(2));
}

int OperandReader::ReadWordOperand2()
{
    return static_cast<int>(ReadSecond(2));
}

int OperandReader::ReadWordAt(int index)
{
    return static_cast<int>(ReadLocation(AtLocation(index, 2), 2) & 0xFFFFu);
}

std::int32_t OperandReader::ReadDwordOperand1()
{
    return static_cast<std::int32_t>(ReadFirst(4));
}

std::int32_t OperandReader::ReadDwordOperand2()
{
    return static_cast<std::int32_t>(ReadSecond(4));
}

std::int32_t OperandReader::ReadDwordAt(int index)
{
    return static_cast<std::int32_t>(ReadLocation(AtLocation(index, 4), 4));
}

double OperandReader::ReadRealOperand1()
{
    return ReadReal(true);
}

double OperandReader::ReadRealOperand2()
{
    return ReadReal(false);
}

double OperandReader::ReadRealAt(int index)
{
    // The four bytes of the element are reinterpreted as a real by BitsToReal.
    return BitsToReal(ReadLocation(AtLocation(index, 4), 4));
}

} // namespace quarel::engine
