// Scene files (*.sim) as Open reads them, and nothing more: the bytes decoded, the header and
// records read and loaded into the slots with their pictures. The scene target paints and runs
// what this one reads; this one tries many more files a second.
//
// Input: the file's bytes, read as fuzz/support/SceneInput.h says.

#include "fuzz/support/SceneInput.h"
#include "morvane/scene/MorvaneState.h"

#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto state = std::make_unique<morvane::scene::MorvaneState>();
    fuzzing::ReadScene(*state, data, size);
    return 0;
}
