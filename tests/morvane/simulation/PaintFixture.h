#pragma once
// A scene painted into a 1024 x 800 image with the blits recorded: the catalogue's names
// select at their native sizes but draw nothing (the registry holds no pictures) unless a test
// registers a small picture of its own under a catalogue name. Elements are put into slots
// column by column.

#include "morvane/render/BitmapBlitter.h"
#include "morvane/render/BitmapCatalogue.h"
#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/simulation/ElementFamily.h"
#include "morvane/simulation/PaintContext.h"
#include "morvane/simulation/PaintedElement.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/PictureRegistry.h"
#include "tools/scenerun/SceneBuilder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace morvane::render {

inline void PrintTo(const BlitRecord& r, std::ostream* os)
{
    static const char* const kinds[]
        = { "opaque", "transparent", "transparent-and", "user", "user-and", "UNKNOWN" };
    *os << "{" << r.Name << " at " << r.X << "," << r.Y << " size " << r.Width << "x" << r.Height << " "
        << kinds[static_cast<int>(r.Kind)] << "}";
}

} // namespace morvane::render

namespace painttest {

using morvane::render::BlitKind;
using morvane::render::BlitRecord;
using morvane::scene::ElementColumn;
using Blits = std::vector<BlitRecord>;
using Columns = std::initializer_list<std::pair<ElementColumn, int>>;

inline BlitRecord Opaque(std::string name, int x, int y, int w, int h)
{
    return { std::move(name), x, y, w, h, BlitKind::Opaque };
}
inline BlitRecord Clear(std::string name, int x, int y, int w, int h)
{
    return { std::move(name), x, y, w, h, BlitKind::Transparent };
}

class PaintFixture : public ::testing::Test {
protected:
    static constexpr platform::Colour Background = platform::Rgb(200, 220, 240);

    morvane::scene::MorvaneState state;
    morvane::render::BitmapCatalogue catalogue;
    platform::PictureRegistry registry;
    morvane::render::BitmapBlitter blitter { catalogue, registry };
    Blits blits;
    platform::Image scene { 1024, 800, Background };
    platform::Dc dc { scene };
    morvane::simulation::PaintContext context { state, dc, blitter, nullptr };

    PaintFixture()
    {
        blitter.SetRecord(&blits);
        state.BackgroundRepaintFlag = 0;
    }

    // A live element of `kind` in `slot` over the rectangle, with the columns given.
    void Put(int slot, int kind, int x1, int y1, int x2, int y2, Columns columns = {}, std::string text = {})
    {
        state.Elements.ClearSlot(slot);
        scenerun::SceneBuilder::PutAt(state.Elements, slot, kind, x1, y1, x2, y2, columns);
        state.Elements.ParamText.Set(slot, text);
    }

    // What the family of the slot draws for it in `look`.
    Blits Painted(int slot, morvane::simulation::Look look = morvane::simulation::Look::Rest)
    {
        blits.clear();
        morvane::scene::ElementTable& t = state.Elements;
        const morvane::simulation::ElementFamily* family
            = morvane::simulation::FamilyOf(t.Type.Get(slot), t.Variant.Get(slot));
        if (family && family->Paint) {
            morvane::simulation::PaintedElement element(state, slot, look);
            family->Paint(context, element);
        }
        return blits;
    }

    // A picture of our own, one colour, under a catalogue name.
    void Picture(const std::string& name, int width, int height, platform::Colour colour)
    {
        ASSERT_TRUE(registry.Register(name, width, height, [colour](platform::Dc& d, int w, int h) {
            d.FillRect({ 0, 0, w, h }, platform::Brush::SolidBrush(colour));
        }));
    }

    platform::Colour Pixel(int x, int y) const { return scene.Pixel(x, y); }
};

} // namespace painttest
