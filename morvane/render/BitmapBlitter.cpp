#include "morvane/render/BitmapBlitter.h"

#include "morvane/render/CDIB.h"

namespace morvane::render {

BitmapBlitter::BitmapBlitter(const BitmapCatalogue& catalogue, platform::PictureRegistry& registry)
    : catalogue_(catalogue)
    , registry_(registry)
    , byRow_(static_cast<std::size_t>(catalogue.Size()), nullptr)
{
}

void BitmapBlitter::SelectBitmap(std::string_view name)
{
    name_.clear();
    picture_ = nullptr;
    bitmapWidth_ = 0;
    bitmapHeight_ = 0;
    if (const std::optional<int> row = catalogue_.IndexOf(name)) {
        name_ = name;
        const platform::Image*& cached = byRow_[static_cast<std::size_t>(*row)];
        if (!cached)
            cached = registry_.Find(name);
        picture_ = cached && !cached->IsEmpty() ? cached : nullptr;
        const PictureSpec& spec = catalogue_.Row(*row);
        bitmapWidth_ = picture_ ? picture_->Width() : spec.width;
        bitmapHeight_ = picture_ ? picture_->Height() : spec.height;
    } else if (!name.empty()) {
        Record(name, 0, 0, 0, 0, BlitKind::UnknownName);
    }
    drawWidth_ = bitmapWidth_;
    drawHeight_ = bitmapHeight_;
}

void BitmapBlitter::Record(std::string_view name, int x, int y, int width, int height, BlitKind kind)
{
    if (record_)
        record_->push_back({ std::string(name), x, y, width, height, kind });
}

void BitmapBlitter::DrawBitmap(platform::Dc& target, int x, int y)
{
    target.SetStretchBltMode(platform::StretchMode::ColorOnColor);
    if (!HasSelection())
        return;
    Record(name_, x, y, drawWidth_, drawHeight_, BlitKind::Opaque);
    if (!picture_ || drawWidth_ <= 0 || drawHeight_ <= 0)
        return;
    target.StretchBlt(x, y, drawWidth_, drawHeight_, *picture_, 0, 0, bitmapWidth_, bitmapHeight_,
        platform::RasterOp::SrcCopy);
}

void BitmapBlitter::DrawBitmapTransparent(platform::Dc& target, int x, int y, ShrinkRule rule)
{
    if (HasSelection())
        Record(name_, x, y, drawWidth_, drawHeight_,
            rule == ShrinkRule::And ? BlitKind::TransparentAnd : BlitKind::Transparent);
    if (picture_ && drawWidth_ > 0 && drawHeight_ > 0) {
        // The stretch of the picture follows the rule; the target keeps ColorOnColor afterwards.
        target.SetStretchBltMode(rule == ShrinkRule::And ? platform::StretchMode::BlackOnWhite
                                                         : platform::StretchMode::ColorOnColor);
        target.StretchBltWhiteTransparent(
            x, y, drawWidth_, drawHeight_, *picture_, 0, 0, bitmapWidth_, bitmapHeight_);
    }
    target.SetStretchBltMode(platform::StretchMode::ColorOnColor);
}

void BitmapBlitter::DrawUserPicture(platform::Dc& target, const CDIB* picture, int x, int y, int width,
    int height, bool transparent, std::string_view label)
{
    if (!picture || picture->IsEmpty())
        return;
    Record(label, x, y, width, height, transparent ? BlitKind::UserPictureAnd : BlitKind::UserPicture);
    if (transparent)
        picture->DrawTransparent(target, x, y, width, height);
    else
        picture->Draw(target, x, y, width, height);
}

} // namespace morvane::render
