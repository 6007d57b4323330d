// Feeders of moving objects and storage bins, white-transparent.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"

#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

} // namespace

void PaintFeeder(PaintContext& context, PaintedElement& element)
{
    DrawOver(
        context, element, FeederPictureName(element.Column(C::Shape), element.Column(C::Variant), false));
}

void PaintStorageBin(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 3> bins { "TOPE_H", "TOPE_45", "TOPE_135" };
    const int look = element.Column(C::Orientation);
    if (look < 0 || look > 2)
        return;
    // An inclined bin is kept square on its width; in RUN it is drawn as it stands.
    if (look != 0 && !element.IsRunning())
        element.SetBottomRight(Plus(element.X1(), element.W()), Plus(element.Y1(), element.W()));
    DrawOver(context, element, bins[static_cast<std::size_t>(look)]);
}

} // namespace morvane::simulation
