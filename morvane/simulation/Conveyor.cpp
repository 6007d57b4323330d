// Kind 20 in RUN: the belt runs forward or backward from its outputs at its slider or analog
// speed, advancing its belt counter and showing the frame of the counter over its rest picture.
// The workpieces on it are carried by the workpiece pass.
#include "morvane/simulation/ConveyorSpeed.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <string>

namespace morvane::simulation {

namespace {

void DrawFrame(PaintContext& context, const SlotRect& r, int picture, int frame)
{
    const int orientation = picture % 3;
    const int shown = orientation == 2 ? 11 - frame : frame;
    const std::string name = "CINTA_" + std::to_string(orientation + 1) + "_ON_" + std::to_string(shown);
    DrawPicture(context, name, r.X1, r.Y1, r.W(), r.H(), Blit::TransparentAnd);
}

} // namespace

void RunConveyor(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const int step = BeltStep(state, slot);
    PaintRunning(context, slot); // the belt at rest, an oblique one squared on its width
    const int picture = elements.Orientation.Get(slot);
    const SlotRect r = RectOf(elements, slot);
    const bool forwardUsed = elements.Shape.Get(slot) == 1;
    const bool backwardUsed = elements.Variant.Get(slot) == 1;
    const bool forwardOn = state.Io.OutputBitImage.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1;
    const bool backwardOn
        = state.Io.OutputBitImage.Get(elements.Byte2.Get(slot), elements.Bit2.Get(slot)) == 1;
    const bool framed = picture >= 0 && picture <= 8;

    if (forwardUsed && forwardOn && !(backwardUsed && backwardOn)) {
        const int counter = elements.Counter.Get(slot);
        if (framed && counter >= 0 && counter < 100)
            DrawFrame(context, r, picture, counter / 10 + 1);
        const int next = counter + step;
        elements.Counter.Set(slot, next >= 100 ? 0 : next);
    }
    if (backwardUsed && backwardOn && !(forwardUsed && forwardOn)) {
        const int counter = elements.Counter.Get(slot);
        if (framed && counter >= 90 && counter <= 100)
            DrawFrame(context, r, picture, 10);
        else if (framed && counter >= 0 && counter < 90)
            DrawFrame(context, r, picture, counter / 10 + 1);
        const int next = counter - step;
        elements.Counter.Set(slot, next < 0 ? 100 : next);
    }
}

} // namespace morvane::simulation
