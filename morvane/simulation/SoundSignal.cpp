// Kind 15 in RUN: while its output is on the sound signal sounds its kind on every pass, without
// waiting for the sound (a sound still playing lets the request go), and shows itself sounding.
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"
#include "platform/sound/SoundBeep.h"
#include "platform/sound/SoundPlayer.h"

namespace morvane::simulation {

namespace {

void Sound(platform::SoundPlayer& player, int kind, const std::string& file)
{
    switch (kind) {
    case 0:
        player.MessageBeep(static_cast<std::uint32_t>(platform::BeepType::Simple));
        break;
    case 1:
        player.MessageBeep(static_cast<std::uint32_t>(platform::BeepType::IconHand));
        break;
    case 2:
        player.MessageBeep(static_cast<std::uint32_t>(platform::BeepType::IconExclamation));
        break;
    case 3:
        player.MessageBeep(static_cast<std::uint32_t>(platform::BeepType::IconAsterisk));
        break;
    case 4:
        player.PlaySoundAsync(file);
        break;
    default:
        break;
    }
}

} // namespace

void RunSoundSignal(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const bool on = context.State.Io.OutputBitImage.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1;
    if (on && context.Sound)
        Sound(*context.Sound, elements.Shape.Get(slot), elements.FileText.Get(slot));
    const SlotRect r = RectOf(elements, slot);
    DrawPicture(context, on ? "SONIDO_ON" : "SONIDO_OFF", r.X1, r.Y1, r.W(), r.H());
}

} // namespace morvane::simulation
