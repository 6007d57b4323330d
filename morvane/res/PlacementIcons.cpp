/*
 * Holds the button picture of every place-element command as a fixed table of command id and
 * painter, and hands that table out through PlacementIcons. Each painter is a captureless lambda
 * that draws on an IconCanvas inside a 25 by 25 button, which RegisterPictures fills with Face
 * beforehand. A compile-time check walks the place-command table so that commands and pictures
 * can't drift apart. The build fails if a command has no picture, more than one picture or a null
 * painter, or if the two tables differ in size.
 */
#include "morvane/res/PlacementIcons.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/PlaceCommands.h"

#include <iterator>

namespace morvane::res {
namespace {

namespace Id = scene::CommandId;
using namespace IconStyle;

// A sensor's body with its cable, facing right.
void Sensor(IconCanvas& s, IconColour body)
{
    // Draws a body, then a darker face on its right edge from x 14 to 16, then a short cable line
    // on the left at row 12. Callers draw their beams or marks from x 15 or 16 onward.
    s.Box(3, 9, 14, 16, body);
    s.Fill(14, 10, 16, 15, DarkSteel);
    s.Line(1, 12, 3, 12, Ink);
}

// Declared constexpr so that EachPlacementHasOneIcon can read it at compile time. Entry order does
// not matter to that check, which searches the whole array for each command.
constexpr PlacementIcon Icons[] = {
    { Id::PlaceToggleSwitch,
        [](IconCanvas& s) {
            s.Box(5, 13, 20, 21, Steel);
            s.Line(12, 14, 17, 4, Ink, 3);
            s.Disc(15, 2, 20, 7, Red);
        } },
    { Id::PlacePushButton,
        [](IconCanvas& s) {
            s.Box(3, 14, 22, 21, DarkSteel);
            s.Disc(6, 5, 19, 18, Red);
            // The highlight passes the same colour for fill and edge, so its rim blends into it.
            s.Disc(8, 7, 14, 12, IconRgb(250, 120, 110), IconRgb(250, 120, 110));
        } },
    { Id::PlaceSelectorSwitch,
        [](IconCanvas& s) {
            s.Disc(3, 3, 22, 22, IconRgb(40, 40, 40));
            s.Box(10, 4, 15, 21, Steel);
            s.Fill(11, 5, 14, 9, White);
        } },
    { Id::PlaceKeypad,
        [](IconCanvas& s) {
            s.Box(2, 2, 23, 23, DarkSteel);
            // A 3 by 3 grid of keys on a 6-pixel pitch: key (r, c) spans 4 + 6c to 9 + 6c, so the
            // last column ends at 21, inside the edge at 23.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    s.Box(4 + c * 6, 4 + r * 6, 9 + c * 6, 9 + r * 6, Paper);
        } },
    { Id::PlaceBcdSwitch,
        [](IconCanvas& s) {
            s.Box(4, 2, 21, 23, IconRgb(40, 40, 40));
            s.Box(7, 8, 18, 17, Paper);
            s.Text(12, 7, "5", Ink, 9);
            s.ArrowHead(12, 3, 0, -1, White);
            s.ArrowHead(12, 21, 0, 1, White);
        } },
    { Id::PlaceLimitSwitch,
        [](IconCanvas& s) {
            s.Box(3, 12, 22, 22, Steel);
            s.Line(12, 12, 18, 4, Ink, 2);
            s.Disc(15, 1, 22, 8, DarkSteel);
        } },
    { Id::PlaceProximitySensor,
        [](IconCanvas& s) {
            Sensor(s, IconRgb(60, 110, 180));
            // Two arcs about the sensor's front at (16, 12), with radii 4 and 7, spreading ±60 and
            // ±50 degrees from the right.
            s.Arc(16, 12, 4, -60, 60, Orange);
            s.Arc(16, 12, 7, -50, 50, Orange);
        } },
    { Id::PlaceSlotSensor,
        [](IconCanvas& s) {
            s.Box(3, 4, 22, 8, IconRgb(60, 110, 180));
            s.Box(3, 17, 22, 21, IconRgb(60, 110, 180));
            // A U shape that opens to the right: top and bottom bars joined by a left post, with
            // the red line crossing the gap between them.
            s.Box(3, 4, 8, 21, IconRgb(60, 110, 180));
            s.Line(13, 8, 13, 17, Red, 2);
        } },
    { Id::PlaceColourSensor,
        [](IconCanvas& s) {
            Sensor(s, IconRgb(60, 110, 180));
            s.Box(20, 4, 24, 21, Orange);
            s.Line(16, 11, 20, 7, Red);
            s.Line(20, 17, 16, 14, Red);
        } },
    { Id::PlaceAnalogSensor,
        [](IconCanvas& s) {
            Sensor(s, IconRgb(120, 80, 160));
            s.Line(17, 20, 23, 4, Green, 2);
            s.Line(17, 20, 23, 20, Ink);
        } },
    { Id::PlaceLamp,
        [](IconCanvas& s) {
            s.Disc(6, 4, 19, 17, Yellow);
            s.Box(9, 17, 16, 22, Steel);
            s.Line(2, 10, 4, 10, Orange);
            s.Line(21, 10, 23, 10, Orange);
            s.Line(12, 0, 12, 2, Orange);
        } },
    { Id::PlaceSevenSegment,
        [](IconCanvas& s) {
            s.Box(4, 1, 21, 24, IconRgb(30, 30, 30));
            // The seven segments: three horizontal bars at rows 3, 11 and 19, and four vertical
            // ones at x 6 and 17 filling the gaps between the bars.
            s.Fill(8, 3, 17, 5, Red);
            s.Fill(8, 11, 17, 13, Red);
            s.Fill(8, 19, 17, 21, Red);
            s.Fill(6, 5, 8, 11, Red);
            s.Fill(17, 5, 19, 11, Red);
            s.Fill(6, 13, 8, 19, Red);
            s.Fill(17, 13, 19, 19, Red);
        } },
    { Id::PlaceTextDisplay,
        [](IconCanvas& s) {
            s.Box(1, 6, 24, 19, IconRgb(30, 60, 30));
            s.Text(12, 7, "ABC", Trace, 8);
        } },
    { Id::PlacePicture,
        [](IconCanvas& s) {
            s.Box(2, 4, 23, 21, IconRgb(150, 200, 250));
            s.Triangle(3, 20, 10, 9, 17, 20, Green);
            s.Triangle(11, 20, 16, 12, 22, 20, IconRgb(20, 110, 40));
            s.Disc(16, 6, 21, 11, Yellow, Yellow);
        } },
    { Id::PlaceCustomElement,
        [](IconCanvas& s) {
            s.Box(2, 2, 14, 14, IconRgb(150, 200, 250));
            s.Box(11, 11, 23, 23, Yellow);
            s.Text(17, 12, "I", Ink, 9);
        } },
    { Id::PlaceSound,
        [](IconCanvas& s) {
            s.Box(3, 9, 8, 16, DarkSteel);
            // Together the two triangles fill the cone from the box edge at x 8 out to x 14, from
            // corners (8, 9) and (8, 16) to (14, 3) and (14, 22).
            s.Triangle(8, 9, 14, 3, 14, 22, DarkSteel);
            s.Triangle(8, 16, 14, 22, 8, 9, DarkSteel);
            s.Arc(15, 12, 4, -50, 50, Ink);
            s.Arc(15, 12, 7, -50, 50, Ink);
        } },
    { Id::PlaceBarGraph,
        [](IconCanvas& s) {
            s.Outline(2, 2, 23, 23);
            s.Box(5, 13, 9, 21, Green);
            s.Box(10, 8, 14, 21, Yellow);
            s.Box(15, 4, 19, 21, Red);
        } },
    { Id::PlacePotentiometer,
        [](IconCanvas& s) {
            // The scale arc runs from -40 to 220 degrees and is open at the bottom; the knob drawn
            // next covers its centre.
            s.Arc(12, 13, 10, -40, 220, Ink);
            s.Disc(6, 7, 19, 20, IconRgb(40, 40, 40));
            s.Line(12, 13, 8, 9, White, 2);
        } },
    { Id::PlaceMotor,
        [](IconCanvas& s) {
            s.Box(2, 20, 23, 23, DarkSteel);
            s.Disc(3, 2, 22, 21, Blue);
            s.Text(12, 6, "M", White, 10);
        } },
    { Id::PlaceConveyor,
        [](IconCanvas& s) {
            s.Box(2, 9, 23, 16, IconRgb(50, 50, 50));
            s.Disc(2, 9, 9, 16, Steel);
            s.Disc(16, 9, 23, 16, Steel);
            s.Box(8, 3, 15, 9, Brown);
        } },
    { Id::PlaceElectricAxis,
        [](IconCanvas& s) {
            s.Box(1, 13, 20, 18, Steel);
            s.Box(19, 11, 24, 20, Blue);
            s.Box(7, 7, 14, 13, DarkSteel);
        } },
    { Id::PlaceCylinder,
        [](IconCanvas& s) {
            s.Box(1, 8, 15, 17, Steel);
            s.Fill(15, 11, 22, 14, DarkSteel);
            s.Box(21, 7, 24, 18, DarkSteel);
            s.Fill(3, 6, 5, 8, Ink);
            s.Fill(11, 6, 13, 8, Ink);
        } },
    { Id::PlacePneumaticAxis,
        [](IconCanvas& s) {
            s.Box(1, 14, 24, 19, Steel);
            s.Box(6, 7, 17, 14, DarkSteel);
            s.Fill(2, 12, 4, 14, Ink);
            s.Fill(21, 12, 23, 14, Ink);
        } },
    { Id::PlaceRotaryActuator,
        [](IconCanvas& s) {
            s.Disc(5, 5, 20, 20, Steel);
            s.Line(12, 12, 19, 6, Ink, 2);
            s.Arc(12, 12, 10, 100, 350, Green, 2);
            s.ArrowHead(21, 14, 0, 1, Green);
        } },
    { Id::PlaceSuctionCup,
        [](IconCanvas& s) {
            s.Fill(11, 1, 14, 10, DarkSteel);
            s.Triangle(3, 18, 12, 9, 22, 18, IconRgb(40, 40, 40));
            s.Fill(3, 18, 22, 20, IconRgb(40, 40, 40));
            s.Box(6, 21, 19, 24, Brown);
        } },
    { Id::PlaceGripper,
        [](IconCanvas& s) {
            s.Box(5, 2, 20, 9, Steel);
            s.Box(5, 9, 9, 22, DarkSteel);
            s.Box(16, 9, 20, 22, DarkSteel);
            s.Box(10, 15, 15, 21, Orange);
        } },
    { Id::PlaceMachine,
        [](IconCanvas& s) {
            s.Box(4, 2, 21, 12, Blue);
            s.Fill(11, 12, 14, 20, Steel);
            s.Triangle(11, 20, 14, 20, 12, 24, Steel);
            s.Box(2, 21, 23, 24, DarkSteel);
        } },
    { Id::PlaceDoor,
        [](IconCanvas& s) {
            s.Box(5, 2, 20, 24, Brown);
            s.Outline(8, 5, 17, 12, IconRgb(90, 60, 30));
            s.Outline(8, 14, 17, 21, IconRgb(90, 60, 30));
            s.Disc(16, 12, 19, 15, Yellow);
        } },
    { Id::PlaceTank,
        [](IconCanvas& s) {
            s.Box(5, 2, 20, 23, Steel);
            s.Fill(6, 11, 19, 22, IconRgb(60, 140, 230));
            // The water fills from row 11 down, and the blue line marks its level across the
            // tank's full width.
            s.Line(5, 11, 20, 11, Blue);
        } },
    { Id::PlaceValve,
        [](IconCanvas& s) {
            s.Fill(1, 14, 24, 18, DarkSteel);
            s.Triangle(4, 8, 4, 24, 12, 16, Red);
            s.Triangle(20, 8, 20, 24, 12, 16, Red);
            s.Line(12, 16, 12, 5, Ink, 2);
            s.Fill(7, 3, 18, 6, Ink);
        } },
    { Id::PlacePipe,
        [](IconCanvas& s) {
            // The two boxes overlap from 10 to 17 across and 14 to 21 down. The Fill then paints
            // over their inner edges inside that overlap, so the elbow reads as one tube.
            s.Box(2, 14, 17, 21, Steel, DarkSteel);
            s.Box(10, 2, 17, 21, Steel, DarkSteel);
            s.Fill(11, 15, 16, 20, Steel);
            s.Fill(1, 13, 3, 22, DarkSteel);
            s.Fill(9, 1, 18, 3, DarkSteel);
        } },
    { Id::PlaceMovingObject,
        [](IconCanvas& s) {
            s.Box(2, 11, 11, 20, Brown);
            s.Box(13, 7, 23, 17, IconRgb(200, 150, 80));
            s.Line(2, 22, 23, 22, Ink);
            s.ArrowHead(21, 22, 1, 0, Ink);
        } },
    { Id::PlaceStorageBin,
        [](IconCanvas& s) {
            s.Line(3, 2, 3, 23, DarkSteel, 2);
            s.Line(21, 2, 21, 23, DarkSteel, 2);
            s.Line(3, 9, 21, 9, DarkSteel, 2);
            s.Line(3, 17, 21, 17, DarkSteel, 2);
            s.Box(6, 4, 12, 9, Brown);
            s.Box(12, 12, 19, 17, Brown);
        } },
    { Id::PlaceAluProfile,
        [](IconCanvas& s) {
            s.Box(3, 3, 22, 22, IconRgb(205, 210, 215));
            // Four slots notched into the sides and a centre bore, all in Face so they look cut
            // through to the button background.
            s.Fill(11, 3, 14, 7, Face);
            s.Fill(11, 18, 14, 22, Face);
            s.Fill(3, 11, 7, 14, Face);
            s.Fill(18, 11, 22, 14, Face);
            s.Box(10, 10, 15, 15, Face);
        } },
    { Id::PlaceLift,
        [](IconCanvas& s) {
            s.Outline(4, 1, 21, 24, DarkSteel);
            s.Box(7, 9, 18, 19, Steel);
            s.Line(12, 1, 12, 9, Ink);
            s.ArrowHead(23, 5, 0, -1, Green);
            s.ArrowHead(23, 19, 0, 1, Green);
        } },
    { Id::PlaceBuilding,
        [](IconCanvas& s) {
            s.Triangle(1, 11, 12, 2, 23, 11, Red);
            s.Box(4, 11, 21, 23, Paper);
            s.Box(10, 15, 15, 23, Brown);
            s.Box(5, 13, 9, 17, IconRgb(150, 200, 250));
            s.Box(16, 13, 20, 17, IconRgb(150, 200, 250));
        } },
};

// Every place-element command has exactly one picture, and every picture a command.
constexpr bool EachPlacementHasOneIcon()
{
    // Each place command must match exactly one icon that has a painter; a matching icon with a
    // null painter counts as no match.
    const auto& commands = scene::PlaceCommandTable::Commands;
    for (const scene::PlaceCommand& place : commands) {
        int found = 0;
        for (const PlacementIcon& icon : Icons)
            found += icon.Command == place.Command && icon.Paint != nullptr ? 1 : 0;
        if (found != 1)
            return false;
    }
    // If every command matches once and the commands are distinct, equal sizes leave no spare icon
    // for any other command.
    return std::size(Icons) == commands.size();
}
// A place command added without a picture here stops the build with this message.
static_assert(EachPlacementHasOneIcon(), "a place-element command without its button picture");

} // namespace

std::span<const PlacementIcon> PlacementIcons()
{
    // The span views the static array, so it stays valid for the whole run.
    return Icons;
}

} // namespace morvane::res
