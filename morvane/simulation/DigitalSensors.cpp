// Kinds 6 to 9 in RUN: limit switches, proximity sensors, light barriers and reflective sensors
// set their input bit from the workpieces in their sensing band, then show their state.
#include "morvane/scene/ElementType.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"
#include "morvane/simulation/SensorGeometry.h"

#include <string>

namespace morvane::simulation {

namespace {

constexpr int MetalBox = 5;
constexpr int ColouredBox = 7;

// Whether workpiece k counts for the sensor at all.
bool Considers(int kind, int sensingKind, int colourChoice, int workpieceKind)
{
    if (kind == scene::ElementType::ProximitySensor && sensingKind == 0)
        return workpieceKind == MetalBox;
    if (kind == scene::ElementType::ColourSensor && colourChoice >= 1 && colourChoice <= 8)
        return workpieceKind == ColouredBox;
    return true;
}

// The detection of one pass: the first considered workpiece in the band writes the actuated
// value and ends the loop, a miss writes the rest value; nothing is written when no workpiece
// counts. The manual latch (column 1300) holds the bit, except for colour recognition.
void Detect(scene::MorvaneState& state, int slot)
{
    scene::ElementTable& elements = state.Elements;
    const int kind = elements.Type.Get(slot);
    if (kind == scene::ElementType::LimitSwitch)
        elements.Aux4.Set(slot, 10);
    const int byte = elements.Byte.Get(slot);
    const int bit = elements.Bit.Get(slot);
    const int rest = elements.Option.Get(slot) == 0 ? 0 : 1;
    const int actuated = 1 - rest;
    const int sensingKind = elements.Aux3.Get(slot);
    const int colourChoice = kind == scene::ElementType::ColourSensor ? elements.Shape.Get(slot) : 0;
    const bool recognisesColour = colourChoice >= 1 && colourChoice <= 8;
    const int targetColour = colourChoice == 8 ? 0 : colourChoice;
    const int distance = elements.Aux4.Get(slot);
    const bool narrowed = kind == scene::ElementType::SlotSensor || kind == scene::ElementType::ColourSensor;
    const Band band
        = SensingBand(RectOf(elements, slot), elements.Orientation.Get(slot), distance, narrowed ? 2 : 0);
    const scene::WorkpieceTable& workpieces = state.Workpieces;

    for (int k = 0; k < scene::WorkpieceTable::Count; ++k) {
        if (!workpieces.IsPresent(k) || !Considers(kind, sensingKind, colourChoice, workpieces.WpKind.Get(k)))
            continue;
        // A proximity sensor with no distance only tells the workpiece pass where bottles stand.
        if (kind == scene::ElementType::ProximitySensor && distance == 0)
            break;
        const bool inBand = InBand(band, workpieces, k);
        if (recognisesColour) {
            if (inBand && workpieces.WpColour.Get(k) == targetColour) {
                state.Io.InputBitImage.Set(byte, bit, actuated);
                break;
            }
            state.Io.InputBitImage.Set(byte, bit, rest);
            continue;
        }
        if (elements.Area.Get(slot) != 0)
            continue;
        if (inBand) {
            state.Io.InputBitImage.Set(byte, bit, actuated);
            break;
        }
        state.Io.InputBitImage.Set(byte, bit, rest);
    }
}

// After the detection a sensor whose bit is back at rest clears its manual latch (a limit
// switch only as a normally open contact), so that detection resumes.
void ClearLatchAtRest(scene::MorvaneState& state, int slot)
{
    scene::ElementTable& elements = state.Elements;
    const int value = state.Io.InputBitImage.Get(elements.Byte.Get(slot), elements.Bit.Get(slot));
    const int rest = elements.Option.Get(slot) == 0 ? 0 : 1;
    if (elements.Type.Get(slot) == scene::ElementType::LimitSwitch ? rest == 0 && value == 0 : value == rest)
        elements.Area.Set(slot, 0);
}

void RunDigitalSensor(PaintContext& context, int slot)
{
    Detect(context.State, slot);
    ClearLatchAtRest(context.State, slot);
    PaintRunning(context, slot);
}

} // namespace

void RunLimitSwitch(PaintContext& context, int slot)
{
    RunDigitalSensor(context, slot);
}

void RunProximitySensor(PaintContext& context, int slot)
{
    RunDigitalSensor(context, slot);
}

void RunLightBarrier(PaintContext& context, int slot)
{
    RunDigitalSensor(context, slot);
}

void RunColourSensor(PaintContext& context, int slot)
{
    RunDigitalSensor(context, slot);
}

} // namespace morvane::simulation
