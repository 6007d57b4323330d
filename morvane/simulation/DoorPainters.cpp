// Doors, shutters, the awning and the barrier (kind 21): the closed door with its position
// sensors, white-transparent. Places and sizes are thousandths of the element's width and
// height.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include <algorithm>
#include <array>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

struct SensorLook {
    const char* name;
    int a, b; // place
    int p, q; // size
};

struct DoorLook {
    const char* closed; // nullptr: the garage door's three pictures
    SensorLook closedSensor;
    SensorLook openSensor;
};

constexpr std::array<DoorLook, 7> Doors { {
    { "PUERTA_0", { "FC_PUERTA", 950, 950, 60, 50 }, { "FC_PUERTA", 950, 50, 60, 50 } },
    { nullptr, { "FINAL_CARRERA1_IZQ", 940, 960, 70, 30 }, { "FINAL_CARRERA1_IZQ", 940, 240, 70, 30 } },
    { "PUERTA2_0", { "FINAL_CARRERA1_IZQ", 920, 900, 70, 30 }, { "FINAL_CARRERA1_DER", 20, 900, 70, 30 } },
    { "PUERTA_3_0", { "FINAL_CARRERA1_ABA", 475, 30, 30, 70 }, { "FINAL_CARRERA1_ABA", 10, 30, 30, 70 } },
    { "PERSIANA_0", { "FINAL_CARRERA1_IZQ", 930, 950, 70, 30 }, { "FINAL_CARRERA1_IZQ", 930, 130, 70, 30 } },
    { "TOLDO_0", { "FINAL_CARRERA1_IZQ", 900, 40, 70, 30 }, { "FINAL_CARRERA1_IZQ", 900, 5, 70, 30 } },
    { "BARRERA_0", { "FINAL_CARRERA1_ARR", 350, 500, 30, 70 }, { "FINAL_CARRERA1_DER", 150, 425, 70, 30 } },
} };

void DrawSensor(PaintContext& context, const PaintedElement& e, const SensorLook& s)
{
    DrawPicture(context, s.name, Plus(e.X1(), Permille(e.W(), s.a)), Plus(e.Y1(), Permille(e.H(), s.b)),
        Permille(e.W(), s.p), Permille(e.H(), s.q));
}

// The garage door closed: its frame, the slats down to the bottom edge, the bottom rail.
void DrawGarageDoor(PaintContext& context, const PaintedElement& e)
{
    const int h = e.H();
    const int minimum = e.IsPreview() ? 1 : 0;
    DrawPicture(context, "PUERTA_1_INI", e.X1(), e.Y1(), e.W(), std::max(h, minimum));
    const long long slat = std::max(h / 24, 1);
    const long long lowest = std::max(slat * 120 / 5, 1LL);
    const long long y1 = e.Y1();
    const long long y2 = e.Y2();
    long long y = 6 * slat;
    for (; y <= lowest && y1 + y < y2 - slat; y += slat)
        DrawPicture(context, "PUERTA_1_PER", e.X1(), Saturate(y1 + y), e.W(), static_cast<int>(slat));
    DrawPicture(context, "PUERTA_1_FIN", e.X1(), Saturate(y1 + y), e.W(), std::max(h / 24, minimum));
}

} // namespace

void PaintDoor(PaintContext& context, PaintedElement& element)
{
    const int kind = element.Column(C::Aux3);
    if (kind < 0 || kind >= static_cast<int>(Doors.size()))
        return;
    const DoorLook& door = Doors[static_cast<std::size_t>(kind)];
    if (door.closed)
        DrawOver(context, element, door.closed);
    else
        DrawGarageDoor(context, element);
    if (element.Column(C::Aux1) == 1)
        DrawSensor(context, element, door.closedSensor);
    if (element.Column(C::Aux2) == 1) {
        SensorLook open = door.openSensor;
        // The preview shows the building gate's open sensor a little lower.
        if (kind == 2 && element.IsPreview())
            open.b = 920;
        DrawSensor(context, element, open);
    }
}

} // namespace morvane::simulation
