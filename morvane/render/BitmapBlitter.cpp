#include "morvane/render/BitmapBlitter.h"

namespace morvane::render {

BitmapBlitter::BitmapBlitter(const BitmapCatalogue& catalogue, platform::PictureRegistry& registry)
    : catalogue_(catalogue)
    , registry_(registry)
    , byRow_(static_cast<std::size_t>(catalogue.Size()), nullptr)
{
}

void BitmapBlitter::SelectBitmap(std::string_view name)
{
    picture_ = nullptr;
    if (const std::optional<int> row = catalogue_.IndexOf(name)) {
        const platform::Image*& cached = byRow_[static_cast<std::size_t>(*row)];
        if (!cached)
            cached = registry_.Find(name);
        picture_ = cached && !cached->IsEmpty() ? cached : nullptr;
    }
    bitmapWidth_ = picture_ ? picture_->Width() : 0;
    bitmapHeight_ = picture_ ? picture_->Height() : 0;
    drawWidth_ = bitmapWidth_;
    drawHeight_ = bitmapHeight_;
}

void BitmapBlitter::DrawBitmap(platform::Dc& target, int x, int y) const
{
    target.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    if (!picture_ || drawWidth_ <= 0 || drawHeight_ <= 0)
        return;
    target.StretchBlt(x, y, drawWidth_, drawHeight_, *picture_, 0, 0, bitmapWidth_, bitmapHeight_,
        platform::RasterOp::SrcCopy);
}

void BitmapBlitter::DrawBitmapTransparent(platform::Dc& target, int x, int y, ShrinkRule rule) const
{
    if (picture_ && drawWidth_ > 0 && drawHeight_ > 0) {
        // The stretch of the picture follows the rule; the target keeps ColorOnColor afterwards.
        target.SetStretchBltMode(
            rule == ShrinkRule::And ? platform::StretchMode::BlackOnWhite : platform::StretchMode::ColorOnColor);
        target.StretchBltWhiteTransparent(x, y, drawWidth_, drawHeight_, *picture_, 0, 0, bitmapWidth_, bitmapHeight_);
    }
    target.SetStretchBltMode(platform::StretchMode::ColorOnColor);
}

} // namespace morvane::render
