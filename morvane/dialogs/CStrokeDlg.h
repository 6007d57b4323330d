#pragma once
// The base of the actuators that move between a home end and an opposite end: the pneumatic
// cylinder, the pneumatic and the electric linear axis and the rotary actuator. Besides the
// outputs and the valve (CActuatorDlg) they share the view and the position at rest (together
// the subtype in Variant), the side (Orientation), the speed sliders (Speed, and field 1 of
// ParamText for the way back), the sensor at the home end (box Option, byte Extra2, bit Extra4)
// and at the opposite end (box Extra1, byte Extra3, bit PictureIndex), a middle-position and an
// analog position sensor (fields 2 to 7 of ParamText) where the element has them, and the name
// of another element that moves with it (ExtraText).

#include "morvane/dialogs/CActuatorDlg.h"
#include "morvane/scene/ElementParams.h"

namespace morvane::dialogs {

class CStrokeDlg : public CActuatorDlg {
public:
    struct Form {
        Buttons Valves {};
        Buttons Views {}; // with the code each view stands for
        int MiddleArea = 0, MiddleByte = 0; // none: no middle and analog rows
        bool BackSlider = true;
    };

    std::string MovedText;
    std::string HomeArea, MiddleArea, EndArea, AnalogArea;
    int HomeUsed = 0, HomeByte = 0, HomeBit = 0;
    int EndUsed = 0, EndByte = 0, EndBit = 0;
    int MiddleUsed = 0, MiddleByte = 0, MiddleBit = 0;
    int AnalogUsed = 0, AnalogWord = 0;
    int OutSpeed = 50; // the sliders' values
    int BackSpeed = 50;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    CStrokeDlg(platform::App& app, int templateId, scene::MorvaneState& state, Form form);

    // Everything but the valve, the view and the position at rest, which the dialogs read their
    // own way.
    void ShowStroke(const scene::ElementEditBuffer& buffer);
    // Outputs Q0.0 and Q0.1, both end sensors on at I0.2 and I0.3, the middle one off at I0.4,
    // the analog one off at IW0, both sliders at 50, the first side, unipolar.
    void ShowStrokeDefaults(const std::string& name);
    // Outputs, valve, side, Speed, the end sensors and ExtraText; ParamText is the dialog's.
    void WriteStroke(scene::ElementEditBuffer& buffer);
    // The subtype of the pneumatic ones: tens 1 at rest at the home end, 2 at the opposite end;
    // units the view's code. `known` tells whether the stored subtype is one of the dialog's.
    void ShowTensAndUnits(int variant, bool known);
    void WriteTensAndUnits(scene::ElementEditBuffer& buffer);
    // The ElementParams fields of the middle and analog sensors and the range, with field 1 and
    // field 4 as given.
    scene::ElementParamFields SensorParams(int field1, int field4) const;

    bool HasMiddleRows() const { return form_.MiddleArea != 0; }

    int view_;
    int start_; // 0 at the home end, 1 at the opposite end
    int side_;
    int range_ = -1;

private:
    void SetSensorUpDowns();

    const Form form_;
};

} // namespace morvane::dialogs
