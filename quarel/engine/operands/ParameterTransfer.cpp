/*
 * Moves subroutine parameters between the actuals of a CALL line and L memory. Character tests
 * classify each actual by its area letters and digits. DecodeActual turns an actual into a
 * DecodedActual that carries the operand decodings for passing and returning. PassInputParameter
 * reads the actual through OperandReader into L at the frame's LocalCursor. ReturnOutputParameters
 * reads L at the same cursor and writes back through OperandStore. Both advance CallerColumn and
 * LocalCursor in step, and CallerLocalsIn swaps the caller's L memory in while an actual in L is
 * reached.
 */
#include "quarel/engine/operands/ParameterTransfer.h"

#include "quarel/engine/memory/RealBcd.h"
#include "quarel/engine/operands/CallSite.h"
#include "quarel/engine/operands/OperandDecoder.h"
#include "quarel/engine/operands/OperandReader.h"
#include "quarel/engine/operands/OperandScanner.h"
#include "quarel/engine/operands/OperandStore.h"
#include "quarel/engine/state/PlcState.h"

#include <optional>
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

// Any width other than 1 or 2 gives 'D', so WidthOf's 4 maps to the double-word letter.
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
    // S takes two forms: SB3, with the width letter right after S, and SMB20, with M first and the
    // width letter one column later.
    case 'S':
        if (line[c + 1] == widthLetter)
            return IsDigit(line[c + 2]);
        // For SMD20 with letter D, line[c+1] is 'M' rather than 'D', so the width letter is sought
        // at c+2 and the digit at c+3.
        return line[c + 1] == 'M' && line[c + 2] == widthLetter && IsDigit(line[c + 3]);
    default:
        return false;
    }
}

// The letters and a digit: AC0, T37, C5, AIW4.
bool IsNumbered(LineView line, int c, std::string_view letters)
{
    // A mismatch returns before the digit is checked, so "AC" against "AQW3" fails at its second
    // letter.
    for (std::size_t k = 0; k < letters.size(); ++k)
        if (line[c + static_cast<int>(k)] != letters[k])
            return false;
    // Only the first character after the letters must be a digit; the length of the number is left
    // to the readers.
    return IsDigit(line[c + static_cast<int>(letters.size())]);
}

// 5, +5, -3, 16#1F, 2#101, 1.5, 'A'
bool IsConstantActual(LineView line, int c)
{
    const char first = line[c];
    // A sign counts only when a digit follows it, so "-X" is not a constant; a leading quote
    // admits a character constant.
    return IsDigit(first) || ((first == '+' || first == '-') && IsDigit(line[c + 1])) || first == '\'';
}

// *VD200, *LD4, *AC1
bool IsIndirectActual(LineView line, int c)
{
    if (line[c] != '*')
        return false;
    const char reg = line[c + 1];
    const char width = line[c + 2];
    // *VD200 matches V, D and a digit; *AC1 matches A, C and a digit; *VW200 fails because an
    // indirect operand must be a double word.
    return ((reg == 'V' || reg == 'L') && width == 'D' && IsDigit(line[c + 3]))
        || (reg == 'A' && width == 'C' && IsDigit(line[c + 3]));
}

using BoolArea = DecodedActual::BitArea;

