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
        // Stretched first (with the rule's stretch mode), then masked. A picture stretched far
        // beyond any view is blitted directly, clipped to the target.
        constexpr long long CachedPixels = 4LL << 20;
        if (static_cast<long long>(drawWidth_) * drawHeight_ <= CachedPixels) {
            const platform::Image& stretched = Stretched(rule);
            target.StretchBltWhiteTransparent(
                x, y, drawWidth_, drawHeight_, stretched, 0, 0, drawWidth_, drawHeight_);
        } else {
            target.SetStretchBltMode(rule == ShrinkRule::And ? platform::StretchMode::BlackOnWhite
                                                             : platform::StretchMode::ColorOnColor);
            target.StretchBltWhiteTransparent(
                x, y, drawWidth_, drawHeight_, *picture_, 0, 0, bitmapWidth_, bitmapHeight_);
        }
    }
    target.SetStretchBltMode(platform::StretchMode::ColorOnColor);
}

std::size_t BitmapBlitter::StretchKeyHash::operator()(const StretchKey& k) const
{
    std::size_t h = std::hash<const void*>()(k.Picture);
    h = h * 31 + static_cast<std::size_t>(k.Width);
    h = h * 31 + static_cast<std::size_t>(k.Height);
    return h * 2 + (k.Rule == ShrinkRule::And ? 1 : 0);
}

const platform::Image& BitmapBlitter::Stretched(ShrinkRule rule)
{
    const StretchKey key { picture_, drawWidth_, drawHeight_, rule };
    if (const auto found = stretched_.find(key); found != stretched_.end())
        return found->second;
    // A bounded cache: once it holds more than 64 MiB of pixels it starts again.
    constexpr long long MaxPixels = 16LL << 20;
    const long long pixels = static_cast<long long>(drawWidth_) * drawHeight_;
    if (stretchedPixels_ + pixels > MaxPixels) {
        stretched_.clear();
        stretchedPixels_ = 0;
    }
    platform::Image image(drawWidth_, drawHeight_);
    platform::Dc dc(image);
    dc.SetStretchBltMode(
        rule == ShrinkRule::And ? platform::StretchMode::BlackOnWhite : platform::StretchMode::ColorOnColor);
    dc.StretchBlt(0, 0, drawWidth_, drawHeight_, *picture_, 0, 0, bitmapWidth_, bitmapHeight_,
        platform::RasterOp::SrcCopy);
    stretchedPixels_ += pixels;
    return stretched_.emplace(key, std::move(image)).first->second;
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
