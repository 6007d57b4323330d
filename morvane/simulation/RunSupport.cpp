#include "morvane/simulation/RunSupport.h"

#include "morvane/simulation/ElementFamily.h"

namespace morvane::simulation {

SlotRect RectOf(const scene::ElementTable& elements, int slot)
{
    return { elements.X1.Get(slot), elements.Y1.Get(slot), elements.X2.Get(slot), elements.Y2.Get(slot) };
}

void KeepToAllowedDirections(scene::ElementTable& elements, int slot)
{
    if (elements.Aux2.Get(slot) == 0) {
        elements.X1.Set(slot, elements.RunX1.Get(slot));
        elements.X2.Set(slot, elements.RunX2.Get(slot));
    }
    if (elements.Aux3.Get(slot) == 0) {
        elements.Y1.Set(slot, elements.RunY1.Get(slot));
        elements.Y2.Set(slot, elements.RunY2.Get(slot));
    }
}

std::string BackgroundTileName(int backgroundColour)
{
    if (backgroundColour < 0 || backgroundColour > 15)
        return {};
    return "FONDO_" + std::to_string(backgroundColour + 1);
}

void DrawText(PaintContext& context, int x, int y, unsigned align, std::string_view text)
{
    context.Dc.SetBkMode(platform::BkMode::Transparent);
    context.Dc.SetTextColor(platform::Black);
    context.Dc.SetTextAlign(align);
    context.Dc.TextOut(x, y, text);
}

void PaintRunning(PaintContext& context, int slot)
{
    const scene::ElementTable& elements = context.State.Elements;
    const ElementFamily* family = FamilyOf(elements.Type.Get(slot), elements.Variant.Get(slot));
    if (!family || !family->Paint)
        return;
    PaintedElement element(context.State, slot, Look::Running);
    family->Paint(context, element);
}

} // namespace morvane::simulation