// The bit form at the column and the number of its area letters.
BoolArea ClassifyBool(LineView line, int c, int& letters)
{
    letters = 1;
    const char first = line[c];
    // SM0.1 is checked first and takes two letters; S3.0 falls through to the one-letter switch
    // because its second character is a digit.
    if (first == 'S' && line[c + 1] == 'M' && IsDigit(line[c + 2])) {
        letters = 2;
        return BoolArea::SM;
    }
    // Every one-letter form needs a digit right after its letter; an unknown letter with a digit
    // still ends at None.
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

// Only areas whose bits live in MemoryImage cells are meant to reach this; every other value maps
// to V.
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
        // Timers and counters have no bit number, so only the table index is checked.
        return TimerTable::Holds(number);
    case BoolArea::C:
        return CounterTable::Holds(number);
    case BoolArea::None:
        return false;
    default:
        // V, S, SM and L need a bit from 0 to 7 and an existing cell.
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
        // A T or C bit reads the entry's Done flag.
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
        // Find gives null for a missing entry, and then nothing is written.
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

// The caller's L memory in the L area while an actual that names it is reached, the routine's
// kept aside. With no level open there is no caller: an empty L memory of its own stands in, read
// as zeros and dropped with what was written into it.
class CallerLocalsIn {
public:
    // When not needed, caller_ stays null and the destructor swaps nothing. Copying is deleted
    // because each copy would swap again.
    CallerLocalsIn(PlcState& s, LocalMemory* caller, bool needed)
        : s_(s)
    {
        if (!needed)
            return;
        // none_ lives in this object, so the pointer stays valid until the destructor swaps the
        // routine's L memory back.
        caller_ = caller ? caller : &none_.emplace();
        s_.Memory.SwapLocals(*caller_);
    }
    ~CallerLocalsIn()
    {
        if (caller_)
            s_.Memory.SwapLocals(*caller_);
    }
    CallerLocalsIn(const CallerLocalsIn&) = delete;
    CallerLocalsIn& operator=(const CallerLocalsIn&) = delete;

private:
    PlcState& s_;
    std::optional<LocalMemory> none_;
    LocalMemory* caller_ = nullptr;
};

void AdvanceBit(LocalPosition& cursor)
{
    // Bit 7 rolls over to bit 0 of the next byte: L3.7 advances to L4.0.
    if (++cursor.Bit > 7) {
        cursor.Bit = 0;
        ++cursor.Byte;
    }
}

} // namespace

