#include "morvane/links/PlcLinks.h"

namespace morvane::links {

PlcLinks::PlcLinks(LinkHost& host, SerialLine& serialLine, EthernetLinkOptions ethernet)
    : ppi_(host, serialLine)
    , logo_(host, ethernet)
    , s71200_(host, ethernet)
    , s71500_(host, ethernet)
{
}

void PlcLinks::ReleaseAll()
{
    ppi_.CloseSerialPort();
    logo_.Disconnect();
    s71200_.Disconnect();
    s71500_.Disconnect();
}

void PlcLinks::ConnectPpi(const PpiSettings& settings)
{
    ReleaseAll();
    ppi_.OpenSerialPort(settings);
}

void PlcLinks::ConnectLogo(const IpOctets& address)
{
    ReleaseAll();
    logo_.ConnectLogo(address);
}

void PlcLinks::ConnectS71200(const IpOctets& address)
{
    ReleaseAll();
    s71200_.ConnectS71200(address);
}

void PlcLinks::ConnectS71500(const IpOctets& address)
{
    ReleaseAll();
    s71500_.ConnectS71500(address);
}

void PlcLinks::ExchangeConnected(const LinkKind& kind, PlantIo& io, const PpiSettings& settings)
{
    if (kind.Logo == 1) {
        logo_.ExchangeLogo(io);
    }
    if (kind.S7200 == 1) {
        ppi_.ExchangePpi(io, settings);
    }
    if (kind.S71200 == 1) {
        s71200_.ExchangeS71200(io);
    }
    if (kind.S71500 == 1) {
        s71500_.ExchangeS71500(io);
    }
}

void PlcLinks::Run(const LinkKind& kind)
{
    if (kind.S7200 == 1) {
        ppi_.StartRunStop(true);
    }
    if (kind.Logo == 1) {
        logo_.Run();
    }
    if (kind.S71200 == 1) {
        s71200_.Run();
    }
    if (kind.S71500 == 1) {
        s71500_.Run();
    }
}

void PlcLinks::Stop(const LinkKind& kind)
{
    if (kind.S7200 == 1) {
        ppi_.StartRunStop(false);
    }
    if (kind.Logo == 1) {
        logo_.Stop();
    }
    if (kind.S71200 == 1) {
        s71200_.Stop();
    }
    if (kind.S71500 == 1) {
        s71500_.Stop();
    }
}

void PlcLinks::LeaveConnection(const LinkKind& kind)
{
    ppi_.ClearLinkDown();
    // Only the S7-200 link has a serial peer to say goodbye to.
    if (kind.S7200 == 1 && ppi_.IsPortOpen()) {
        ppi_.PpiEndSession();
    }
    ReleaseAll();
    ppi_.SetRequests(1, 1);
}

} // namespace morvane::links
