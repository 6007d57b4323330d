#include "morvane/links/PlcLinks.h"

#include "morvane/links/LinkTexts.h"

namespace morvane::links {

PlcLinks::PlcLinks(
    LinkHost& host, SerialLine& serialLine, scene::LinkState& state, EthernetLinkOptions ethernet)
    : host_(host)
    , state_(state)
    , ppi_(host, serialLine, state)
    , logo_(ethernet)
    , s71200_(ethernet)
    , s71500_(ethernet)
{
}

void PlcLinks::CloseSockets()
{
    logo_.Disconnect();
    s71200_.Disconnect();
    s71500_.Disconnect();
}

void PlcLinks::ReleaseAll()
{
    ppi_.CloseSerialPort();
    CloseSockets();
}

bool PlcLinks::ConnectPpi(const std::string& portPath, int baudFlag)
{
    ReleaseAll();
    return ppi_.OpenSerialPort(portPath, baudFlag);
}

bool PlcLinks::ConnectLogo(const IpOctets& address)
{
    ReleaseAll();
    return logo_.ConnectLogo(address);
}

bool PlcLinks::ConnectS71200(const IpOctets& address)
{
    ReleaseAll();
    return s71200_.ConnectS71200(address);
}

bool PlcLinks::ConnectS71500(const IpOctets& address)
{
    ReleaseAll();
    return s71500_.ConnectS71500(address);
}

void PlcLinks::ExchangeConnected(
    const scene::LinkKind& kind, PlantIo& io, const scene::SettingsGlobals& settings)
{
    if (kind.LinkLogo == 1) {
        Report(logo_.ExchangeLogo(io));
    }
    if (kind.LinkPpi == 1) {
        ppi_.ExchangePpi(io, settings);
    }
    if (kind.LinkS71200 == 1) {
        Report(s71200_.ExchangeS71200(io));
    }
    if (kind.LinkS71500 == 1) {
        Report(s71500_.ExchangeS71500(io));
    }
}

void PlcLinks::Report(PlcAnswer answer)
{
    // The flag the serial link keeps for a PLC that does not answer, shared by every link.
    if (answer == PlcAnswer::Lost) {
        host_.SetPaneText(MessagePane, PlcLostText);
        state_.LinkErrorFlag = 1;
    } else if (answer == PlcAnswer::Answered && state_.LinkErrorFlag == 1) {
        host_.SetPaneText(MessagePane, PlcLinkUpText);
        state_.LinkErrorFlag = 0;
    }
}

bool PlcLinks::Run(const scene::LinkKind& kind)
{
    bool confirmed = true;
    if (kind.LinkPpi == 1) {
        confirmed = ppi_.StartRunStop(true) && confirmed;
    }
    if (kind.LinkLogo == 1) {
        confirmed = logo_.Run() && confirmed;
    }
    if (kind.LinkS71200 == 1) {
        confirmed = s71200_.Run() && confirmed;
    }
    if (kind.LinkS71500 == 1) {
        confirmed = s71500_.Run() && confirmed;
    }
    return confirmed;
}

void PlcLinks::Stop(const scene::LinkKind& kind)
{
    if (kind.LinkPpi == 1) {
        ppi_.StartRunStop(false);
    }
    if (kind.LinkLogo == 1) {
        logo_.Stop();
    }
    if (kind.LinkS71200 == 1) {
        s71200_.Stop();
    }
    if (kind.LinkS71500 == 1) {
        s71500_.Stop();
    }
}

} // namespace morvane::links
