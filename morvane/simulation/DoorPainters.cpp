// Doors, shutters, the awning and the barrier (kind 21): the closed door with its position
// sensors, white-transparent. Places and sizes are thousandths of the element's width and
// height.
#include "morvane/simulation/ElementPainters.h"
#include "morvane/simulation/PictureDraw.h"

#include "morvane/render/BitmapCatalogue.h"

#include <algorithm>
#include <array>
#include <string>

namespace morvane::simulation {

namespace {

using C = scene::ElementColumn;

struct SensorLook {
    const char* name;
    int a, b; // place
    int p, q; // size
};

struct DoorLook {
    const char* frames; // the frame series' stem; nullptr: the garage door's three pictures
    int maximum; // the stroke fully open
    int openFrom; // the open sensor is actuated from this stroke on
    SensorLook closedSensor;
    SensorLook openSensor;
};

constexpr std::array<DoorLook, 7> Doors { {
    { "PUERTA_", 120, 111, { "FC_PUERTA", 950, 950, 60, 50 }, { "FC_PUERTA", 950, 50, 60, 50 } },
    { nullptr, 120, 100, { "FINAL_CARRERA1_IZQ", 940, 960, 70, 30 },
        { "FINAL_CARRERA1_IZQ", 940, 240, 70, 30 } },
    { "PUERTA2_", 120, 111, { "FINAL_CARRERA1_IZQ", 920, 900, 70, 30 },
        { "FINAL_CARRERA1_DER", 20, 900, 70, 30 } },
    { "PUERTA_3_", 120, 111, { "FINAL_CARRERA1_ABA", 475, 30, 30, 70 },
        { "FINAL_CARRERA1_ABA", 10, 30, 30, 70 } },
    { "PERSIANA_", 170, 161, { "FINAL_CARRERA1_IZQ", 930, 950, 70, 30 },
        { "FINAL_CARRERA1_IZQ", 930, 130, 70, 30 } },
    { "TOLDO_", 170, 161, { "FINAL_CARRERA1_IZQ", 900, 40, 70, 30 },
        { "FINAL_CARRERA1_IZQ", 900, 5, 70, 30 } },
    { "BARRERA_", 130, 111, { "FINAL_CARRERA1_ARR", 350, 500, 30, 70 },
        { "FINAL_CARRERA1_DER", 150, 425, 70, 30 } },
} };

void DrawSensor(PaintContext& context, const PaintedElement& e, const SensorLook& s, bool actuated)
{
    DrawPicture(context, actuated ? std::string(s.name) + "_ACT" : std::string(s.name),
        Plus(e.X1(), Permille(e.W(), s.a)), Plus(e.Y1(), Permille(e.H(), s.b)), Permille(e.W(), s.p),
        Permille(e.H(), s.q));
}

// The garage door: its frame, the slats from six slats down to the curtain's lowest offset,
// the bottom rail under them. Closed, the curtain reaches the bottom edge; opening, it rises
// toward the roller box.
void DrawGarageDoor(PaintContext& context, const PaintedElement& e, int stroke)
{
    const int h = e.H();
    const int minimum = e.IsPreview() ? 1 : 0;
    DrawPicture(context, "PUERTA_1_INI", e.X1(), e.Y1(), e.W(), std::max(h, minimum));
    const long long slat = std::max(h / 24, 1);
    const long long lowest = std::max((120LL - stroke) * slat / 5, 1LL);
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
    // At rest a door is closed whatever its stroke; running, the stroke opens it.
    const int stroke = element.IsRunning() ? element.Column(C::Counter) : 0;
    if (door.frames) {
        // Frame S / 10 of the series, the last one taking the maximum too; past it, none.
        const std::string frame = stroke >= 0 && stroke <= door.maximum
            ? door.frames + std::string(1, render::FrameMark(std::min(stroke, door.maximum - 1) / 10))
            : std::string();
        DrawOver(context, element, frame);
    } else {
        DrawGarageDoor(context, element, stroke);
    }
    SensorLook closed = door.closedSensor;
    SensorLook open = door.openSensor;
    if (kind == 0 && element.IsRunning()) {
        // The simple shutter's sensors stand a little further out while it runs.
        closed.a = 955;
        closed.b = 955;
        open.a = 955;
        open.b = 60;
    }
    // The preview shows the building gate's open sensor a little lower.
    if (kind == 2 && element.IsPreview())
        open.b = 920;
    if (element.Column(C::Aux1) == 1)
        DrawSensor(context, element, closed, element.IsRunning() && stroke < 10);
    if (element.Column(C::Aux2) == 1)
        DrawSensor(context, element, open, element.IsRunning() && stroke >= door.openFrom);
}

} // namespace morvane::simulation
