#pragma once
// What a family's decoder sees of one program line, and where it puts the steps it makes.

#include "quarel/engine/decode/CpuGate.h"
#include "quarel/engine/decode/Families.h"
#include "quarel/engine/decode/Step.h"
#include "quarel/engine/memory/LineView.h"
#include "quarel/engine/operands/OperandRangeTable.h"

#include <array>
#include <cstdint>

#ifdef WB_CHECK_STEP_ARGS
#include <cstdio>
#include <cstdlib>
#endif

namespace quarel::engine {

class DecodedProgram;
class ProgramText;

class DecodeContext {
public:
    // No line matches more than two families (MEND matches two).
    static constexpr int MaxSteps = 4;
    // Every id a family can have.
    static constexpr int FamilyIds = 256;

    // firstKeys: the key of each family's first place in the chain, by its id.
    DecodeContext(DecodedProgram& decoded, const ProgramText& program, int row, LineView line, int cpuType,
        int cpuFamilyLevel, const std::array<std::uint8_t, FamilyIds>& firstKeys)
        : Decoded(decoded)
        , Program(program)
        , Row(row)
        , Line(line)
        , CpuType(cpuType)
        , CpuFamilyLevel(cpuFamilyLevel)
        , Ranges(OperandRangeTable::For(cpuType))
        , firstKeys_(firstKeys)
    {
    }

    DecodedProgram& Decoded;
    const ProgramText& Program;
    const int Row;
    const LineView Line;
    const int CpuType;
    const int CpuFamilyLevel;
    const OperandRanges Ranges;

    bool Lacks(CpuGate gate) const { return CpuLacks(CpuType, CpuFamilyLevel, gate); }

    // A step of the family at the given place within it; the chain runs steps by their places.
    Step& Add(Family family, int place = 0, Step::RunFunction run = nullptr, bool endsFamily = true)
    {
        if (count_ == MaxSteps)
            TooManySteps(Row);
        Step& step = count_ < MaxSteps ? steps_[count_++] : spare_;
        step.Run = run;
        step.Key = static_cast<std::uint8_t>(firstKeys_[static_cast<std::uint8_t>(family)] + place);
        step.EndsFamily = endsFamily;
        return step;
    }

    template <typename T>
    Step& Add(Family family, int place, Step::RunFunction run, const T& args, bool endsFamily = true)
    {
        Step& step = Add(family, place, run, endsFamily);
        step.SetArgs(args);
        return step;
    }

    int StepCount() const { return count_; }
    const Step& StepAt(int i) const { return steps_[static_cast<std::size_t>(i)]; }

private:
    // A decoder's slip: the checking build stops there; the others drop the step, unrun, into
    // spare_.
    static void TooManySteps(int row)
    {
#ifdef WB_CHECK_STEP_ARGS
        std::fprintf(
            stderr, "the decoders made more steps of row %d than a line holds (%d)\n", row, MaxSteps);
        std::abort();
#endif
    }

    const std::array<std::uint8_t, FamilyIds>& firstKeys_;
    std::array<Step, MaxSteps> steps_ {};
    Step spare_ {};
    int count_ = 0;
};

} // namespace quarel::engine
