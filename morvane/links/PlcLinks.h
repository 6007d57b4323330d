#pragma once
// The four real-PLC links of the view together, with what the connection-mode tick and the
// connect, RUN, STOP and mode commands do with them. The view owns one, keeps `LinkKind`
// and the mode flags, packs its input bits into the PlantIo before ExchangeConnected and
// unpacks the outputs after it.

#include "morvane/links/LogoLink.h"
#include "morvane/links/PpiLink.h"
#include "morvane/links/S71200Link.h"
#include "morvane/links/S71500Link.h"
#include "morvane/links/SerialPort.h"

namespace morvane::links {

// The view's four 0/1 link fields.
struct LinkKind {
    int S7200 = 0;
    int Logo = 0;
    int S71200 = 0;
    int S71500 = 0;
};

class PlcLinks {
public:
    // serialLine: the line the S7-200 link uses (a SerialPort unless a test gives another).
    PlcLinks(LinkHost& host, SerialLine& serialLine, EthernetLinkOptions ethernet = {});

    // Each connect releases every link first, so only the chosen one holds a port or socket.
    void ConnectPpi(const PpiSettings& settings);
    void ConnectLogo(const IpOctets& address);
    void ConnectS71200(const IpOctets& address);
    void ConnectS71500(const IpOctets& address);

    // One exchange per chosen link in the fixed order LOGO, S7-200, S7-1200, S7-1500.
    void ExchangeConnected(const LinkKind& kind, PlantIo& io, const PpiSettings& settings);

    // RUN and STOP in connection mode, for each chosen link.
    void Run(const LinkKind& kind);
    void Stop(const LinkKind& kind);

    // Leaving connection mode (edit or simulation command): the closing sequence when the
    // S7-200 link was in use, then every port and socket closed; both PPI requests are set
    // and the link-down flag cleared, as those commands do.
    void LeaveConnection(const LinkKind& kind);

    PpiLink& Ppi() { return ppi_; }
    LogoLink& Logo() { return logo_; }
    S71200Link& S71200() { return s71200_; }
    S71500Link& S71500() { return s71500_; }

private:
    void ReleaseAll();

    PpiLink ppi_;
    LogoLink logo_;
    S71200Link s71200_;
    S71500Link s71500_;
};

} // namespace morvane::links
