#pragma once
// The LOGO link: plant inputs into VB0-VB2 and VW10-VW16 (analog values scaled to 0..1000),
// outputs from Q0-Q2 and VW1072-VW1078 back into QB0-QB2 and AQW0-AQW6.

#include <memory>

#include "morvane/links/EthernetLinkOptions.h"
#include "morvane/links/PlantIo.h"
#include "morvane/links/PlcAnswer.h"

namespace morvane::links {

// A plant analog word times this is the LOGO's value (0..1000); truncated toward zero.
inline constexpr double LogoScale = 0.030519;
inline constexpr int LogoTimeoutUs = 5000000;
inline constexpr int LogoRack = 1;
inline constexpr int LogoSlot = 0;
// The LOGO's VM is reached as data block 0.
inline constexpr int LogoVmBlock = 0;

class LogoLink {
public:
    explicit LogoLink(EthernetLinkOptions options = {});

    // One attempt; false when the LOGO cannot be reached.
    bool ConnectLogo(const IpOctets& address);
    // One exchange. A LOGO that does not answer leaves QB0-QB2 and AQW0-AQW6 at 0; once its
    // connection has closed, each exchange first tries to connect again.
    PlcAnswer ExchangeLogo(PlantIo& io);
    // The RUN and STOP commands on this link. RUN is true when the LOGO took the start.
    bool Run();
    void Stop();
    void Disconnect();
    bool IsConnected() const { return session_ && session_->IsConnected(); }

private:
    bool ConnectOnce();

    EthernetLinkOptions options_;
    std::unique_ptr<s7link::S7Session> session_;
    IpOctets address_ {};
    bool linked_ = false; // a connect succeeded and no disconnect followed
};

} // namespace morvane::links
