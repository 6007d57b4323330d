#include "morvane/links/PlcLinks.h"

#include "morvane/links/LinkTexts.h"

#include <utility>

namespace morvane::links {

namespace {

bool Chosen(const scene::LinkKind& kind, const EthernetPlcRow& row)
{
    return kind.*row.Chosen == 1;
}

scene::PlcSide SideOf(EthernetPlc plc)
{
    switch (plc) {
    case EthernetPlc::Logo:
        return scene::PlcSide::Logo;
    case EthernetPlc::S71200:
        return scene::PlcSide::S71200;
    case EthernetPlc::S71500:
        return scene::PlcSide::S71500;
    }
    return scene::PlcSide::Logo;
}

template <std::size_t... I>
std::array<IsoTcpLink, sizeof...(I)> MakeEthernetLinks(
    const EthernetLinkOptions& options, std::index_sequence<I...>)
{
    return { IsoTcpLink(*EthernetPlcs[I].Model, options)... };
}

} // namespace

PlcLinks::PlcLinks(
    LinkHost& host, SerialLine& serialLine, scene::LinkState& state, EthernetLinkOptions ethernet)
    : host_(host)
    , state_(state)
    , ppi_(host, serialLine, state)
    , ethernet_(MakeEthernetLinks(ethernet, std::make_index_sequence<EthernetPlcs.size()>()))
{
}

void PlcLinks::CloseSockets()
{
    for (IsoTcpLink& link : ethernet_) {
        link.Disconnect();
    }
}

void PlcLinks::SetEthernetReplyTimeout(int microseconds)
{
    for (IsoTcpLink& link : ethernet_) {
        link.SetReplyTimeout(microseconds);
    }
}

void PlcLinks::SetEthernetWait(int microseconds)
{
    for (IsoTcpLink& link : ethernet_) {
        link.SetWait(microseconds);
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

void PlcLinks::BeginConnectEthernet(EthernetPlc plc, const IpOctets& address)
{
    ReleaseAll();
    Ethernet(plc).BeginConnect(address);
}

void PlcLinks::BeginConnectEthernetFromSettings(EthernetPlc plc, const scene::SettingsGlobals& settings)
{
    BeginConnectEthernet(plc, settings.*RowOf(plc).Address);
}

bool PlcLinks::ConnectPending() const
{
    for (const IsoTcpLink& link : ethernet_) {
        if (link.Connecting()) {
            return true;
        }
    }
    return false;
}

std::optional<PlcLinks::ConnectEnd> PlcLinks::TakeConnectEnd()
{
    for (const EthernetPlcRow& row : EthernetPlcs) {
        if (const std::optional<bool> connected = Ethernet(row.Plc).TakeConnectEnd()) {
            return ConnectEnd { row.Plc, *connected };
        }
    }
    return std::nullopt;
}

void PlcLinks::AwaitConnects() const
{
    for (const IsoTcpLink& link : ethernet_) {
        link.AwaitConnect();
    }
}

bool PlcLinks::ConnectEthernet(EthernetPlc plc, const IpOctets& address)
{
    BeginConnectEthernet(plc, address);
    AwaitConnects();
    const std::optional<ConnectEnd> end = TakeConnectEnd();
    return end && end->Connected;
}

void PlcLinks::ExchangeConnected(
    const scene::LinkKind& kind, PlantIo& io, const scene::SettingsGlobals& settings, std::int64_t nowMs)
{
    // Each PLC is sent the packed inputs with the changes it has not yet taken.
    const PlantIo::ByteImage packed = io.InputByteImage;
    const auto exchange = [&](scene::PlcSide side, auto exchangeWithPlc) {
        io.InputByteImage = packed;
        io.HoldInputBytes(side, nowMs);
        if (exchangeWithPlc()) {
            io.Holds.Acknowledged(side, nowMs);
        } else {
            io.Holds.Unanswered(side, nowMs);
        }
    };
    for (const EthernetPlcRow& row : EthernetPlcs) {
        if (Chosen(kind, row)) {
            exchange(SideOf(row.Plc), [&] {
                IsoTcpLink& link = Ethernet(row.Plc);
                Report(link.Exchange(io, nowMs));
                return link.InputsTaken();
            });
        }
        // The S7-200 has its turn right after the LOGO.
        if (row.Plc == EthernetPlc::Logo && kind.LinkPpi == 1) {
            ExchangePpi(kind, io, packed, settings, nowMs);
        }
    }
}

void PlcLinks::ExchangePpi(const scene::LinkKind& kind, PlantIo& io, const PlantIo::ByteImage& packed,
    const scene::SettingsGlobals& settings, std::int64_t nowMs)
{
    // The serial line answers in its own time: a tick that finds the exchange still under way
    // leaves it be.
    if (const std::optional<bool> taken = ppi_.TakeExchangeEnd(io)) {
        if (*taken) {
            io.Holds.Acknowledged(scene::PlcSide::Ppi, nowMs);
        } else {
            io.Holds.Unanswered(scene::PlcSide::Ppi, nowMs);
        }
    }
    // An answer that ended the connection (a port gone for good) ends the exchanges too.
    if (kind.LinkPpi == 1 && !ppi_.Busy()) {
        io.InputByteImage = packed;
        io.HoldInputBytes(scene::PlcSide::Ppi, nowMs);
        ppi_.BeginExchange(io, settings);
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
        ppi_.BeginRunStop(true);
        confirmed = false;
    }
    for (const EthernetPlcRow& row : EthernetPlcs) {
        if (Chosen(kind, row) && !Ethernet(row.Plc).Run()) {
            confirmed = false;
            // Away: its start goes once it answers, and that answer is reported as its return.
            if (!Ethernet(row.Plc).Connecting()) {
                state_.LinkErrorFlag = 1;
            }
        }
    }
    return confirmed;
}

void PlcLinks::Stop(const scene::LinkKind& kind)
{
    if (kind.LinkPpi == 1) {
        ppi_.BeginRunStop(false);
    }
    for (const EthernetPlcRow& row : EthernetPlcs) {
        if (Chosen(kind, row)) {
            Ethernet(row.Plc).Stop();
        }
    }
}

} // namespace morvane::links
