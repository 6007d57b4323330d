#pragma once
// The ladder window's scroll arithmetic: a line is 1 pixel, a page 50; line and page moves stay
// within 0..1000 across and 0..10000 down, while the thumb reaches the whole bar.

namespace quarel::ladder {

class LadderScroll {
public:
    static constexpr int HorizontalLimit = 1000;
    static constexpr int VerticalLimit = 10000;
    static constexpr int VerticalRange = 33000;

    struct Step {
        int Offset = 0;
        // The bar is set to the offset and the window repainted.
        bool Moved = false;
    };

    // From the bar's position, the scroll code (SB_...) and the thumb position.
    static Step Horizontal(int barPosition, unsigned code, int thumb);
    static Step Vertical(int barPosition, unsigned code, int thumb);
};

} // namespace quarel::ladder
