#pragma once
// What the mode commands and the settings command ask of the PLC links: open the chosen link,
// start or stop the PLC behind it, end the serial session, close what is open, restart the
// S5 program's memory and run the settings dialog. The links fill it in; this base opens
// nothing, so every connect command falls back to edit mode and the settings dialog is never
// shown.
//
// The link values live in the scene's state (MorvaneState::Links, ::Settings): the mode
// commands set LinkKind and the PPI step and requests before they call Run and Stop, and the
// links read them there.

#include "morvane/scene/EthernetPlc.h"

namespace morvane::scene {

struct MorvaneState;

class ModeLinks {
public:
    virtual ~ModeLinks() = default;

    // Connect S7-200: closes the serial port when open, then opens COM`ComPort` at the rate of
    // `BaudFlag`. False when the port cannot be opened.
    virtual bool OpenSerialPort(MorvaneState& state) { return false; }
    // Connect LOGO (at LogoIpAddress), S7-1200 or S7-1500 (at S7IpAddress) over ISO-on-TCP.
    // False when the connection cannot be made.
    virtual bool ConnectEthernet(EthernetPlc plc, MorvaneState& state) { return false; }
    // Whether the connection ConnectEthernet began is still being made: the links then end the
    // command (ModeCommands::EthernetConnectEnded) once it is.
    virtual bool ConnectPending() const { return false; }
    // The PPI closing sequence to the S7-200; its replies are ignored.
    virtual void PpiEndSession(MorvaneState& state) { }
    // Closes the serial port when it is open.
    virtual void CloseSerialPort() { }
    // Closes the Ethernet link's socket when one is open.
    virtual void CloseSocket() { }
    // RUN and STOP in connection mode, for the link whose LinkKind field is 1, once the command
    // has set PpiStep and the requests: the S7-200 gets the PPI setup frame and, when it
    // answers, the next step of its RUN or STOP sequence; a LOGO or S7-1500 gets its start
    // request at RUN (an S7-1200 none), and each Ethernet PLC its stop request at STOP. RUN is
    // true only when the PLC confirmed it (the S7-200 answered its whole sequence, an Ethernet
    // PLC is connected and took the start).
    virtual bool Run(MorvaneState& state) { return false; }
    // Whether the RUN just given is still on its way to the PLC: the links then show whether
    // it was confirmed once it is.
    virtual bool RunOutcomePending(const MorvaneState& state) const { return false; }
    virtual void Stop(MorvaneState& state) { }
    // RUN with an S5 program loaded: its marker bits, timers and counters cleared.
    virtual void ResetS5Memory() { }
    // The settings dialog, modal: OK stores its values into the state's settings. Gives IDOK
    // (1) or IDCANCEL (2).
    virtual int RunSettingsDialog(MorvaneState& state) { return 2; }
};

} // namespace morvane::scene
