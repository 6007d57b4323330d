#pragma once
// The S7-1500 link is the S7-1200's but for four points: plant AIW0-AIW6 go into IW64-IW70,
// QW80-QW86 come back into plant AQW0-AQW6, the first output read asks for eight bytes and
// uses four, and RUN starts the PLC.

#include "morvane/links/S71200Link.h"

namespace morvane::links {

inline constexpr OutputByteRead S71500OutputByteReads[] = { { 0, 8, 4 }, { 4, 4, 4 } };

inline constexpr IsoTcpModel S71500Model = [] {
    IsoTcpModel model = S71200Model;
    model.PlantInputWordBase = 0;
    model.PlantOutputWordBase = 0;
    model.OutputByteReads = S71500OutputByteReads;
    model.StartsOnRun = true;
    return model;
}();

class S71500Link : public IsoTcpLink {
public:
    explicit S71500Link(EthernetLinkOptions options = {})
        : IsoTcpLink(S71500Model, std::move(options))
    {
    }

    bool ConnectS71500(const IpOctets& address) { return Connect(address); }
    PlcAnswer ExchangeS71500(PlantIo& io) { return Exchange(io); }
};

} // namespace morvane::links
