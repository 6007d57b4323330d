#pragma once
// Works out the operand reads of a program line from its text: the first operand at column 7,
// the second operand at a column an earlier read found, the third byte operand after the
// second comma, and the runs of indexed reads. Reading one (OperandReader) then costs no text.
//
// The forms: memory operands (VB10, IW2, SMD20, AC1, T37, AIW4, HC0 ...), pointers (*VD100,
// *LD4, *AC1), constants (decimal, 16#.., 2#.., 'A', reals) and addresses (&VB100, &T37).

#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/DecodedOperand.h"

namespace quarel::engine {

class OperandDecoder {
public:
    // Widths are 1, 2 or 4 bytes.
    static DecodedOperand First(LineView line, int width);
    // column as ClampColumn gives it.
    static DecodedOperand Second(LineView line, int column, int width);
    static DecodedOperand RealFirst(LineView line);
    static DecodedOperand RealSecond(LineView line, int column);
    static DecodedOperand ThirdByte(LineView line);
    // The third operand where ThirdByte finds it, read as a word as the second operand is, or as
    // a byte when it names a byte (VB, SMB ...); Width says which. It leaves no traces.
    static DecodedOperand ThirdWord(LineView line);
    // Where ThirdByte reads the third operand: two columns after the line's second comma (a '/'
    // or the end of the text ends the search for either comma).
    static int ThirdColumn(LineView line);
    static DecodedRun Run(LineView line, int width);

    // An address at column p (&VB100, &SMB0, &AIW0, &T37): the pointer it makes, 0 for a form
    // that makes none; Fault when it names what cannot exist (the parameter error). Number is the
    // number written after the letters, at NumberColumn.
    struct AddressOperand {
        std::uint32_t Value = 0;
        bool Fault = false;
        int Number = 0;
        int NumberColumn = 0;
    };
    static AddressOperand Address(LineView line, int p);

    // The operand at column p, up to its comma or the end of the text, read as the first operand
    // of an instruction reads it, so that a constant, an address, an analog input or a
    // high-speed counter elsewhere on a line (a CALL's actual) reads as it does for MOVW or MOVD.
    // The read leaves the letters and number a second operand's read leaves, and no column.
    static DecodedOperand FirstAt(LineView line, int p, int width);
    static DecodedOperand RealFirstAt(LineView line, int p);

    // A second operand read at the column the earlier read leaves in the slot (Second for
    // SecondOperandColumn, Third for ThirdOperandColumn, which the caller then copies over).
    static DecodedFollowingOperand Following(LineView line, const DecodedFollowingOperand& earlier,
        DecodedOperand::Slot slot, int width, bool real = false);
    static DecodedFollowingOperand Following(
        LineView line, const DecodedOperand& earlier, int width, bool real = false);
    // A second operand read at a column the instruction sets itself.
    static DecodedFollowingOperand At(LineView line, int column, int width, bool real = false);

    // A column the operand layer may read from: every column past the row reads the end.
    static int ClampColumn(int column)
    {
        return (column < 0 || column > LineView::StoredWidth) ? LineView::StoredWidth : column;
    }

    // atof as the C library reads a real: blanks, a sign, the number; 0 for no number.
    static double Atof(const char* text);
};

} // namespace quarel::engine
