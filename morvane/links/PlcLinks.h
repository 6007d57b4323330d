#pragma once
// The four real-PLC links together, with what the connection-mode tick and the connect, RUN,
// STOP and mode commands do with them. Which link is chosen is the scene's LinkKind; the tick
// packs the input bits before ExchangeConnected and unpacks the outputs after it.

#include <array>
#include <cstdint>
#include <optional>

#include "morvane/links/EthernetPlcs.h"
#include "morvane/links/PpiBeside.h"
#include "morvane/scene/LinkState.h"

namespace morvane::links {

class PlcLinks {
public:
    // serialLine: the line the S7-200 link uses (a SerialPort unless a test gives another).
    PlcLinks(
        LinkHost& host, SerialLine& serialLine, scene::LinkState& state, EthernetLinkOptions ethernet = {});

    // Each connect releases every link first, so only the chosen one holds a port or socket.
    // False when the port cannot be opened.
    bool ConnectPpi(const std::string& portPath, int baudFlag);
    // An Ethernet PLC's connect runs off the caller's thread: it begins here, and each call of
    // TakeConnectEnd after it has ended gives its outcome once.
    void BeginConnectEthernet(EthernetPlc plc, const IpOctets& address);
    // The PLC at the address the settings keep for it.
    void BeginConnectEthernetFromSettings(EthernetPlc plc, const scene::SettingsGlobals& settings);
    bool ConnectPending() const;
    struct ConnectEnd {
        EthernetPlc Plc;
        bool Connected;
    };
    std::optional<ConnectEnd> TakeConnectEnd();
    // Waits until no Ethernet connect is under way (a tool's or test's wait: the window never
    // waits on a PLC).
    void AwaitConnects() const;
    // BeginConnectEthernet, AwaitConnects and the outcome: false when the PLC cannot be reached.
    bool ConnectEthernet(EthernetPlc plc, const IpOctets& address);

    // One exchange per chosen link in the fixed order LOGO, S7-200, S7-1200, S7-1500. An
    // Ethernet PLC that stops answering is reported as the S7-200 is: "Error comunicación..."
    // while it does not answer, the established text again at its first answer. Each PLC gets
    // the presses and releases it has not yet taken (io.Holds) until it acknowledges them, while
    // it acknowledges writes at all; `nowMs` (monotonic, milliseconds) times its silence.
    void ExchangeConnected(
        const scene::LinkKind& kind, PlantIo& io, const scene::SettingsGlobals& settings, std::int64_t nowMs);

    // RUN and STOP in connection mode, for each chosen link. RUN is true when every chosen PLC
    // confirmed it; an Ethernet PLC that has not is started once it answers, and the S7-200's goes
    // out beside the caller, a later tick showing its outcome.
    bool Run(const scene::LinkKind& kind);
    // Whether the S7-200's RUN has yet to be confirmed by a tick.
    bool RunOutcomePending(const scene::LinkKind& kind) const
    {
        return kind.LinkPpi == 1 && ppi_.RunPending();
    }
    void Stop(const scene::LinkKind& kind);

    // Leaving connection mode: the S7-200's closing sequence (when its port is open), then
    // the port and the sockets closed.
    void PpiEndSession() { ppi_.PpiEndSession(); }
    void CloseSerialPort() { ppi_.CloseSerialPort(); }
    void CloseSockets();

    // What an Ethernet PLC's replies may take from its next connect on, in place of its model's
    // (a test whose far end answers late on a loaded machine).
    void SetEthernetReplyTimeout(int microseconds);
    // How long a tick or command waits on an Ethernet PLC before it leaves the exchange beside
    // the window (a test that wants each tick's exchange done within it).
    void SetEthernetWait(int microseconds);

    PpiBeside& Ppi() { return ppi_; }
    IsoTcpLink& Ethernet(EthernetPlc plc) { return ethernet_[static_cast<std::size_t>(plc)]; }

private:
    void ReleaseAll();
    void Report(PlcAnswer answer);
    // The S7-200's turn: the answer of its last exchange, then the next exchange beside the
    // caller. `kind` is the scene's, which a lost port's fall back to edit mode clears.
    void ExchangePpi(const scene::LinkKind& kind, PlantIo& io, const PlantIo::ByteImage& packed,
        const scene::SettingsGlobals& settings, std::int64_t nowMs);

    LinkHost& host_;
    scene::LinkState& state_;

    PpiBeside ppi_;
    // By EthernetPlc, each of its row's model.
    std::array<IsoTcpLink, scene::EthernetPlcCount> ethernet_;
};

} // namespace morvane::links
