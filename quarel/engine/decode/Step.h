#pragma once
// One thing a decoded program line does when it runs: what one family of the handler chain does
// on that line, with everything the line's text says already worked out into its arguments.
// A line may hold more than one (MEND ends the pass in two families), in chain order.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#ifdef WB_CHECK_STEP_ARGS
#include <cstdio>
#include <cstdlib>
#include <typeinfo>
#endif

namespace quarel::engine {

class Plc;

struct Step {
    using RunFunction = void (*)(Plc&, Step&);
    static constexpr std::size_t ArgsSize = 240;

    // nullptr: recognising the line is all the step does.
    RunFunction Run = nullptr;
    // Its place in the handler chain: the family's place times 8 plus its place in the family.
    std::uint8_t Key = 0;
    // After it, no later place of the same family acts in the same ExecuteLine call, even on a
    // line the program counter moved to.
    bool EndsFamily = true;
    // The chosen CPU lacks the instruction: the not-executable error, whatever the logic state.
    bool NotExecutable = false;
    // Running it can neither move the program counter, end the pass, stop the PLC, start or
    // stop a service, nor raise an error: the pass runs such a line the shortest way.
    bool Quiet = false;

    // The arguments the family's decoder worked out; each family reads back the type it wrote.
    // The sanitizer build checks that it does (WB_CHECK_STEP_ARGS).
    template <typename T> T& Args()
    {
        CheckArgs<T>();
#ifdef WB_CHECK_STEP_ARGS
        if (argsType_ != &ArgsType<T>)
            ArgsMismatch(argsType_ ? "another type" : "nothing", typeid(T).name());
#endif
        return *std::launder(reinterpret_cast<T*>(args_));
    }

    template <typename T> void SetArgs(const T& args)
    {
        CheckArgs<T>();
        new (args_) T(args);
#ifdef WB_CHECK_STEP_ARGS
        argsType_ = &ArgsType<T>;
#endif
    }

private:
    template <typename T> static constexpr void CheckArgs()
    {
        static_assert(sizeof(T) <= ArgsSize, "the arguments do not fit a step");
        static_assert(alignof(T) <= 8, "the arguments need a stricter alignment");
        static_assert(std::is_trivially_copyable_v<T>, "steps are copied byte by byte");
    }

#ifdef WB_CHECK_STEP_ARGS
    // One address per argument type: the tag SetArgs leaves and Args compares.
    template <typename T> static constexpr char ArgsType = 0;

    [[noreturn]] static void ArgsMismatch(const char* written, const char* read)
    {
        std::fprintf(stderr, "a step's arguments hold %s, read as %s\n", written, read);
        std::abort();
    }

    const char* argsType_ = nullptr;
#endif
    // Written by SetArgs before any read; left unset otherwise, so a block of steps costs
    // nothing to make.
    alignas(8) unsigned char args_[ArgsSize];
};

} // namespace quarel::engine
