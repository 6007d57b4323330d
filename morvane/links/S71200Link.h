#pragma once
// The S7-1200 link: sixteen input bytes into I0-I15 (the plant's eight, then 0), plant
// AIW64-AIW70 raw into IW64-IW70; outputs from Q0-Q7 back into QB0-QB7 and from QW80-QW86
// into plant AQW80-AQW86; rack 0 slot 1, two connect attempts, 50 ms replies; RUN sends no
// start.

#include "morvane/links/IsoTcpLink.h"

namespace morvane::links {

inline constexpr OutputByteRead S71200OutputByteReads[] = { { 0, 4, 4 }, { 4, 4, 4 } };

inline constexpr IsoTcpModel S71200Model {
    .Rack = 0,
    .Slot = 1,
    .TimeoutUs = 50000,
    .ConnectAttempts = 2,
    .StartsOnRun = false,
    .InputArea = s7link::AreaInputs,
    .InputBytes = 16,
    .InputWordStart = 64,
    .PlantInputWordBase = 64,
    .AnalogScale = 0,
    .AnalogTop = 0,
    .OutputByteReads = S71200OutputByteReads,
    .OutputWordArea = s7link::AreaOutputs,
    .OutputWordStart = 80,
    .PlantOutputWordBase = 80,
};

class S71200Link : public IsoTcpLink {
public:
    explicit S71200Link(EthernetLinkOptions options = {})
        : IsoTcpLink(S71200Model, std::move(options))
    {
    }

    bool ConnectS71200(const IpOctets& address) { return Connect(address); }
    PlcAnswer ExchangeS71200(PlantIo& io) { return Exchange(io); }
};

} // namespace morvane::links
