// Fonts by the names and sizes the programs ask for, mapped to installed metric-compatible faces.
// Copies share one resolved font; the default is the system font with its 8 x 16 cell.
#pragma once

#include "platform/drawing/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

inline constexpr int FwNormal = 400;
inline constexpr int FwBold = 700;

struct TextMetrics {
    int height = 0; // ascent + descent: the text cell
    int ascent = 0;
    int descent = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
};

class Font {
public:
    // The system font: a fixed 8 x 16 cell, bold.
    Font();
    static Font System() { return Font(); }
    // As a CreateFont request: height > 0 is the cell height, height < 0 the character (em)
    // height, 0 a default of 16; weight 0 means normal.
    static Font Create(int height, int weight, bool italic, std::string_view face);
    // A point size at 96 pixels per inch, as a dialog's font line gives it ("MS Sans Serif" 8).
    static Font FromPointSize(int points, std::string_view face, int weight = FwNormal, bool italic = false);

    const std::string& Face() const;
    // The installed family the face was mapped to.
    std::string Family() const;
    bool IsFixedCell() const;
    TextMetrics Metrics() const;
    // Width and cell height of a UTF-8 text.
    Size Extent(std::string_view text) const;

    struct Impl;
    const Impl& Resolved() const;

private:
    explicit Font(std::shared_ptr<const Impl> impl);
    std::shared_ptr<const Impl> impl_;
};

} // namespace platform
