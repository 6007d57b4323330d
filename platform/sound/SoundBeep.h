#pragma once
// The message beeps: four short sounds made here (there are no system sounds to borrow),
// chosen by the type a MessageBeep call passes.

#include "platform/sound/SoundPcm.h"

#include <cstdint>

namespace platform {

// The MessageBeep types the programs pass.
enum class BeepType : std::uint32_t {
    Simple = 0xFFFFFFFF,
    Ok = 0x00,
    IconHand = 0x10,
    IconQuestion = 0x20,
    IconExclamation = 0x30,
    IconAsterisk = 0x40,
};

enum class BeepSound {
    Bell, // a decaying 880 Hz tone: the simple and default beep
    Siren, // a sweep from 600 to 1200 Hz: hand (stop)
    Horn, // a 300 Hz tone rich in odd harmonics: exclamation
    Buzzer, // a 150 Hz square wave: asterisk
};

// Types without a sound of their own (question, unknown values) get the default beep.
BeepSound BeepSoundFor(std::uint32_t type);

// 16-bit mono at 22050 Hz, at most half a second, starting and ending in silence.
SoundPcm SynthesiseBeep(BeepSound sound);

} // namespace platform
