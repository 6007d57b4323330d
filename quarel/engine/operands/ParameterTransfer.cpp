#include "quarel/engine/operands/ParameterTransfer.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/CallSite.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/state/PlcState.h"

#include <charconv>
#include <string_view>

namespace quarel::engine {

namespace {

using Scanner = OperandScanner;
using Code = ParameterTypeCode;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Bytes of L a parameter of the type takes; 0 for BOOL and the types that are not passed.
int WidthOf(int code)
{
    switch (code) {
    case Code::Byte:
        return 1;
    case Code::Word:
    case Code::Int:
        return 2;
    case Code::Dword:
    case Code::Dint:
    case Code::Real:
        return 4;
    default:
        return 0;
    }
}

char WidthLetter(int width)
{
    return width == 1 ? 'B' : width == 2 ? 'W' : 'D';
}

// VB5, IW2, SMD20, SB3, LD0 ...: the area letters, the width letter and a digit.
bool IsMemoryActual(LineView line, int c, char widthLetter)
{
    switch (line[c]) {
    case 'V':
    case 'I':
    case 'Q':
    case 'M':
    case 'L':
        return line[c + 1] == widthLetter && IsDigit(line[c + 2]);
    case 'S':
        if (line[c + 1] == widthLetter)
            return IsDigit(line[c + 2]);
        return line[c + 1] == 'M' && line[c + 2] == widthLetter && IsDigit(line[c + 3]);
    default:
        return false;
    }
}

// The letters and a digit: AC0, T37, C5, AIW4.
bool IsNumbered(LineView line, int c, std::string_view letters)
{
    for (std::size_t k = 0; k < letters.size(); ++k)
        if (line[c + static_cast<int>(k)] != letters[k])
            return false;
    return IsDigit(line[c + static_cast<int>(letters.size())]);
}

// AIW n read as the second operand of a line is read, were the analog inputs among its forms.
DecodedOperand AnalogInputRead(LineView line, int at)
{
    DecodedOperand read = OperandDecoder::Second(line, at, 2);
    const int n = Scanner::ScanByteNumber(line, at + 3);
    read.From = DecodedOperand::Source::Memory;
    read.SetWhere(Location::Cells(Area::AIW, n));
    read.NumberSlot = DecodedOperand::Slot::Second;
    read.Number = n;
    return read;
}

// 5, +5, -3, 16#1F, 2#101, 1.5, -2.25
bool IsConstantActual(LineView line, int c)
{
    const char first = line[c];
    return IsDigit(first) || ((first == '+' || first == '-') && IsDigit(line[c + 1]));
}

double ParseReal(LineView line, int from, int end)
{
    char text[Scanner::MaxScanLength + 1];
    int length = 0;
    for (int c = from; c < end && length < Scanner::MaxScanLength; ++c)
        text[length++] = line[c];
    text[length] = '\0';
    const char* p = text;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    double value = 0.0;
    std::from_chars(p, text + length, value, std::chars_format::general);
    return negative ? -value : value;
}

// The value of a constant actual as its bits: integers in 32 bits, a REAL as its pattern.
std::uint32_t ConstantValue(LineView line, int c, int code)
{
    const int end = Scanner::FindColumn(line, c, [](char ch) { return ch == ',' || ch == '/'; });
    if (line[c] == '1' && line[c + 1] == '6' && line[c + 2] == '#')
        return Scanner::ConvertBase(line, c + 3, end, 16);
    if (line[c] == '2' && line[c + 1] == '#')
        return Scanner::ConvertBase(line, c + 2, end, 2);
    if (code == Code::Real)
        return RealToBits(ParseReal(line, c, end));
    return static_cast<std::uint32_t>(Scanner::ScanByteNumber(line, c));
}

using BoolArea = DecodedActual::BitArea;

// The bit form at the column and the number of its area letters.
BoolArea ClassifyBool(LineView line, int c, int& letters)
{
    letters = 1;
    const char first = line[c];
    if (first == 'S' && line[c + 1] == 'M' && IsDigit(line[c + 2])) {
        letters = 2;
        return BoolArea::SM;
    }
    if (!IsDigit(line[c + 1]))
        return BoolArea::None;
    switch (first) {
    case 'V':
        return BoolArea::V;
    case 'I':
        return BoolArea::I;
    case 'Q':
        return BoolArea::Q;
    case 'M':
        return BoolArea::M;
    case 'S':
        return BoolArea::S;
    case 'L':
        return BoolArea::L;
    case 'T':
        return BoolArea::T;
    case 'C':
        return BoolArea::C;
    default:
        return BoolArea::None;
    }
}

Area CellArea(BoolArea where)
{
    switch (where) {
    case BoolArea::S:
        return Area::S;
    case BoolArea::SM:
        return Area::SM;
    case BoolArea::L:
        return Area::L;
    default:
        return Area::V;
    }
}

bool BoolExists(BoolArea where, int number, int bit)
{
    switch (where) {
    case BoolArea::I:
    case BoolArea::Q:
        return BitImage<16>::Holds(number, bit);
    case BoolArea::M:
        return BitImage<32>::Holds(number, bit);
    case BoolArea::T:
        return TimerTable::Holds(number);
    case BoolArea::C:
        return CounterTable::Holds(number);
    case BoolArea::None:
        return false;
    default:
        return bit >= 0 && bit <= 7 && MemoryImage::Holds(CellArea(where), number);
    }
}

int ReadBool(const PlcState& s, BoolArea where, int number, int bit)
{
    switch (where) {
    case BoolArea::I:
        return s.ProcessInputBits.Get(number, bit);
    case BoolArea::Q:
        return s.ProcessOutputBits.Get(number, bit);
    case BoolArea::M:
        return s.MarkerBits.Get(number, bit);
    case BoolArea::T:
        return s.Timers.Get(number).Done;
    case BoolArea::C:
        return s.Counters.Get(number).Done;
    case BoolArea::None:
        return 0;
    default:
        return s.Memory.CellBit(CellArea(where), number, bit);
    }
}

void WriteBool(PlcState& s, BoolArea where, int number, int bit, int value)
{
    switch (where) {
    case BoolArea::I:
        s.ProcessInputBits.Set(number, bit, value);
        break;
    case BoolArea::Q:
        s.ProcessOutputBits.Set(number, bit, value);
        break;
    case BoolArea::M:
        s.MarkerBits.Set(number, bit, value);
        break;
    case BoolArea::T:
        if (TimerEntry* timer = s.Timers.Find(number))
            timer->Done = value;
        break;
    case BoolArea::C:
        if (CounterEntry* counter = s.Counters.Find(number))
            counter->Done = value;
        break;
    case BoolArea::None:
        break;
    default:
        s.Memory.SetCellBit(CellArea(where), number, bit, value);
        break;
    }
}

void AdvanceBit(LocalPosition& cursor)
{
    if (++cursor.Bit > 7) {
        cursor.Bit = 0;
        ++cursor.Byte;
    }
}

} // namespace

int ParameterTransfer::TypeCodeOf(LineView declaration)
{
    const int colon = Scanner::FindColumn(declaration, 0, [](char c) { return c == ':'; });
    if (declaration[colon] != ':')
        return Code::NotPassed;
    const char a = declaration[colon + 1];
    const char b = declaration[colon + 2];
    static constexpr struct {
        char A, B;
        int Code;
    } Types[] = { { 'B', 'O', Code::Bool }, { 'B', 'Y', Code::Byte }, { 'W', 'O', Code::Word },
        { 'I', 'N', Code::Int }, { 'D', 'W', Code::Dword }, { 'D', 'I', Code::Dint },
        { 'R', 'E', Code::Real }, { 'S', 'T', Code::String } };
    for (const auto& type : Types)
        if (a == type.A && b == type.B)
            return type.Code;
    return Code::NotPassed;
}

DecodedActual ParameterTransfer::DecodeActual(LineView line, int column, int typeCode)
{
    DecodedActual actual;
    if (typeCode == Code::Bool) {
        actual.What = DecodedActual::Kind::Bool;
        int letters = 0;
        actual.Bit = ClassifyBool(line, column, letters);
        if (actual.Bit != BoolArea::None) {
            actual.Letters = letters;
            const int at = column + letters;
            actual.Number = Scanner::ScanCallerByteNumber(line, at);
            const bool numbered = actual.Bit == BoolArea::T || actual.Bit == BoolArea::C;
            actual.BitNumber = numbered ? 0 : Scanner::ScanCallerBitNumber(line, at);
            actual.Exists = BoolExists(actual.Bit, actual.Number, actual.BitNumber);
        }
        return actual;
    }
    const int width = WidthOf(typeCode);
    if (width == 0)
        return actual;
    actual.Width = width;
    // The readers take the actual as a second operand at the column.
    const int at = OperandDecoder::ClampColumn(column);
    // Timers, counters and analog inputs are words; an accumulator gives every width.
    const bool word = width == 2;
    if (IsMemoryActual(line, column, WidthLetter(width)) || IsNumbered(line, column, "AC")
        || (word && (IsNumbered(line, column, "T") || IsNumbered(line, column, "C")))) {
        actual.What = DecodedActual::Kind::Memory;
        actual.PassRead = typeCode == Code::Real ? OperandDecoder::RealSecond(line, at)
                                                 : OperandDecoder::Second(line, at, width);
        actual.ReturnRead = OperandDecoder::Second(line, at, width);
    } else if (word && IsNumbered(line, column, "AIW")) {
        actual.What = DecodedActual::Kind::Memory;
        actual.PassRead = AnalogInputRead(line, at);
        actual.Writable = false;
    } else if ((typeCode == Code::Dword || typeCode == Code::Dint) && line[column] == '&') {
        // A pointer is passed as the address it makes.
        const OperandDecoder::AddressOperand address = OperandDecoder::Address(line, at);
        actual.What = DecodedActual::Kind::Constant;
        actual.Value = address.Value;
        actual.Fault = address.Fault;
    } else if (IsConstantActual(line, column)) {
        actual.What = DecodedActual::Kind::Constant;
        actual.Value = ConstantValue(line, column, typeCode);
    }
    return actual;
}

void ParameterTransfer::AlignCursor()
{
    if (frame_.LocalCursor.Bit != 0) {
        frame_.LocalCursor.Bit = 0;
        ++frame_.LocalCursor.Byte;
    }
}

void ParameterTransfer::PassInputParameter(int typeCode)
{
    LocalPosition& cursor = frame_.LocalCursor;
    const DecodedActual& actual = calling_.Actual(frame_.CallerColumn, typeCode);
    if (actual.What == DecodedActual::Kind::Bool) {
        int value = 0;
        if (actual.Bit != BoolArea::None) {
            frame_.CallerColumn += actual.Letters;
            if (actual.Exists)
                value = ReadBool(s_, actual.Bit, actual.Number, actual.BitNumber);
            else
                s_.Flags.ParameterErrorFlag = 1;
        }
        s_.Memory.SetCellBit(Area::L, cursor.Byte, cursor.Bit, value);
        AdvanceBit(cursor);
        return;
    }
    if (actual.What == DecodedActual::Kind::Skipped)
        return;
    std::uint32_t value = actual.Value;
    if (actual.Fault)
        s_.Flags.ParameterErrorFlag = 1;
    if (actual.What == DecodedActual::Kind::Memory) {
        // The read leaves its traces as a second operand read at CallerColumn.
        s_.SecondOperandColumn = frame_.CallerColumn;
        OperandReader reader(s_);
        value = typeCode == Code::Real ? RealToBits(reader.ReadReal(actual.PassRead))
                                       : reader.Read(actual.PassRead);
    }
    AlignCursor();
    // Parameters that would reach past L63 are not written.
    if (actual.Width == 1)
        s_.Memory.SetCell(Area::L, cursor.Byte, static_cast<int>(value & 0xFFu));
    else if (actual.Width == 2)
        s_.Memory.SplitWord(Area::L, cursor.Byte, value);
    else
        s_.Memory.SplitDword(Area::L, cursor.Byte, value);
    cursor.Byte += actual.Width;
    ++frame_.CallerColumn;
}

void ParameterTransfer::ReturnOutputParameters(int typeCode)
{
    LocalPosition& cursor = frame_.LocalCursor;
    const DecodedActual& actual = calling_.Actual(frame_.CallerColumn, typeCode);
    if (actual.What == DecodedActual::Kind::Bool) {
        const int value = s_.Memory.CellBit(Area::L, cursor.Byte, cursor.Bit);
        if (actual.Bit != BoolArea::None) {
            frame_.CallerColumn += actual.Letters;
            // A parameter that found no room in L has no value to give back.
            if (!actual.Exists)
                s_.Flags.ParameterErrorFlag = 1;
            else if (MemoryImage::Holds(Area::L, cursor.Byte))
                WriteBool(s_, actual.Bit, actual.Number, actual.BitNumber, value);
        }
        AdvanceBit(cursor);
        return;
    }
    if (actual.What == DecodedActual::Kind::Skipped)
        return;
    const int width = actual.Width;
    AlignCursor();
    std::uint32_t value;
    if (width == 1)
        value = static_cast<std::uint32_t>(s_.Memory.Cell(Area::L, cursor.Byte));
    else if (width == 2)
        value = s_.Memory.AssembleWord(Area::L, cursor.Byte);
    else
        value = s_.Memory.AssembleDword(Area::L, cursor.Byte);
    // The read names the store's area and number. A constant actual receives nothing, and
    // neither does one whose parameter found no room in L. An analog input cannot be written:
    // the box names the CALL line, where the return leaves the program counter.
    if (!actual.Writable)
        s_.Flags.ParameterErrorFlag = 1;
    else if (actual.What == DecodedActual::Kind::Memory && MemoryImage::Holds(Area::L, cursor.Byte, width)) {
        s_.SecondOperandColumn = frame_.CallerColumn;
        OperandReader(s_).Read(actual.ReturnRead);
        OperandStore store(s_);
        if (width == 1)
            store.StoreByte(s_.SecondOperandNumber, static_cast<int>(value));
        else if (width == 2)
            store.StoreWord(s_.SecondOperandNumber, static_cast<int>(value));
        else
            store.StoreDword(s_.SecondOperandNumber, static_cast<int>(value));
    }
    cursor.Byte += width;
    ++frame_.CallerColumn;
}

} // namespace quarel::engine
