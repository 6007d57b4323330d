/*
 * Sends one ladder cell to a painter chosen by its code. The groups are tested in order, and the
 * code ranges shown do not overlap, so each listed code reaches exactly one painter. Codes outside
 * every range, such as 0 to 9 or 13 to 99, fall through and draw nothing. Each painter receives
 * the code unchanged, so it can tell apart the variants within its group.
 */
#include "quarel/ladder/LadderPainters.h"

#include "quarel/ladder/BoxPainter.h"
#include "quarel/ladder/CallBoxPainter.h"
#include "quarel/ladder/ContactPainter.h"
#include "quarel/ladder/TimerCounterPainter.h"

#include <initializer_list>
#include <utility>

namespace quarel::ladder {

namespace {

// Bounds are inclusive and tested one after another; the first pair that holds the code ends the
// scan, and an empty list yields false.
bool In(int code, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [first, last] : ranges)
        if (code >= first && code <= last)
            return true;
    return false;
}

} // namespace

void LadderPainters::Draw(LadderPaintContext& ctx, int x, int y, int line, int code)
{
    // Code 10 goes to the compare contact, while its neighbours 11 and 12 are plain contacts. For
    // example, 131 draws a contact and 134 a compare contact.
    if (In(code, { { 100, 103 }, { 130, 133 }, { 160, 163 }, { 11, 12 } }))
        ContactPainter::DrawContact(ctx, x, y, line, code);
    else if (In(code, { { 104, 127 }, { 134, 157 }, { 164, 187 }, { 10, 10 } }))
        ContactPainter::DrawCompareContact(ctx, x, y, line, code);
    else if (In(code, { { 200, 205 }, { 351, 352 }, { 355, 360 }, { 370, 372 } }))
        ContactPainter::DrawCoil(ctx, x, y, line, code);
    else if (In(code, { { 353, 354 } }))
        ContactPainter::DrawLabelBox(ctx, x, y, line, code);
    else if (In(code, { { 206, 208 } }))
        TimerCounterPainter::DrawTimerBox(ctx, x, y, line, code);
    else if (In(code,
                 { { 230, 233 }, { 237, 239 }, { 252, 253 }, { 260, 263 }, { 282, 283 }, { 314, 319 },
                     { 322, 326 }, { 330, 336 }, { 342, 343 }, { 346, 346 }, { 361, 361 }, { 374, 375 } }))
        BoxPainter::DrawUnaryBox(ctx, x, y, line, code);
    else if (In(code,
                 { { 234, 236 }, { 243, 251 }, { 254, 255 }, { 264, 269 }, { 284, 299 }, { 310, 313 },
                     { 320, 321 }, { 327, 328 }, { 339, 341 }, { 344, 345 }, { 373, 373 } }))
        BoxPainter::DrawBinaryBox(ctx, x, y, line, code);
    else if (In(code, { { 240, 242 }, { 300, 305 }, { 337, 338 } }))
        BoxPainter::DrawIncDecBox(ctx, x, y, line, code);
    else if (In(code, { { 256, 259 } }))
        BoxPainter::DrawTableFindBox(ctx, x, y, line, code);
    else if (In(code, { { 270, 281 } }))
        BoxPainter::DrawShiftBox(ctx, x, y, line, code);
    else if (code == 306 || code == 329 || code == 350)
        BoxPainter::DrawThreeInputBox(ctx, x, y, line, code);
    else if (code == 380)
        CallBoxPainter::DrawCallBox(ctx, x, y, line, code);
    else if (In(code, { { 400, 402 } }))
        TimerCounterPainter::DrawCounterBox(ctx, x, y, line, code);
    else if (In(code, { { 500, 501 } }))
        TimerCounterPainter::DrawBistableBox(ctx, x, y, line, code);
}

} // namespace quarel::ladder
