#pragma once
// The sizes of texts in one of the ladder's fonts, as the toolkit measures them, each found once:
// the labels' placing asks for the same texts many times a paint, and the window keeps them from
// paint to paint. The fonts are hinted and drawn without kerning, so a text usually measures the
// sum of its characters' widths; where each of its characters measures so in a long run of itself
// and every two neighbours in it measure as the sum of theirs, it is not shaped whole but summed.
// A program dense in long constants is then measured at the cost of their few characters and
// pairs of them, and only the texts shaped whole are kept. Lower-case letters (which join in
// ligatures) and characters beyond ASCII are always shaped whole.

#include "platform/drawing/Font.h"
#include "quarel/ladder/painters/LadderCanvas.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarel::ladder {

class LadderFontSizes {
public:
    explicit LadderFontSizes(platform::Font font);

    const platform::Font& Font() const { return font_; }
    LadderTextSize Of(std::string_view text);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    // What is known of a character or a pair of them: whether they measure as the sum of their
    // parts.
    enum class Sums : signed char { Unknown, Yes, No };
    static constexpr std::size_t Characters = 128;

    LadderTextSize Shaped(std::string_view text) const;
    // The text's width as the sum of its characters', where that is its width.
    bool Summed(std::string_view text, int& width);
    bool CharacterSums(unsigned char c);
    bool PairSums(unsigned char left, unsigned char right);

    platform::Font font_;
    std::unordered_map<std::string, LadderTextSize, Hash, std::equal_to<>> measured_;
    std::size_t shaped_ = 0;
    std::array<int, Characters> widths_ {};
    std::array<Sums, Characters> characters_ {};
    std::vector<Sums> pairs_ = std::vector<Sums>(Characters * Characters, Sums::Unknown);
};

// The ladder's fonts: the 12-pixel "Arial", and the 10-pixel one for the smaller texts, made when
// a text first needs it.
class LadderFonts {
public:
    LadderFontSizes& Usual() { return usual_; }
    LadderFontSizes& Small()
    {
        if (!small_)
            small_.emplace(platform::Font::Create(10, 0, false, "Arial"));
        return *small_;
    }

private:
    LadderFontSizes usual_ { platform::Font::Create(12, 0, false, "Arial") };
    std::optional<LadderFontSizes> small_;
};

} // namespace quarel::ladder
