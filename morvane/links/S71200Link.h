#pragma once
// The S7-1200 link: plant AIW64-AIW70 into IW64-IW70, QW80-QW86 into plant AQW80-AQW86;
// RUN sends no start.

#include "morvane/links/S7FamilyLink.h"

namespace morvane::links {

class S71200Link : public S7FamilyLink {
public:
    explicit S71200Link(EthernetLinkOptions options = {})
        : S7FamilyLink(std::move(options), { false, 4, 64, 80 })
    {
    }

    bool ConnectS71200(const IpOctets& address) { return Connect(address); }
    PlcAnswer ExchangeS71200(PlantIo& io) { return Exchange(io); }
    using S7FamilyLink::Run;
    using S7FamilyLink::Stop;
};

} // namespace morvane::links
