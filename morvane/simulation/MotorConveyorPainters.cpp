// Motors and conveyor belts.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <array>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

template <std::size_t N> std::string_view Pick(const std::array<std::string_view, N>& names, int index)
{
    return index >= 0 && index < static_cast<int>(N) ? names[static_cast<std::size_t>(index)]
                                                     : std::string_view {};
}

} // namespace

void PaintMotor(PaintContext& context, PaintedElement& element)
{
    static constexpr std::array<std::string_view, 4> styles { "MOTOR", "MOTOR_VAR", "MOTORII",
        "MOTOR_VARII" };
    DrawOver(context, element, Pick(styles, element.Column(C::Orientation)));
}

void PaintConveyor(PaintContext& context, PaintedElement& element)
{
    // Column 2300 is 3 x view + orientation: horizontal, 45 and 135 degrees.
    static constexpr std::array<std::string_view, 9> views { "CINTA_1", "CINTA_2", "CINTA_3", "CINTAII_1",
        "CINTAII_2", "CINTAII_3", "CINTAIII_1", "CINTAIII_2", "CINTAIII_3" };
    const int look = element.Column(C::Orientation);
    const std::string_view name = Pick(views, look);
    // An oblique belt is kept square on its width, in the element and in the preview alike.
    if (!name.empty() && look % 3 != 0)
        element.SetBottomRight(element.X2(), Plus(element.Y1(), element.W()));
    // A belt in simulation or connection mode combines the pixels shrinking drops, at rest too.
    const scene::ModeFlags& modes = element.State().Modes;
    const bool anded = !element.IsPreview() && modes.InRunMode();
    DrawOver(context, element, name, anded ? Blit::TransparentAnd : Blit::Transparent);
}

} // namespace morvane::simulation
