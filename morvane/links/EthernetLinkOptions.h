#pragma once
// What an Ethernet link needs besides the PLC's address: the TCP port (102 on a real
// network), a reply timeout in place of the link's own (0 keeps it), how long a tick or a
// command waits on the PLC before it leaves the exchange beside the window, and the maker of
// its S7 sessions (the ISO-on-TCP client unless a test gives another).

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "s7link/S7Protocol.h"
#include "s7link/S7Session.h"

namespace morvane::links {

using S7SessionFactory = std::function<std::unique_ptr<s7link::S7Session>()>;

struct EthernetLinkOptions {
    int Port = s7link::IsoTcpPort;
    int TimeoutUs = 0;
    // A small part of a tick: a PLC on a network answers a whole exchange in it.
    int WaitUs = 20000;
    S7SessionFactory MakeSession;
};

// Four octets a.b.c.d as the settings keep them.
using IpOctets = std::array<int, 4>;
// "%d.%d.%d.%d"; an octet outside 0..255 makes an address that no connect accepts.
std::string FormatIpAddress(const IpOctets& octets);

// The real session maker.
std::unique_ptr<s7link::S7Session> MakeS7Client();

} // namespace morvane::links
