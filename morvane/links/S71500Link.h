#pragma once
// The S7-1500 link: plant AIW0-AIW6 into IW64-IW70, QW80-QW86 into plant AQW0-AQW6; the
// first output read asks for eight bytes and uses four; RUN starts the PLC.

#include "morvane/links/S7FamilyLink.h"

namespace morvane::links {

class S71500Link : public S7FamilyLink {
public:
    explicit S71500Link(EthernetLinkOptions options = {})
        : S7FamilyLink(std::move(options), { true, 8, 0, 0 })
    {
    }

    bool ConnectS71500(const IpOctets& address) { return Connect(address); }
    PlcAnswer ExchangeS71500(PlantIo& io) { return Exchange(io); }
    using S7FamilyLink::Run;
    using S7FamilyLink::Stop;
};

} // namespace morvane::links
