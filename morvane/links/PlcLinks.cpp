#include "morvane/links/PlcLinks.h"

#include "morvane/links/LinkTexts.h"

namespace morvane::links {

namespace {

constexpr EthernetPlc EthernetPlcs[] = { EthernetPlc::Logo, EthernetPlc::S71200, EthernetPlc::S71500 };

bool Chosen(const scene::LinkKind& kind, EthernetPlc plc)
{
    // The LinkKind field of each EthernetPlc.
    constexpr int scene::LinkKind::*Fields[]
        = { &scene::LinkKind::LinkLogo, &scene::LinkKind::LinkS71200, &scene::LinkKind::LinkS71500 };
    return kind.*Fields[static_cast<std::size_t>(plc)] == 1;
}

} // namespace

PlcLinks::PlcLinks(
    LinkHost& host, SerialLine& serialLine, scene::LinkState& state, EthernetLinkOptions ethernet)
    : host_(host)
    , state_(state)
    , ppi_(host, serialLine, state)
    , ethernet_ { IsoTcpLink(LogoModel, ethernet), IsoTcpLink(S71200Model, ethernet),
        IsoTcpLink(S71500Model, ethernet) }
{
}

void PlcLinks::CloseSockets()
{
    for (IsoTcpLink& link : ethernet_) {
        link.Disconnect();
    }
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

bool PlcLinks::ConnectEthernet(EthernetPlc plc, const IpOctets& address)
{
    ReleaseAll();
    return Ethernet(plc).Connect(address);
}

void PlcLinks::ExchangeConnected(
    const scene::LinkKind& kind, PlantIo& io, const scene::SettingsGlobals& settings)
{
    const auto exchange = [&](EthernetPlc plc) {
        if (Chosen(kind, plc)) {
            Report(Ethernet(plc).Exchange(io));
        }
    };
    exchange(EthernetPlc::Logo);
    if (kind.LinkPpi == 1) {
        ppi_.ExchangePpi(io, settings);
    }
    exchange(EthernetPlc::S71200);
    exchange(EthernetPlc::S71500);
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
        confirmed = ppi_.StartRunStop(true);
    }
    for (const EthernetPlc plc : EthernetPlcs) {
        if (Chosen(kind, plc)) {
            confirmed = Ethernet(plc).Run() && confirmed;
        }
    }
    return confirmed;
}

void PlcLinks::Stop(const scene::LinkKind& kind)
{
    if (kind.LinkPpi == 1) {
        ppi_.StartRunStop(false);
    }
    for (const EthernetPlc plc : EthernetPlcs) {
        if (Chosen(kind, plc)) {
            Ethernet(plc).Stop();
        }
    }
}

} // namespace morvane::links
