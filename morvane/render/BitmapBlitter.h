// The one door to the pictures for the painters: select a built-in picture by its catalogue
// name, set the size to stretch it to, and blit it opaque or with pure white see-through; user
// pictures are drawn through it too. An unknown name selects nothing: the sizes read 0 and the
// blits draw nothing until the next selection, whatever draw size a caller sets.
//
// A blitter can record what it is asked to draw (BlitRecord), so that painters are tested on
// their names, places and sizes without looking at pixels. A picture name of the catalogue that
// the registry does not hold selects at its native size and draws nothing: a recording blitter
// with an empty registry costs no drawing at all.
#pragma once

#include "morvane/render/BitmapCatalogue.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace morvane::render {

class CDIB;

// How a transparent blit treats the rows and columns that shrinking drops: Drop leaves them out,
// And combines them with the kept ones by AND (conveyor belts in simulation and connection mode).
enum class ShrinkRule { Drop, And };

enum class BlitKind {
    Opaque, // DrawBitmap
    Transparent, // DrawBitmapTransparent, dropped pixels left out
    TransparentAnd, // DrawBitmapTransparent, dropped pixels ANDed
    UserPicture, // CDIB::Draw
    UserPictureAnd, // CDIB::DrawTransparent
    UnknownName, // a selection of a name the catalogue does not hold: a painter's mistake
};

// One draw: the catalogue name (a user picture's label), where and how large.
struct BlitRecord {
    std::string Name;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    BlitKind Kind = BlitKind::Opaque;
    bool operator==(const BlitRecord&) const = default;
};

class BitmapBlitter {
public:
    // The registry holds the pictures (BitmapCatalogue::RegisterPictures); an empty one gives a
    // blitter that only records. Both must outlive the blitter.
    BitmapBlitter(const BitmapCatalogue& catalogue, platform::PictureRegistry& registry);

    // The named picture becomes the selection; BitmapWidth/Height and DrawWidth/Height become
    // its native size. A name that is not in the catalogue selects nothing (all sizes 0).
    void SelectBitmap(std::string_view name);
    // Nothing selected: what a painter does for a column value that has no picture.
    void SelectNone() { SelectBitmap({}); }
    bool HasSelection() const { return !name_.empty(); }
    const std::string& SelectedName() const { return name_; }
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
    void DrawBitmap(platform::Dc& target, int x, int y);
    // As DrawBitmap, but target pixels under pure white picture pixels stay as they were. The
    // picture is stretched first, then masked.
    void DrawBitmapTransparent(platform::Dc& target, int x, int y, ShrinkRule rule = ShrinkRule::Drop);
    // A user picture stretched into the rectangle, opaque or ANDed onto the target (white
    // leaves it), with the target's stretch mode. `label` names it in the record. Nothing for
    // no picture or an empty one.
    void DrawUserPicture(platform::Dc& target, const CDIB* picture, int x, int y, int width, int height,
        bool transparent, std::string_view label);

    // Every draw from now on is appended to `record`; nullptr stops recording. Blits without a
    // selection are not draws and are not recorded; asking for a name that the catalogue does
    // not hold is (an empty name is how a painter selects nothing).
    void SetRecord(std::vector<BlitRecord>* record) { record_ = record; }

private:
    void Record(std::string_view name, int x, int y, int width, int height, BlitKind kind);
    // The selection stretched to the draw size by the rule, kept for the next blit of the same
    // picture at the same size: a scene repaints the same pictures at the same sizes every tick.
    const platform::Image& Stretched(ShrinkRule rule);

    struct StretchKey {
        const platform::Image* Picture;
        int Width;
        int Height;
        ShrinkRule Rule;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& k) const;
    };

    const BitmapCatalogue& catalogue_;
    platform::PictureRegistry& registry_;
    // Drawn pictures by catalogue row, so that a repeated selection is one hash lookup.
    std::vector<const platform::Image*> byRow_;
    std::string name_;
    const platform::Image* picture_ = nullptr;
    int bitmapWidth_ = 0;
    int bitmapHeight_ = 0;
    int drawWidth_ = 0;
    int drawHeight_ = 0;
    std::vector<BlitRecord>* record_ = nullptr;
    std::unordered_map<StretchKey, platform::Image, StretchKeyHash> stretched_;
    long long stretchedPixels_ = 0;
};

} // namespace morvane::render
