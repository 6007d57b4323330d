#pragma once
// The simulated TD 200: Quarel's modeless "TD200" window with the device's front, its 2 x 20
// character display and nine keys. Its timer 3 runs the display tick every 500 ms from its
// making to the end of the program, shown or hidden (the close box and Esc only hide it); every
// show and hide reads the parameter block in V memory again.
//
// The view makes one at start-up, hidden, and shows it with its "T&D 200" command:
//
//     auto td200 = std::make_unique<quarel::monitor::CTd200Dlg>(app, plcState,
//         [&view] { return view.CpuAddress(); });
//
// `cpuAddress` gives the simulated CPU's station address (the display reports CPU DOESN'T
// RESPOND while it differs from the TD 200's setup). The App's picture registry (if it has
// one) receives the key pictures the buttons show.

#include "platform/dialogs/Dialog.h"
#include "platform/drawing/Image.h"
#include "quarel/monitor/core/Td200Model.h"

#include <functional>

namespace quarel::engine {
class PlcState;
}

namespace quarel::monitor {

class CTd200Dlg : public platform::Dialog {
public:
    static constexpr int TimerId = 3;
    static constexpr unsigned TimerPeriod = 500;
    // The display window, which every tick repaints.
    static constexpr platform::Rect DisplayRect { 41, 28, 273, 73 };

    CTd200Dlg(platform::App& app, engine::PlcState& plc, std::function<int()> cpuAddress);
    ~CTd200Dlg() override;

    Td200Model& Model() { return model_; }

    void OnTimer(int id) override;
    void OnPaint(platform::Dc& dc) override;
    bool OnEraseBkgnd(platform::Dc& dc) override;
    void OnShowWindow(bool show) override;
    void OnSize(unsigned type, int cx, int cy) override;
    // Enter on the keyboard does not close the display.
    void OnOK() override { }

    void OnKeyF1() { model_.OnKeyF1(); }
    void OnKeyF2() { model_.OnKeyF2(); }
    void OnKeyF3() { model_.OnKeyF3(); }
    void OnKeyF4() { model_.OnKeyF4(); }
    void OnKeyShift() { model_.OnKeyShift(); }
    void OnKeyEsc() { model_.OnKeyEsc(); }
    void OnKeyEnter() { model_.OnKeyEnter(); }
    void OnKeyArrowUp() { model_.OnKeyArrowUp(); }
    void OnKeyArrowDown() { model_.OnKeyArrowDown(); }

private:
    void DrawPanel(platform::Dc& dc);

    Td200Model model_;
    platform::Image panel_;
    platform::Image glyphs_;
};

} // namespace quarel::monitor
