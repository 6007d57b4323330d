#include "quarel/ladder/window/LadderFontSizes.h"

#include <utility>

namespace quarel::ladder {

namespace {

// A run this long of one character shows any fraction of a pixel in its width: the toolkit
// places glyphs in 64ths of one.
constexpr std::size_t Run = 64;

// The texts shaped whole that are kept at most.
constexpr std::size_t MostKept = 1 << 14;
// The texts shaped whole before any is summed.
constexpr std::size_t SumAfter = 256;

bool MaySum(unsigned char c)
{
    return c > ' ' && c < 0x7F && !(c >= 'a' && c <= 'z');
}

} // namespace

LadderFontSizes::LadderFontSizes(platform::Font font)
    : font_(std::move(font))
{
}

LadderTextSize LadderFontSizes::Shaped(std::string_view text) const
{
    const platform::Size size = font_.Extent(text);
    return { size.cx, size.cy };
}

LadderTextSize LadderFontSizes::Of(std::string_view text)
{
    // The runs and pairs that tell whether a text sums cost some texts' shaping: a paint of a
    // few texts shapes them whole.
    if (const auto known = measured_.find(text); known != measured_.end())
        return known->second;
    int width = 0;
    if (shaped_ >= SumAfter && text.size() > 1 && Summed(text, width))
        return { width, Of(text.substr(0, 1)).Height };
    // The window keeps these from paint to paint, and live values bring new texts every scan.
    if (measured_.size() >= MostKept)
        measured_.clear();
    ++shaped_;
    return measured_.emplace(std::string(text), Shaped(text)).first->second;
}

bool LadderFontSizes::Summed(std::string_view text, int& width)
{
    width = 0;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (!MaySum(u) || !CharacterSums(u))
            return false;
        width += widths_[u];
    }
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!PairSums(static_cast<unsigned char>(text[i - 1]), static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

bool LadderFontSizes::CharacterSums(unsigned char c)
{
    Sums& sums = characters_[c];
    if (sums == Sums::Unknown) {
        widths_[c] = Of(std::string_view(reinterpret_cast<const char*>(&c), 1)).Width;
        sums = Shaped(std::string(Run, static_cast<char>(c))).Width == static_cast<int>(Run) * widths_[c]
            ? Sums::Yes
            : Sums::No;
    }
    return sums == Sums::Yes;
}

bool LadderFontSizes::PairSums(unsigned char left, unsigned char right)
{
    Sums& sums = pairs_[left * Characters + right];
    if (sums == Sums::Unknown) {
        const char pair[] = { static_cast<char>(left), static_cast<char>(right) };
        sums = Shaped(std::string_view(pair, 2)).Width == widths_[left] + widths_[right] ? Sums::Yes
                                                                                         : Sums::No;
    }
    return sums == Sums::Yes;
}

} // namespace quarel::ladder
