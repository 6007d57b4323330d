// Kind 14 in RUN: a custom element shows the user picture of its bit's state, a photo its one
// picture; both go back on every pass to the RUN-start edges of each axis they may not enlarge.
#include "morvane/render/CDIB.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

void RunCustomElement(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    context.Dc.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    KeepToAllowedDirections(elements, slot);

    const int index = elements.Aux5.Get(slot);
    bool second = false;
    if (elements.Variant.Get(slot) == 0) {
        const scene::BitImage& bits
            = elements.Area.Get(slot) == 1 ? state.Io.OutputBitImage : state.Io.InputBitImage;
        second = bits.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1;
    }
    const scene::PictureStore::Entry entry
        = second ? state.Pictures.Second(index) : state.Pictures.First(index);
    const auto* picture = dynamic_cast<const render::CDIB*>(entry.get());
    if (!picture)
        return;
    const SlotRect r = RectOf(elements, slot);
    if (elements.Option.Get(slot) == 1)
        picture->DrawTransparent(context.Dc, r.X1, r.Y1, r.W(), r.H());
    else
        picture->Draw(context.Dc, r.X1, r.Y1, r.W(), r.H());
}

} // namespace morvane::simulation
