#include "morvane/links/LogoLink.h"

#include <array>
#include <cmath>

namespace morvane::links {

using s7link::S7Status;

namespace {

std::array<std::uint8_t, 2> HighLow(int value)
{
    return { static_cast<std::uint8_t>((value >> 8) & 0xFF), static_cast<std::uint8_t>(value & 0xFF) };
}

} // namespace

LogoLink::LogoLink(EthernetLinkOptions options)
    : options_(std::move(options))
{
    if (!options_.MakeSession) {
        options_.MakeSession = MakeS7Client;
    }
}

void LogoLink::Disconnect()
{
    linked_ = false;
    if (session_) {
        session_->Close();
    }
}

bool LogoLink::ConnectOnce()
{
    if (!session_) {
        session_ = options_.MakeSession();
    }
    session_->SetTimeout(options_.TimeoutUs > 0 ? options_.TimeoutUs : LogoTimeoutUs);
    if (session_->Connect(FormatIpAddress(address_), options_.Port, LogoRack, LogoSlot) == S7Status::Ok) {
        return true;
    }
    session_->Close();
    return false;
}

bool LogoLink::ConnectLogo(const IpOctets& address)
{
    Disconnect();
    address_ = address;
    linked_ = ConnectOnce();
    return linked_;
}

PlcAnswer LogoLink::ExchangeLogo(PlantIo& io)
{
    if (!linked_) {
        return PlcAnswer::NotLinked;
    }
    // The first failure of the line itself; the rest of the exchange waits for the next tick.
    S7Status lineFailure = IsConnected() || ConnectOnce() ? S7Status::Ok : S7Status::NotConnected;
    const auto done = [&](S7Status status) {
        if (s7link::IsTransportFailure(status)) {
            lineFailure = status;
        }
        return status == S7Status::Ok;
    };
    const auto lineUp = [&] { return lineFailure == S7Status::Ok; };
    auto& plc = *session_;

    for (int k = 0; k < 3 && lineUp(); ++k) {
        const std::array<std::uint8_t, 1> byte { static_cast<std::uint8_t>(io.InputByte(k) & 0xFF) };
        done(plc.WriteBytes(s7link::AreaDataBlocks, LogoVmBlock, k, byte));
    }
    for (int i = 0; i < 4 && lineUp(); ++i) {
        const double scaled = std::trunc(io.AnalogInput(2 * i) * LogoScale);
        const int value = scaled >= 1000 ? 1000 : scaled <= 0 ? 0 : static_cast<int>(scaled);
        done(plc.WriteBytes(s7link::AreaDataBlocks, LogoVmBlock, 10 + 2 * i, HighLow(value)));
    }
    if (lineUp() && done(plc.ReadBytes(s7link::AreaOutputs, 0, 0, 3))) {
        for (int k = 0; k < 3; ++k) {
            io.SetOutputByte(k, plc.GetU8());
        }
    }
    for (int i = 0; i < 4 && lineUp(); ++i) {
        if (done(plc.ReadBytes(s7link::AreaDataBlocks, LogoVmBlock, 1072 + 2 * i, 2))) {
            io.SetAnalogOutput(2 * i, static_cast<int>(plc.GetU16() / LogoScale));
        }
    }

    const PlcAnswer answer = AnswerAfter(lineFailure);
    if (answer == PlcAnswer::Lost) {
        for (int k = 0; k < 3; ++k) {
            io.SetOutputByte(k, 0);
        }
        for (int i = 0; i < 4; ++i) {
            io.SetAnalogOutput(2 * i, 0);
        }
    }
    return answer;
}

bool LogoLink::Run()
{
    return IsConnected() && !s7link::IsTransportFailure(session_->Start());
}

void LogoLink::Stop()
{
    if (IsConnected()) {
        session_->Stop();
    }
}

} // namespace morvane::links
