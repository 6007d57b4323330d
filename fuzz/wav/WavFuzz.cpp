// .wav files chosen for a sound element: the RIFF reader that gives the PCM the output plays.
//
// Input: the file's bytes.

#include "fuzz/support/Check.h"
#include "platform/sound/SoundWav.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto sound = platform::ParseWav({ data, size });
    if (!sound)
        return 0;
    // What the output relies on: whole frames of a shape it plays.
    FUZZ_CHECK(sound->Channels == 1 || sound->Channels == 2);
    FUZZ_CHECK(sound->BitsPerSample == 8 || sound->BitsPerSample == 16);
    FUZZ_CHECK(sound->SampleRate >= 1000 && sound->SampleRate <= 192000);
    FUZZ_CHECK(!sound->Data.empty() && sound->Data.size() % sound->FrameBytes() == 0);
    FUZZ_CHECK(sound->Data.size() <= size);
    return 0;
}
