#pragma once
// The operating modes and RUN/STOP: Edit, Simulation, the four connect commands, RUN and STOP,
// with what each saves, restores and resets in the scene and the I/O images, the status panes
// it writes, and its calls into the PLC links. Standard C++ only, so that a headless runner
// drives the plant through the same commands as the view.

#include "morvane/scene/ModeHost.h"
#include "morvane/scene/ModeLinks.h"

namespace morvane::scene {

struct MorvaneState;

// The pane texts of the modes.
namespace ModeTexts {
inline constexpr const char* Edit = "Szerkesztés";
inline constexpr const char* Simulation = "Szimuláció";
inline constexpr const char* SimulationS5 = "Szimuláció S5";
inline constexpr const char* Run = "Run";
inline constexpr const char* Stop = "Stop";
inline constexpr const char* LinkError = "Error comunicación";
inline constexpr const char* NoS7200 = "Sin conexión S7-200";
inline constexpr const char* LinkEstablished = "Kommunikáció establecida con el PLC";
} // namespace ModeTexts

class ModeCommands {
public:
    ModeCommands(MorvaneState& state, ModeHost& host, ModeLinks& links);

    void OnModeEdit(); // 32772
    void OnConnectPpi(); // 32773
    void OnConnectLogo(); // 32890
    void OnConnectS71200(); // 32889
    void OnConnectS71500(); // 32886
    void OnModeSimulation(); // 32774
    void OnRun(); // 32785
    void OnStop(); // 32786
    // The end of a connect command whose connection was still being made when it returned.
    void EthernetConnectEnded(EthernetPlc plc, bool connected);

    // A selector switch back at position 0 with its inputs to match.
    void ResetSelectorInputs(int slot);

private:
    // What Simulation and every connect command share: edit state off, the elements at rest,
    // the workpieces emptied; from edit mode, the inputs no element sets at 0.
    void ModeEntry(bool fromEdit);
    void OnConnectEthernet(EthernetPlc plc);
    // STOP and Edit: the rectangles RUN saved put back, the run-time counters cleared.
    void RestorePass();
    // The inputs of the contacts (switches, buttons, sensors) at their rest values.
    void ContactsAtRest();
    bool SerialLinkChosen() const;

    MorvaneState& state_;
    ModeHost& host_;
    ModeLinks& links_;
};

} // namespace morvane::scene