int ParameterTransfer::TypeCodeOf(LineView declaration)
{
    const int colon = Scanner::FindColumn(declaration, 0, [](char c) { return c == ':'; });
    // The character at the found column is checked, so a declaration without ':' yields NotPassed.
    if (declaration[colon] != ':')
        return Code::NotPassed;
    const char a = declaration[colon + 1];
    const char b = declaration[colon + 2];
    // Only the two letters after ':' are matched: "X:DWORD;" gives 'D','W', which is Dword, while
    // 'DI' is Dint and 'BO' and 'BY' tell BOOL from BYTE.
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

namespace {

DecodedActual DecodeBool(LineView line, int column)
{
    DecodedActual actual;
    int letters = 0;
    actual.Bit = ClassifyBool(line, column, letters);
    if (actual.Bit == BoolArea::None) {
        actual.What = DecodedActual::Kind::Refused;
        return actual;
    }
    actual.What = DecodedActual::Kind::Bool;
    actual.Letters = letters;
    // The byte number is scanned from after the area letters, one column later for SM than for the
    // others.
    const int at = column + letters;
    actual.Number = Scanner::ScanCallerByteNumber(line, at);
    // T and C carry no bit number, so BitNumber is 0.
    const bool numbered = actual.Bit == BoolArea::T || actual.Bit == BoolArea::C;
    actual.BitNumber = numbered ? 0 : Scanner::ScanCallerBitNumber(line, at);
    actual.Exists = BoolExists(actual.Bit, actual.Number, actual.BitNumber);
    return actual;
}

} // namespace

DecodedActual ParameterTransfer::DecodeActual(LineView line, int column, int typeCode)
{
    if (typeCode == Code::Bool)
        return DecodeBool(line, column);
    DecodedActual actual;
    const int width = WidthOf(typeCode);
    // STRING and unknown codes return Kind NotPassed, which Takes accepts for every direction, so
    // nothing moves.
    if (width == 0)
        return actual;
    actual.Width = width;
    actual.What = DecodedActual::Kind::Value;
    // Both LW0 and *LD0 reach L memory, which must be the caller's when the actual is read.
    actual.InLocals = line[column] == 'L' || (line[column] == '*' && line[column + 1] == 'L');
    const bool real = typeCode == Code::Real;
    const bool word = width == 2;
    const bool doubleWord = typeCode == Code::Dword || typeCode == Code::Dint;
    // The readers take the actual as a second operand at the column, as a destination is read;
    // a source only an instruction's first operand names is read as one.
    const int at = OperandDecoder::ClampColumn(column);
    // These forms go both ways. The pass read is a real read only for REAL, while the return read
    // is always an integer read of the width, since a return stores raw bytes.
    if (IsMemoryActual(line, column, WidthLetter(width)) || IsNumbered(line, column, "AC")
        || IsIndirectActual(line, column)
        || (word && (IsNumbered(line, column, "T") || IsNumbered(line, column, "C")))) {
        actual.In = true;
        actual.Out = true;
        actual.PassRead
            = real ? OperandDecoder::RealSecond(line, at) : OperandDecoder::Second(line, at, width);
        actual.ReturnRead = OperandDecoder::Second(line, at, width);
    } else if (word && IsNumbered(line, column, "AQW")) {
        actual.Out = true;
        actual.ReturnRead = OperandDecoder::Second(line, at, width);
    } else if ((word && IsNumbered(line, column, "AIW")) || (doubleWord && IsNumbered(line, column, "HC"))
        || (doubleWord && line[column] == '&')
        || (IsConstantActual(line, column) && !(real && line[column] == '\''))) {
        actual.In = true;
        actual.PassRead
            = real ? OperandDecoder::RealFirstAt(line, at) : OperandDecoder::FirstAt(line, at, width);
    } else {
        actual.What = DecodedActual::Kind::Refused;
    }
    return actual;
}

LocalMemory* ParameterTransfer::CallerLocals()
{
    // The call's level is the top one, in passing and in return alike.
    return s_.CallerLocals.Find(s_.CallDepth - 1);
}

void ParameterTransfer::AlignCursor()
{
    if (frame_.LocalCursor.Bit != 0) {
        frame_.LocalCursor.Bit = 0;
        ++frame_.LocalCursor.Byte;
    }
}

void ParameterTransfer::PassInputParameter(int typeCode, ParameterDirection direction)
{
    LocalPosition& cursor = frame_.LocalCursor;
    const DecodedActual& actual = calling_.Actual(frame_.CallerColumn, typeCode);
    // A refused actual sets the flag and returns before CallerColumn or the cursor moves.
    if (!actual.Takes(direction)) {
        s_.Flags.ParameterErrorFlag = 1;
        return;
    }
    if (actual.What == DecodedActual::Kind::Bool) {
        int value = 0;
        // A bit form advances CallerColumn by its area letters; value forms advance by one at the
        // end.
        frame_.CallerColumn += actual.Letters;
        const LocalMemory* caller = CallerLocals();
        // An L bit is read from the caller's LocalMemory directly, because the L area holds the
        // routine's; with no level open it reads 0.
        if (actual.Exists && actual.Bit == BoolArea::L)
            value = caller ? caller->Bit(actual.Number, actual.BitNumber) : 0;
        else if (actual.Exists)
            value = ReadBool(s_, actual.Bit, actual.Number, actual.BitNumber);
        else
            s_.Flags.ParameterErrorFlag = 1;
        // A bit that does not exist still writes 0 and advances the cursor, so later parameters
        // keep the layout the return walks.
        s_.Memory.SetCellBit(Area::L, cursor.Byte, cursor.Bit, value);
        AdvanceBit(cursor);
        return;
    }
    // Kind NotPassed leaves both cursor and column unmoved.
    if (actual.What != DecodedActual::Kind::Value)
        return;
    // The read leaves its traces as a second operand read at CallerColumn.
    s_.SecondOperandColumn = frame_.CallerColumn;
    std::uint32_t value;
    {
        // The swap lasts only for this block, so L is the routine's again before the value is
        // written into it below.
        CallerLocalsIn callers(s_, CallerLocals(), actual.InLocals);
        OperandReader reader(s_);
        value = typeCode == Code::Real ? RealToBits(reader.ReadReal(actual.PassRead))
                                       : reader.Read(actual.PassRead);
    }
    // A value starts on a whole byte: after three BOOLs at L0.0 to L0.2 the cursor moves from L0.3
    // to L1.0.
    AlignCursor();
    // Parameters that would reach past L63 are not written.
    if (actual.Width == 1)
        s_.Memory.SetCell(Area::L, cursor.Byte, static_cast<int>(value & 0xFFu));
    else if (actual.Width == 2)
        s_.Memory.SplitWord(Area::L, cursor.Byte, value);
    else
        s_.Memory.SplitDword(Area::L, cursor.Byte, value);
    // A DWORD written at L1 leaves the cursor at L5.
    cursor.Byte += actual.Width;
    ++frame_.CallerColumn;
}

void ParameterTransfer::CheckOutputParameter(int typeCode)
{
    // Only the flag can change here; CallerColumn and the cursor stay where they are.
    if (!calling_.Actual(frame_.CallerColumn, typeCode).Takes(ParameterDirection::Out))
        s_.Flags.ParameterErrorFlag = 1;
}

void ParameterTransfer::ReturnOutputParameters(int typeCode)
{
    LocalPosition& cursor = frame_.LocalCursor;
    const DecodedActual& actual = calling_.Actual(frame_.CallerColumn, typeCode);
    if (actual.What == DecodedActual::Kind::Bool) {
        // The bit is read before the checks; it is written back only when the actual exists and
        // its byte lies in L.
        const int value = s_.Memory.CellBit(Area::L, cursor.Byte, cursor.Bit);
        frame_.CallerColumn += actual.Letters;
        // A parameter that found no room in L has no value to give back.
        if (!actual.Exists)
            s_.Flags.ParameterErrorFlag = 1;
        else if (MemoryImage::Holds(Area::L, cursor.Byte) && actual.Bit == BoolArea::L) {
            // An L actual takes the value in the caller's LocalMemory, not the L area, which is
            // still the routine's.
            if (LocalMemory* caller = CallerLocals())
                caller->SetBit(actual.Number, actual.BitNumber, value);
        } else if (MemoryImage::Holds(Area::L, cursor.Byte))
            WriteBool(s_, actual.Bit, actual.Number, actual.BitNumber, value);
        // The cursor advances even when nothing was written, matching the passing layout.
        AdvanceBit(cursor);
        return;
    }
    // A type that is not passed moves nothing and advances nothing.
    if (actual.What == DecodedActual::Kind::NotPassed)
        return;
    // The call refused what cannot be given back before the routine ran; the box names the
    // CALL line, where the return leaves the program counter.
    if (!actual.Out) {
        s_.Flags.ParameterErrorFlag = 1;
        return;
    }
    const int width = actual.Width;
    AlignCursor();
    std::uint32_t value;
    // The value is assembled before the Holds check but stored only if all its bytes lie in L.
    if (width == 1)
        value = static_cast<std::uint32_t>(s_.Memory.Cell(Area::L, cursor.Byte));
    else if (width == 2)
        value = s_.Memory.AssembleWord(Area::L, cursor.Byte);
    else
        value = s_.Memory.AssembleDword(Area::L, cursor.Byte);
    // The read names the store's area and number; a parameter that found no room in L receives
    // nothing.
    if (MemoryImage::Holds(Area::L, cursor.Byte, width)) {
        // The caller's L is swapped in before the read and stays in through the store, so an L
        // actual resolves and is written in the caller's memory.
        CallerLocalsIn callers(s_, CallerLocals(), actual.InLocals);
        s_.SecondOperandColumn = frame_.CallerColumn;
        // The value read is discarded: the read only resolves the location and leaves
        // SecondOperandNumber, which serves as the store's index.
        OperandReader(s_).Read(actual.ReturnRead);
        OperandStore store(s_);
        if (width == 1)
            store.StoreByte(s_.SecondOperandNumber, static_cast<int>(value));
        else if (width == 2)
            store.StoreWord(s_.SecondOperandNumber, static_cast<int>(value));
        else
            store.StoreDword(s_.SecondOperandNumber, static_cast<int>(value));
    }
    // Cursor and column advance even when nothing was stored, so the next parameter is read from
    // where passing put it.
    cursor.Byte += width;
    ++frame_.CallerColumn;
}

} // namespace quarel::engine
