#pragma once
// The ladder code of a program line: fixed-position tests on its first characters, and the
// multi-line patterns that stand for one ladder element (the SR and RS bistables, the
// INVW/INCW/+I subtraction, a move merged with the operation after it).
//
// Codes: 0 nothing; 1 AENO; 10-12 NOT, EU, ED; 100-103 LD contacts; 104-127 LD compares;
// 128 LRD/LPP; 130-157 A group; 160-187 O group; 200-205 coils; 206-208 timers; 209 the
// filler under a box; 230-346 boxes; 350-361 program control; 370-375 interrupts; 380 CALL;
// 400-402 counters; 500, 501 SR and RS.

#include "quarel/engine/memory/ProgramText.h"
#include "quarel/ladder/text/LadderCodes.h"

#include <string>

namespace quarel::ladder {

using engine::LineView;
using engine::ProgramText;

class LadderClassifier {
public:
    static constexpr int Filler = codes::Filler;
    static constexpr int SrBox = codes::SrBox;
    static constexpr int RsBox = codes::RsBox;

    // The code the prefix tests give the line (the last test that matches decides).
    static int PrefixCode(LineView line);
    // A line the PLC stops on as an instruction it does not recognise, where a drawing would
    // show something else: no mnemonic before its operand ("      Q0.3"), a TAB where its
    // operand stands ("AN<TAB>I0.1", as a paste keeps it), or a first word that is no mnemonic
    // and no word framing a program and that no ladder element takes ("AN0.1": a file's TAB
    // took the operand's first character with it).
    static bool IsUnrecognised(LineView line);

    // Lines h .. h+3 read NOT, A (not AL), OLD, =, and the A and = lines latch one bit: the
    // set-dominant bistable.
    static bool IsSrPattern(const ProgramText& program, int h);
    // Lines h .. h+7 read NOT, LPS, A, =, LPP, ALD, O, =, and the A, both = and the O lines
    // latch one bit: the reset-dominant bistable.
    static bool IsRsPattern(const ProgramText& program, int h);
    // The lines of a bistable's pattern, from its NOT: SR's four, RS's eight.
    static constexpr int BistableLines(int code) { return code == codes::SrBox ? 4 : 8; }
    // Where in its pattern stands the line whose operand is the bit the bistable latches, counted
    // from its NOT: SR's A, RS's last =.
    static constexpr int BistableBitLine(int code) { return code == codes::SrBox ? 1 : 7; }
    // The bit at column 7 of a plain A, O or = line (`code` 130, 160 or 200), empty for a line
    // of another code.
    static std::string LatchBit(LineView line, int code);
    // The line's bit is one the = coil writes and the A contact reads back.
    static bool IsLatchBit(LineView line);
    // Lines h-2, h-1, h read INVW, INCW, +I: one subtraction box.
    static bool IsNegatedSubtraction(const ProgramText& program, int h);
    // Line h is drawn in the cell of the move on line h-1: the operation follows a move of its
    // size and works on the move's destination. The layout and the painters share this test.
    static bool IsMergedWithMove(const ProgramText& program, int h);

    // The line tests of the layout on a raw program line. An A or O contact is known by its code:
    // ANDW, ATCH, ORB, ORW and ORD are boxes.
    static bool IsLd(LineView line) { return line.StartsWith("LD"); }
    static bool IsA(LineView line) { return codes::AGroup.Holds(PrefixCode(line)); }
    static bool IsO(LineView line) { return codes::OGroup.Holds(PrefixCode(line)); }

    // The code of the move (MOVB .. MOVR) that merges with `code`, or 0.
    static int MergingMove(int code);
};

} // namespace quarel::ladder
