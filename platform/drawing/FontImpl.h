// What a font request resolved to: plain data, so that any part of the platform layer can
// build its toolkit font from it.
#pragma once

#include "platform/drawing/Font.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct Font::Impl {
    std::string face; // as requested
    std::string family; // installed family drawing the glyphs
    int pixelSize = 13; // em size of the glyphs
    int weight = FwNormal; // 100..900
    bool italic = false;
    // A fixed cell (the system font, the raster Courier): every character takes cellWidth
    // pixels and is drawn glyphOffsetX into its cell. 0 for proportional fonts.
    int cellWidth = 0;
    int glyphOffsetX = 0;
    TextMetrics metrics;

    // Draws UTF-8 text in one colour, its cell's top-left corner at (left, top), into a
    // 0xFFRRGGBB buffer of width x height words, touching only pixels inside clip.
    void DrawText(std::span<std::uint32_t> words, int width, int height, const Rect& clip, int left, int top,
        std::string_view text, std::uint32_t colourWord) const;
};

} // namespace platform
