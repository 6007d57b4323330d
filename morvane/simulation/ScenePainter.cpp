// The first two drawing passes of a repaint: the scene at rest and the placement preview.
#include "morvane/simulation/ElementFamily.h"
#include "morvane/simulation/PenAndBrush.h"
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSupport.h"
#include "morvane/simulation/ScenePasses.h"

#include "morvane/scene/ElementType.h"

#include <string>

namespace morvane::simulation {

namespace {

using scene::ElementColumn;
using scene::ElementTable;

// The frame of a selected element: a two-pixel outline around it, filled with the context's
// brush, and eight 8 x 8 handles outside its corners and the middles of its sides, all with
// the context's pen and brush.
void DrawElementFrame(platform::Dc& dc, int x1, int y1, int x2, int y2)
{
    const int halfW = Saturate((static_cast<long long>(x2) - x1) / 2);
    const int halfH = Saturate((static_cast<long long>(y2) - y1) / 2);
    const auto box = [&](long long l, long long t, long long r, long long b) {
        dc.Rectangle(Saturate(l), Saturate(t), Saturate(r), Saturate(b));
    };
    const long long l = x1;
    const long long t = y1;
    const long long r = x2;
    const long long b = y2;
    box(l - 2, t - 2, r + 2, b + 2);
    box(l - 1, t - 1, r + 1, b + 1);
    box(l - 8, t - 8, l, t);
    box(l + halfW - 4, t - 8, l + halfW + 4, t);
    box(r, t - 8, r + 8, t);
    box(r, t + halfH - 4, r + 8, t + halfH + 4);
    box(r, b, r + 8, b + 8);
    box(l + halfW - 4, b, l + halfW + 4, b + 8);
    box(l - 8, b, l, b + 8);
    box(l - 8, t + halfH - 4, l, t + halfH + 4);
}

// Characters of a UTF-8 text: what a caption's width is counted in.
long long CharacterCount(const std::string& text)
{
    long long count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u)
            ++count;
    return count;
}

// A caption's rectangle is its text's: 8 pixels a character, 17 high.
void FitCaptionRect(ElementTable& table, int slot)
{
    const int x1 = table.X1.Get(slot);
    const int y1 = table.Y1.Get(slot);
    table.X2.Set(slot, Plus(x1, 8 * CharacterCount(table.ParamText.Get(slot))));
    table.Y2.Set(slot, Plus(y1, 17));
}

void DrawDrawingObject(PaintContext& context, int slot)
{
    platform::Dc& dc = context.Dc;
    ElementTable& table = context.State.Elements;
    const int x1 = table.X1.Get(slot);
    const int y1 = table.Y1.Get(slot);
    const int x2 = table.X2.Get(slot);
    const int y2 = table.Y2.Get(slot);
    const platform::Colour colour = static_cast<platform::Colour>(table.Variant.Get(slot)) & 0xFFFFFFu;
    const platform::Pen pen { platform::PenStyle::Solid, 1, colour };
    const platform::Brush brush = platform::Brush::SolidBrush(colour);

    switch (table.Type.Get(slot)) {
    case scene::ElementType::Line: {
        const PenAndBrush objects(dc, pen);
        switch (table.Area.Get(slot)) {
        case 1:
            Line(dc, x1, y1, x2, y2);
            break;
        case 2:
            Line(dc, x1, y2, x2, y1);
            break;
        case 3:
            Line(dc, x2, y2, x1, y1);
            break;
        case 4:
            Line(dc, x2, y1, x1, y2);
            break;
        default:
            break;
        }
        break;
    }
    case scene::ElementType::RectangleOutline: {
        const PenAndBrush objects(dc, pen);
        dc.MoveTo(x1, y1);
        dc.LineTo(x2, y1);
        dc.LineTo(x2, y2);
        dc.LineTo(x1, y2);
        dc.LineTo(x1, y1);
        break;
    }
    case scene::ElementType::EllipseOutline: {
        const PenAndBrush objects(dc, pen, platform::Brush::Hollow());
        dc.Ellipse(x1, y1, x2, y2);
        break;
    }
    case scene::ElementType::FilledRectangle: {
        const PenAndBrush objects(dc, pen, brush);
        dc.Rectangle(x1, y1, x2, y2);
        break;
    }
    case scene::ElementType::FilledEllipse: {
        const PenAndBrush objects(dc, pen, brush);
        dc.Ellipse(x1, y1, x2, y2);
        break;
    }
    case scene::ElementType::FillPoint: {
        const PenAndBrush objects(dc, pen, brush);
        // A seed outside the scene, or on its own colour, fills nothing.
        const platform::Colour seed = dc.GetPixel(x1, y1);
        if (seed != platform::ClrInvalid)
            dc.ExtFloodFill(x1, y1, seed, platform::FloodFillType::Surface);
        break;
    }
    case scene::ElementType::Caption: {
        const std::string text = table.ParamText.Get(slot);
        FitCaptionRect(table, slot);
        dc.SetBkMode(platform::BkMode::Transparent);
        dc.SetTextAlign(platform::TextAlign::Left | platform::TextAlign::Top);
        dc.SetTextColor(colour);
        dc.TextOut(x1, y1, text);
        break;
    }
    default:
        break;
    }
}

} // namespace

