#pragma once
// The LOGO link: plant inputs into VB0-VB2 and VW10-VW16 (analog values scaled to 0..1000),
// outputs from Q0-Q2 and VW1072-VW1078 back into QB0-QB2 and AQW0-AQW6; rack 1 slot 0, one
// connect attempt, 5 s replies; RUN starts the LOGO.

#include "morvane/links/IsoTcpLink.h"

namespace morvane::links {

// A plant analog word times this is the LOGO's value (0..1000); truncated toward zero.
inline constexpr double LogoScale = 0.030519;

inline constexpr OutputByteRead LogoOutputByteReads[] = { { 0, 3, 3 } };

inline constexpr IsoTcpModel LogoModel {
    .Rack = 1,
    .Slot = 0,
    .TimeoutUs = 5000000,
    .ConnectAttempts = 1,
    .StartsOnRun = true,
    .InputArea = s7link::AreaDataBlocks, // the VM, reached as data block 0
    .InputBytes = 3,
    .InputWordStart = 10,
    .PlantInputWordBase = 0,
    .AnalogScale = LogoScale,
    .AnalogTop = 1000,
    .OutputByteReads = LogoOutputByteReads,
    .OutputWordArea = s7link::AreaDataBlocks,
    .OutputWordStart = 1072,
    .PlantOutputWordBase = 0,
};

class LogoLink : public IsoTcpLink {
public:
    explicit LogoLink(EthernetLinkOptions options = {})
        : IsoTcpLink(LogoModel, std::move(options))
    {
    }

    bool ConnectLogo(const IpOctets& address) { return Connect(address); }
    PlcAnswer ExchangeLogo(PlantIo& io) { return Exchange(io); }
};

} // namespace morvane::links
