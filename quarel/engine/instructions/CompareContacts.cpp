// The compare contacts: "LD", "A" or "O", a width letter (B, W, D, R) and a relation, as in
// "LDB=", "AW>=", "OD<>", "LDR<". They compare IN1 with IN2 and load, AND or OR the outcome
// into the top of the logic stack.

#include "quarel/engine/Plc.h"
#include "quarel/engine/instructions/CpuGate.h"
#include "quarel/engine/instructions/Families.h"
#include "quarel/engine/instructions/LogicStackOps.h"
#include "quarel/engine/memory/OperandReader.h"

#include <cmath>

namespace quarel::engine {

namespace {

enum class Combine { Load, And, Or };
enum class Relation { None, Equal, GreaterOrEqual, LessOrEqual, NotEqual, Greater, Less };

Relation ReadRelation(LineView line, int column)
{
    const char first = line[column];
    const char second = line[column + 1];
    if (first == '=')
        return Relation::Equal;
    if (first == '>')
        return second == '=' ? Relation::GreaterOrEqual : second == ' ' ? Relation::Greater : Relation::None;
    if (first == '<') {
        if (second == '=')
            return Relation::LessOrEqual;
        if (second == '>')
            return Relation::NotEqual;
        return second == ' ' ? Relation::Less : Relation::None;
    }
    return Relation::None;
}

template <typename T> bool Holds(Relation relation, T a, T b)
{
    switch (relation) {
    case Relation::Equal:
        return a == b;
    case Relation::GreaterOrEqual:
        return a >= b;
    case Relation::LessOrEqual:
        return a <= b;
    case Relation::NotEqual:
        return a != b;
    case Relation::Greater:
        return a > b;
    case Relation::Less:
        return a < b;
    case Relation::None:
        break;
    }
    return false;
}

// The value rounded to single precision; a magnitude beyond its range is infinite.
float ToSingle(double value)
{
    constexpr double Limit = 340282366920938463463374607431768211456.0; // 2^128
    if (value >= Limit)
        return INFINITY;
    if (value <= -Limit)
        return -INFINITY;
    return static_cast<float>(value);
}

int SignedWord(int pattern)
{
    return pattern >= 32768 ? pattern - 65536 : pattern;
}

} // namespace

void CompareContacts(Plc& plc)
{
    PlcState& s = plc.State;
    const LineView line = s.CurrentLine();
    Combine combine;
    int widthColumn;
    switch (line[0]) {
    case 'L':
        if (line[1] != 'D')
            return;
        combine = Combine::Load;
        widthColumn = 2;
        break;
    case 'A':
        combine = Combine::And;
        widthColumn = 1;
        break;
    case 'O':
        combine = Combine::Or;
        widthColumn = 1;
        break;
    default:
        return;
    }
    const char width = line[widthColumn];
    const int relationColumn = widthColumn + 1;
    if (width != 'B' && width != 'W' && width != 'D' && width != 'R')
        return;
    // "ORB", "ORW" and "ORD" are word logic.
    if (width == 'R' && combine == Combine::Or && line[2] != '<' && line[2] != '>' && line[2] != '=')
        return;

    s.Flags.UnrecognisedFlag = 0;
    if (width == 'R')
        CheckCpuGate(s, CpuGate::Level1);
    if (combine == Combine::Load)
        LogicStackOps::PushLogicStack(s.LogicStack);

    const Relation relation = ReadRelation(line, relationColumn);
    OperandReader reader(s);
    bool holds = false;
    switch (width) {
    case 'B': {
        const int a = reader.ReadByteOperand1();
        holds = Holds(relation, a, reader.ReadByteOperand2());
        break;
    }
    case 'W': {
        const int a = SignedWord(reader.ReadWordOperand1());
        holds = Holds(relation, a, SignedWord(reader.ReadWordOperand2()));
        break;
    }
    case 'D': {
        const std::int32_t a = reader.ReadDwordOperand1();
        holds = Holds(relation, a, reader.ReadDwordOperand2());
        break;
    }
    default: {
        const float a = ToSingle(reader.ReadRealOperand1());
        holds = Holds(relation, a, ToSingle(reader.ReadRealOperand2()));
        break;
    }
    }
    if (relation == Relation::NotEqual || relation == Relation::Greater || relation == Relation::Less)
        CheckCpuGate(s, CpuGate::Cpu22x);
    if (relation == Relation::None)
        return;

    int& top = s.LogicStack[0];
    switch (combine) {
    case Combine::Load:
        top = holds ? 1 : 0;
        break;
    case Combine::And:
        if (!holds)
            top = 0;
        break;
    case Combine::Or:
        if (holds)
            top = 1;
        break;
    }
}

} // namespace quarel::engine