void DrawScene(PaintContext& context)
{
    scene::MorvaneState& state = context.State;
    ElementTable& table = state.Elements;
    const scene::SelectionState& selection = state.Edit.Selection;
    platform::Dc& dc = context.Dc;

    context.Blitter.SelectBitmap("FONDO_2");
    context.Blitter.SetDrawSize(0, 0);

    if (state.BackgroundRepaintFlag == 1) {
        // The tile of the background colour over the whole client area as scrolled; a colour
        // outside the palette has no tile and keeps the fill the paint laid.
        const platform::Rect visible = dc.GetClipBox();
        DrawPicture(context, BackgroundTileName(state.Settings.BackgroundColour), 0, 0, visible.right,
            visible.bottom, Blit::Opaque);
        state.BackgroundRepaintFlag = 0;
    }

    const auto framedInGroup = [&](int slot) {
        return state.Modes.RunFlag != 1 && state.PlacementKind == 0
            && (selection.SelectAllFlag == 1
                || (selection.RubberBandFlag == 0 && selection.GroupFlag == 1
                    && table.GroupMark.Get(slot) == 1));
    };
    const auto frameSlot = [&](int slot) {
        DrawElementFrame(dc, table.X1.Get(slot), table.Y1.Get(slot), table.X2.Get(slot), table.Y2.Get(slot));
    };
    // Drawing objects in a group are framed before any of them is drawn, as the single frame
    // is: drawn after, the frame's white inside would hide them. A fill is framed after its
    // fill, which would otherwise only fill its own frame.
    const auto framedFirst = [&](int slot) {
        const int type = table.Type.Get(slot);
        return scene::IsDrawingObject(type) && type != scene::ElementType::FillPoint;
    };
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot)
        if (table.IsLive(slot) && framedFirst(slot) && framedInGroup(slot)) {
            if (table.Type.Get(slot) == scene::ElementType::Caption)
                FitCaptionRect(table, slot);
            frameSlot(slot);
        }

    // The one selected element is framed where Select all frames it: a drawing object before the
    // drawing objects, a plant element just before its picture, so that no shape drawn over the
    // scene hides the frame of what Delete and the arrow keys act on.
    enum class SingleFrame { None, First, WithPicture, AfterDrawings };
    SingleFrame single = SingleFrame::None;
    if (state.PlacementKind == 0 && selection.OneSelectedFlag == 1 && selection.SelectAllFlag == 0
        && selection.GroupFlag == 0) {
        const int selected = selection.SelectedSlot;
        if (table.IsLive(selected) && framedFirst(selected))
            single = SingleFrame::First;
        else if (table.IsLive(selected) && state.Modes.RunFlag != 1)
            single = SingleFrame::WithPicture;
        else
            single = SingleFrame::AfterDrawings;
    }
    const auto frameSelection = [&] {
        const scene::SceneRect& r = selection.SelectionRect;
        DrawElementFrame(dc, r.Left, r.Top, r.Right, r.Bottom);
    };
    if (single == SingleFrame::First)
        frameSelection();

    for (table.CurrentSlot = 0; table.CurrentSlot < ElementTable::SlotCount; ++table.CurrentSlot) {
        const int slot = table.CurrentSlot;
        if (scene::IsDrawingObject(table.Type.Get(slot)) && table.Deleted.Get(slot) == 0)
            DrawDrawingObject(context, slot);
    }

    if (single == SingleFrame::AfterDrawings)
        frameSelection();
    if (state.Modes.RunFlag == 1)
        return;

    for (table.CurrentSlot = 0; table.CurrentSlot < ElementTable::SlotCount; ++table.CurrentSlot) {
        const int slot = table.CurrentSlot;
        if (!table.IsLive(slot))
            continue;
        if (!framedFirst(slot) && framedInGroup(slot))
            frameSlot(slot);
        if (single == SingleFrame::WithPicture && slot == selection.SelectedSlot)
            frameSelection();
        if (const ElementFamily* family = FamilyOf(table.Type.Get(slot), table.Variant.Get(slot));
            family && family->Paint) {
            PaintedElement element(state, slot, Look::Rest);
            family->Paint(context, element);
        }
    }
}

void DrawPlacementPreview(PaintContext& context)
{
    scene::MorvaneState& state = context.State;
    if (state.PlacementKind < 1 || state.Edit.PreviewHiddenFlag != 0 || state.Modes.RunFlag != 0)
        return;
    platform::Dc& dc = context.Dc;
    const platform::Rop2 rop2 = dc.SetRop2(platform::Rop2::NotXorPen);
    {
        // Pen and brush stay for what the kind draws with lines; the hollow brush leaves the
        // inside of the outlines as a white brush does under NOT-XOR.
        const PenAndBrush objects(dc, platform::Pen {}, platform::Brush::Hollow());
        const scene::SceneRect& r = state.Edit.PlacementRect;
        const long long l = r.Left;
        const long long t = r.Top;
        const long long rt = r.Right;
        const long long b = r.Bottom;
        dc.Rectangle(Saturate(l - 2), Saturate(t - 2), Saturate(rt + 2), Saturate(b + 2));
        dc.Rectangle(Saturate(l - 1), Saturate(t - 1), Saturate(rt + 1), Saturate(b + 1));

        if (const ElementFamily* family = FamilyOf(state.PlacementKind, state.EditBuffer.Variant);
            family && family->Paint) {
            PaintedElement element = PaintedElement::Preview(state);
            family->Paint(context, element);
        }
    }
    dc.SetRop2(rop2);
}

} // namespace morvane::simulation
