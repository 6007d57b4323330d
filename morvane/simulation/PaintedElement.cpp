#include "morvane/simulation/PaintedElement.h"

#include "morvane/simulation/PictureDraw.h"

namespace morvane::simulation {

PaintedElement::PaintedElement(scene::MorvaneState& state, Look look)
    : state_(&state)
    , look_(look)
{
}

PaintedElement::PaintedElement(scene::MorvaneState& state, int slot, Look look)
    : PaintedElement(state, look)
{
    slot_ = slot;
    const scene::ElementTable& table = state.Elements;
    x1_ = table.X1.Get(slot);
    y1_ = table.Y1.Get(slot);
    x2_ = table.X2.Get(slot);
    y2_ = table.Y2.Get(slot);
}

PaintedElement PaintedElement::Preview(scene::MorvaneState& state)
{
    PaintedElement element(state, Look::Preview);
    const scene::SceneRect& rect = state.Edit.PlacementRect;
    element.x1_ = rect.Left;
    element.y1_ = rect.Top;
    element.x2_ = rect.Right;
    element.y2_ = rect.Bottom;
    return element;
}

int PaintedElement::Kind() const
{
    return IsPreview() ? state_->PlacementKind : state_->Elements.Type.Get(slot_);
}

int PaintedElement::Column(scene::ElementColumn column) const
{
    return IsPreview() ? state_->EditBuffer.Get(column) : state_->Elements.Get(column, slot_);
}

std::string PaintedElement::Text(scene::ElementColumn column) const
{
    return IsPreview() ? state_->EditBuffer.GetText(column) : state_->Elements.GetText(column, slot_);
}

int PaintedElement::W() const
{
    return Saturate(static_cast<long long>(x2_) - x1_);
}

int PaintedElement::H() const
{
    return Saturate(static_cast<long long>(y2_) - y1_);
}

void PaintedElement::SetBottomRight(int x2, int y2)
{
    x2_ = x2;
    y2_ = y2;
    if (IsPreview()) {
        state_->Edit.PlacementRect.Right = x2;
        state_->Edit.PlacementRect.Bottom = y2;
    } else {
        state_->Elements.X2.Set(slot_, x2);
        state_->Elements.Y2.Set(slot_, y2);
    }
}

int PaintedElement::PictureIndex() const
{
    return IsPreview() ? state_->Pictures.PictureCounter - 1 : state_->Elements.Aux5.Get(slot_);
}

} // namespace morvane::simulation
