#pragma once
// The ladder codes the layout and the painters test, named once: single codes by their
// instruction, and the runs of codes that one rule or one painter takes. LadderClassifier.h
// lists what every code stands for.

#include <array>
#include <cstddef>
#include <initializer_list>

namespace quarel::ladder {

// The codes First to Last, both included.
struct CodeRange {
    int First;
    int Last;

    constexpr bool Holds(int code) const { return code >= First && code <= Last; }
};

// A code in any of the ranges.
constexpr bool InAny(int code, std::initializer_list<CodeRange> ranges)
{
    for (const CodeRange& range : ranges)
        if (range.Holds(code))
            return true;
    return false;
}

template <std::size_t N> constexpr bool InAny(int code, const std::array<CodeRange, N>& ranges)
{
    for (const CodeRange& range : ranges)
        if (range.Holds(code))
            return true;
    return false;
}

namespace codes {

inline constexpr int Aeno = 1;
inline constexpr int Not = 10;
inline constexpr int EdgeUp = 11;
inline constexpr int EdgeDown = 12;
inline constexpr int Assign = 200; // "=", the plain coil
inline constexpr int Ton = 206;
inline constexpr int Tof = 208;
inline constexpr int Filler = 209; // the cell under a box
inline constexpr int Movb = 230;
inline constexpr int Movw = 231;
inline constexpr int Movd = 232;
inline constexpr int Movr = 233;
inline constexpr int Lifo = 252;
inline constexpr int Fifo = 253;
inline constexpr int SubtractInt = 292; // "-I", also INVW, INCW, +I drawn as one box
inline constexpr int Mul = 294; // a word times the low word of the double word OUT, into OUT
inline constexpr int Div = 297; // OUT's low word by a word, the remainder and quotient into OUT
inline constexpr int Shrb = 306;
inline constexpr int Tan = 317;
inline constexpr int Ln = 318;
inline constexpr int Hsc = 322;
inline constexpr int Sscpy = 329;
inline constexpr int Seg = 346;
inline constexpr int For = 350;
inline constexpr int Next = 351;
inline constexpr int Jmp = 352;
inline constexpr int End = 358;
inline constexpr int Dled = 361;
inline constexpr int Reti = 370;
inline constexpr int Eni = 371;
inline constexpr int Disi = 372;
inline constexpr int Atch = 373;
inline constexpr int Cevnt = 375;
inline constexpr int Call = 380;
inline constexpr int Ctu = 400;
inline constexpr int Ctd = 401;
inline constexpr int Ctud = 402;
inline constexpr int SrBox = 500;
inline constexpr int RsBox = 501;

// NOT and the two edges.
inline constexpr CodeRange NotAndEdges { Not, EdgeDown };
inline constexpr CodeRange Edges { EdgeUp, EdgeDown };
// The LD, A and O groups: four contacts (plain, negated, immediate, both), then 24 compares
// (6 x size B, W, D, R + relation).
inline constexpr CodeRange LdGroup { 100, 127 };
inline constexpr CodeRange LdContacts { 100, 103 };
inline constexpr CodeRange LdCompares { 104, 127 };
inline constexpr CodeRange AGroup { 130, 157 };
inline constexpr CodeRange AContacts { 130, 133 };
inline constexpr CodeRange ACompares { 134, 157 };
inline constexpr CodeRange OGroup { 160, 187 };
inline constexpr CodeRange OContacts { 160, 163 };
inline constexpr CodeRange OCompares { 164, 187 };
// Everything a rung drives, from the plain coil to CALL.
inline constexpr CodeRange Outputs { Assign, Call };
// =, =I, S, SI, R, RI; the last four set or reset a run of bits.
inline constexpr CodeRange Coils { Assign, 205 };
inline constexpr CodeRange SetResetCoils { 202, 205 };
inline constexpr CodeRange Timers { Ton, Tof };
// The timers and every box up to SEG: each takes a second row.
inline constexpr CodeRange TimersAndBoxes { Ton, Seg };
inline constexpr CodeRange Moves { Movb, Movr };
// SLB .. RRD.
inline constexpr CodeRange Shifts { 270, 281 };
// +R, -R, *R, /R.
inline constexpr CodeRange RealArithmetic { 310, 313 };
// ATCH, DTCH, CEVNT: the interrupt instructions drawn as boxes.
inline constexpr CodeRange InterruptBoxes { Atch, Cevnt };
inline constexpr CodeRange Counters { Ctu, Ctud };
inline constexpr CodeRange Bistables { SrBox, RsBox };

// The operations that change their one operand in place (INV, INC, DEC, BCDI, IBCD): a move
// merged with one of them hands it the move's destination as its input.
inline constexpr std::array<CodeRange, 3> InPlaceOperations { { { 240, 242 }, { 300, 305 }, { 337, 338 } } };

} // namespace codes

// Of each group's four contacts (plain, negated, immediate, both) the second and fourth read
// their bit negated, the third and fourth the input itself. Other codes are neither.
constexpr bool IsNegatedContact(int code)
{
    return InAny(code, { codes::LdContacts, codes::AContacts, codes::OContacts })
        && (code - codes::LdContacts.First) % 30 % 2 == 1;
}
constexpr bool IsImmediateContact(int code)
{
    return InAny(code, { codes::LdContacts, codes::AContacts, codes::OContacts })
        && (code - codes::LdContacts.First) % 30 >= 2;
}

// The outputs whose enable the PLC reads, so that the power a drawing brings them must be the
// PLC's: every coil and box but NEXT, LBL, LSCR, SCRT, SCRE, WDR and RETI, which stand on
// their own.
constexpr bool TakesPowerFlow(int code)
{
    if (!InAny(code, { codes::Outputs, codes::Counters, codes::Bistables }) || code == codes::Filler)
        return false;
    return !InAny(
        code, { { codes::Next, codes::Next }, { 353, 356 }, { 360, 360 }, { codes::Reti, codes::Reti } });
}

} // namespace quarel::ladder
