// Kind 18 in RUN: the motor turns right or left from its outputs, or from the sign of its
// converter's word, showing the turning frames and its speed and frequency under it.
#include "morvane/simulation/PictureDraw.h"
#include "morvane/simulation/RunSteps.h"
#include "morvane/simulation/RunSupport.h"

#include <array>
#include <cstdio>
#include <string>

namespace morvane::simulation {

namespace {

constexpr std::array<const char*, 4> FramePrefixes { "MOTOR_", "MOTOR_V_", "MOTORII_", "MOTOR_VII_" };
constexpr std::array<const char*, 4> FixedSpeedTexts { "3000 r.p.m.", "1500 r.p.m.", "1000 r.p.m.",
    "750 r.p.m." };

struct Drive {
    bool Converter = false;
    int Frequency = 0; // Hz, converter only
    int Speed = 0; // r.p.m., converter only
};

void TurningStep(PaintContext& context, int slot, int style, bool right, const Drive& drive)
{
    scene::ElementTable& elements = context.State.Elements;
    const SlotRect r = RectOf(elements, slot);
    // A counter loaded from a file outside 0-3 wraps into the four frames.
    const int counter = ((elements.Counter.Get(slot) % 4) + 4) % 4;
    const int frame = right || style <= 1 ? counter + 1 : 4 - counter;
    const std::string name = std::string(FramePrefixes[static_cast<std::size_t>(style)])
        + (right ? "DER_" : "IZQ_") + std::to_string(frame);
    DrawPicture(context, name, r.X1, r.Y1, r.W(), r.H());
    elements.Counter.Set(slot, counter + 1 == 4 ? 0 : counter + 1);

    const int rated = elements.Speed.Get(slot);
    const unsigned align = platform::TextAlign::Center | platform::TextAlign::Top;
    const int x = r.X1 + r.W() / 2;
    char text[32];
    if (drive.Converter) {
        if (rated >= 0 && rated < 4) {
            std::snprintf(text, sizeof text, "%d r.p.m.", drive.Speed);
            DrawText(context, x, r.Y2 + 8, align, text);
        }
        std::snprintf(text, sizeof text, "%d Hz", drive.Frequency);
        DrawText(context, x, r.Y2 + 23, align, text);
    } else if (rated >= 0 && rated < 4) {
        DrawText(context, x, r.Y2 + 8, align, FixedSpeedTexts[static_cast<std::size_t>(rated)]);
    }
}

// The converter's frequency from its word; 0 when the maximum is no frequency at all.
Drive ConverterDrive(const scene::MorvaneState& state, int slot, bool bipolar)
{
    const scene::ElementTable& elements = state.Elements;
    Drive drive;
    drive.Converter = true;
    const int maximum = elements.Aux4.Get(slot);
    const int perHertz = maximum > 0 ? 32760 / maximum : 0;
    if (perHertz <= 0)
        return drive;
    const int word = state.Io.AnalogOutputWords.Get(elements.Variant.Get(slot));
    if (bipolar) {
        drive.Frequency = SignedWord(word) / perHertz;
    } else {
        drive.Frequency = word / perHertz;
        if (drive.Frequency < elements.Aux3.Get(slot))
            drive.Frequency = elements.Aux3.Get(slot);
        if (drive.Frequency > maximum)
            drive.Frequency = maximum;
    }
    const int rated = elements.Speed.Get(slot);
    if (rated >= 0 && rated < 4)
        drive.Speed = drive.Frequency * 60 / (rated + 1);
    return drive;
}

} // namespace

void RunMotor(PaintContext& context, int slot)
{
    scene::MorvaneState& state = context.State;
    scene::ElementTable& elements = state.Elements;
    const int style = elements.Orientation.Get(slot);
    if (style < 0 || style > 3)
        return;
    const int used = elements.Shape.Get(slot);
    const bool rightOn = state.Io.OutputBitImage.Get(elements.Byte.Get(slot), elements.Bit.Get(slot)) == 1;
    const bool leftOn = state.Io.OutputBitImage.Get(elements.Byte2.Get(slot), elements.Bit2.Get(slot)) == 1;
    const bool converter = style == 1 || style == 3;
    const bool bipolar = converter && elements.Option.Get(slot) == 1;
    const Drive drive = converter ? ConverterDrive(state, slot, bipolar) : Drive {};

    PaintRunning(context, slot); // the standing motor under the frames
    bool standstill;
    if (bipolar) {
        const int s = SignedWord(state.Io.AnalogOutputWords.Get(elements.Variant.Get(slot)));
        if (s > 0 && (used == 1 || used == 11))
            TurningStep(context, slot, style, true, drive);
        if (s < 0 && used >= 10)
            TurningStep(context, slot, style, false, drive);
        standstill = drive.Frequency == 0;
    } else {
        if (rightOn && (used == 1 || used == 11))
            TurningStep(context, slot, style, true, drive);
        if (leftOn && used >= 10)
            TurningStep(context, slot, style, false, drive);
        standstill = (used == 1 && !rightOn) || (used == 10 && !leftOn) || (used == 11 && rightOn && leftOn)
            || (used == 11 && !rightOn && !leftOn) || (converter && drive.Frequency == 0);
    }
    // The standing motor is drawn again over any frame of this pass.
    if (standstill) {
        PaintRunning(context, slot);
        elements.Counter.Set(slot, 0);
    }
}

} // namespace morvane::simulation
