#pragma once
// The mouse on the plant in simulation and connection mode, RUN or STOP: it flips toggle
// switches, holds push buttons and sensors, turns selector switches, presses keypad keys, steps
// BCD thumbwheels, moves potentiometers and opens valves and feeders by hand. Every live element
// under the point acts (slots 0 to 99); the results go into the input image, the analog inputs
// or the element's own hand-operation column.

#include "morvane/scene/Geometry.h"

#include <vector>

namespace morvane::scene {

struct MorvaneState;

// What an operation asks to be repainted.
struct OperationRepaint {
    struct Area {
        SceneRect Rect;
        bool Erase = false;
    };
    std::vector<Area> Areas;
    bool WholeView = false; // a BCD thumbwheel repaints the whole view
};

class ElementOperation {
public:
    explicit ElementOperation(MorvaneState& state);

    // The left press: every element under `p` is operated; a potentiometer starts its drag.
    OperationRepaint Press(ScenePoint p);
    // The left release: buttons, sensors and keypad keys under `p` go back to rest.
    OperationRepaint Release(ScenePoint p);
    // A move while a slide or knob is held: every potentiometer under `p` takes its value.
    OperationRepaint Drag(ScenePoint p);
    // The right press: every selector switch under `p` steps back.
    OperationRepaint StepSelectorsBack(ScenePoint p);

    // A potentiometer's analog value for the point (which lies in its knob area), as stored in
    // its analog input word; nothing for a number entry or a slide without span.
    static bool PotentiometerValue(const MorvaneState& state, int slot, ScenePoint p, int& value);

private:
    void StepSelector(int slot, bool forward);
    // The numbers of the keypad keys whose cells hold the point, in row order; the first only
    // when `firstOnly`. None for a keypad without rows or columns.
    std::vector<int> KeysUnder(int slot, ScenePoint p, bool firstOnly) const;
    void PressKeypad(int slot, ScenePoint p);
    void ReleaseKeypad(int slot, ScenePoint p);
    // Steps a BCD digit; false when the point is on no digit.
    bool StepBcd(int slot, ScenePoint p);
    void PressPotentiometer(int slot, ScenePoint p);

    MorvaneState& state_;
};

} // namespace morvane::scene
