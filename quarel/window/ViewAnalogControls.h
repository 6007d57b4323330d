#pragma once
// The analog controls of the view's front panel: the analog input scroll bars (a move shows the
// value in its readout and stores it in the input word, in RUN and STOP), the "Conf. Module"
// buttons of the CPU 224 XP, the EM231 and EM235 modules and the EM232 modules (their range
// dialogs, in STOP only; an Accept sets the inputs it resets to 0, box, bar and word, and shows
// the outputs' words in their new range), and the
// potentiometer sliders that the scans read into SMB28 and SMB29. The view keeps its handlers and
// hands them here.

#include "platform/windows/App.h"
#include "platform/windows/Window.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/panel/PanelControls.h"
#include "quarel/state/QuarelState.h"

#include <optional>
#include <string>

namespace quarel::window {

class ViewAnalogControls {
public:
    ViewAnalogControls(platform::Window& view, platform::App& app, engine::PlcState& plc,
        state::QuarelState& quarel, panel::PanelControls& controls);

    // A scroll bar of the panel moved (controlId is never 0, the view's own bar); the
    // potentiometers' sliders are left to the scans.
    void OnScroll(unsigned code, int position, int controlId);
    void XpConfigure();
    // Analog input module j (EM231 or EM235, counted from the left), EM232 module k.
    void InputModuleConfigure(int j);
    void Em232Configure(int k);

    // The slider of potentiometer 0 (SMB28) or 1 (SMB29) while it exists.
    std::optional<int> PotentiometerPosition(int index) const;
    void SetPotentiometerLabel(int index, const std::string& text);

private:
    bool InRun() const { return plc_.PlcRunFlag == 1; }
    // After a range change the outputs show their words in the new range, as RUN shows them.
    void ShowOutputs();
    // An input whose box a range change set to 0 reads 0 too.
    void ZeroInputWord(int word);

    platform::Window& view_;
    platform::App& app_;
    engine::PlcState& plc_;
    state::QuarelState& quarel_;
    panel::PanelControls& controls_;
};

} // namespace quarel::window
