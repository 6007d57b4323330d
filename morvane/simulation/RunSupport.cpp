#include "morvane/simulation/RunSupport.h"

namespace morvane::simulation {

SlotRect RectOf(const scene::ElementTable& elements, int slot)
{
    return { elements.X1.Get(slot), elements.Y1.Get(slot), elements.X2.Get(slot), elements.Y2.Get(slot) };
}

void SetRect(scene::ElementTable& elements, int slot, const SlotRect& rect)
{
    elements.X1.Set(slot, rect.X1);
    elements.Y1.Set(slot, rect.Y1);
    elements.X2.Set(slot, rect.X2);
    elements.Y2.Set(slot, rect.Y2);
}

void DrawTransparent(PaintContext& context, std::string_view name, int x, int y, int width, int height,
    render::ShrinkRule rule)
{
    context.Blitter.SelectBitmap(name);
    context.Blitter.SetDrawSize(width, height);
    context.Blitter.DrawBitmapTransparent(context.Dc, x, y, rule);
}

void DrawOpaque(PaintContext& context, std::string_view name, int x, int y, int width, int height)
{
    context.Blitter.SelectBitmap(name);
    context.Blitter.SetDrawSize(width, height);
    context.Blitter.DrawBitmap(context.Dc, x, y);
}

void DrawTransparent(PaintContext& context, std::string_view name, const SlotRect& r)
{
    DrawTransparent(context, name, r.X1, r.Y1, r.W(), r.H());
}

void DrawOpaque(PaintContext& context, std::string_view name, const SlotRect& r)
{
    DrawOpaque(context, name, r.X1, r.Y1, r.W(), r.H());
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
    context.Dc.SetTextAlign(align);
    context.Dc.TextOut(x, y, text);
}

} // namespace morvane::simulation
