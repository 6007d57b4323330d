/*
 * Builds the dotted text of an IP address from four ints, and makes the real S7 client session.
 */
#include "morvane/links/EthernetLinkOptions.h"

#include "s7link/S7Client.h"

namespace morvane::links {

std::string FormatIpAddress(const IpOctets& octets)
{
    return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." + std::to_string(octets[2]) + "."
        + std::to_string(octets[3]);
}

std::unique_ptr<s7link::S7Session> MakeS7Client()
{
    // The client is returned as an S7Session, matching the S7SessionFactory signature.
    return std::make_unique<s7link::S7Client>();
}

} // namespace morvane::links
