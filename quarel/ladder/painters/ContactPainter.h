#pragma once
// The painters of the contact and coil cells: bit contacts with EU and ED, compare contacts with
// NOT, coils with the flow instructions drawn as coils, and the LBL and SCR label boxes.

#include "quarel/ladder/painters/LadderPaintContext.h"

namespace quarel::ladder {

class ContactPainter {
public:
    static void DrawContact(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawCompareContact(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawCoil(LadderPaintContext& ctx, int x, int y, int line, int code);
    static void DrawLabelBox(LadderPaintContext& ctx, int x, int y, int line, int code);

    // Cells in column 0 join the left power rail.
    static void DrawRail(LadderPaintContext& ctx, int x, int y);
    // A contact's leads across its cell and its plates at left and right, on the rail in column 0.
    static void DrawPlates(LadderPaintContext& ctx, int x, int y, int left, int right);
};

} // namespace quarel::ladder
