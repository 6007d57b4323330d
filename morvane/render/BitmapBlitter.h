// The one door to the built-in pictures for the painters: select a picture by its catalogue
// name, set the size to stretch it to, and blit it opaque or with pure white see-through.
// An unknown name selects nothing: the sizes read 0 and the blits draw nothing until the next
// selection, whatever draw size a caller sets.
#pragma once

#include "morvane/render/BitmapCatalogue.h"
#include "platform/Dc.h"
#include "platform/Image.h"
#include "platform/PictureRegistry.h"

#include <string_view>
#include <vector>

namespace morvane::render {

// How a transparent blit treats the rows and columns that shrinking drops: Drop leaves them out,
// And combines them with the kept ones by AND (running conveyor belts).
enum class ShrinkRule { Drop, And };

class BitmapBlitter {
public:
    // The registry must hold the catalogue's pictures (BitmapCatalogue::RegisterPictures).
    // Both must outlive the blitter.
    BitmapBlitter(const BitmapCatalogue& catalogue, platform::PictureRegistry& registry);

    // The named picture becomes the selection; BitmapWidth/Height and DrawWidth/Height become
    // its native size. A name that is not in the catalogue selects nothing (all sizes 0).
    void SelectBitmap(std::string_view name);
    bool HasSelection() const { return picture_ != nullptr; }
    const platform::Image* Selection() const { return picture_; }

    int BitmapWidth() const { return bitmapWidth_; }
    int BitmapHeight() const { return bitmapHeight_; }
    int DrawWidth() const { return drawWidth_; }
    int DrawHeight() const { return drawHeight_; }
    void SetDrawSize(int width, int height)
    {
        drawWidth_ = width;
        drawHeight_ = height;
    }

    // The selection stretched to DrawWidth x DrawHeight with its top-left corner at (x, y).
    // Both leave the target's stretch mode at ColorOnColor. Zero or negative sizes draw nothing.
    void DrawBitmap(platform::Dc& target, int x, int y) const;
    // As DrawBitmap, but target pixels under pure white picture pixels stay as they were. The
    // picture is stretched first, then masked.
    void DrawBitmapTransparent(platform::Dc& target, int x, int y, ShrinkRule rule = ShrinkRule::Drop) const;

private:
    const BitmapCatalogue& catalogue_;
    platform::PictureRegistry& registry_;
    // Drawn pictures by catalogue row, so that a repeated selection is one hash lookup.
    std::vector<const platform::Image*> byRow_;
    const platform::Image* picture_ = nullptr;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
    int drawWidth_ = 0;
    int drawHeight_ = 0;
};

} // namespace morvane::render
