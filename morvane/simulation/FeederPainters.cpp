// Feeders of moving objects and storage bins, white-transparent.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"

#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

// A feeder's picture: what it emits (column 2500) and, for coloured boxes, their colour
// (column 2400); "_0" idle, "_1" emitting.
std::string FeederName(const PaintedElement& e, bool emitting)
{
    static constexpr std::array<std::string_view, 10> objects { "OBJ_CAJA", "OBJ_BOLSA", "OBJ_ARI",
        "OBJ_BOTELLA", "OBJ_BOTE", "OBJ_META", "OBJ_PLAS", "", "OBJ_HOMBRE", "COCHE_1" };
    static constexpr std::array<std::string_view, 8> colours { "BOT_NEG", "BOT_AZU", "BOT_VER", "BOT_CIA",
        "BOT_ROJ", "BOT_MAG", "BOT_AMA", "BOT_BLA" };
    const int object = e.Column(C::Shape);
    std::string_view stem;
    if (object == 7) {
        const int colour = e.Column(C::Variant);
        if (colour >= 0 && colour < 8)
            stem = colours[static_cast<std::size_t>(colour)];
    } else if (object >= 0 && object < 10) {
        stem = objects[static_cast<std::size_t>(object)];
    }
    return stem.empty() ? std::string() : std::string(stem) + (emitting ? "_1" : "_0");
}

} // namespace

void PaintFeeder(PaintContext& context, PaintedElement& element)
{
    // Running, it shows its emitting picture while it is switched on.
    DrawOver(context, element,
        FeederName(element, element.IsRunning() && FeederSwitchedOn(element.State(), element.Slot())));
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
