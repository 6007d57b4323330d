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
    if (session_) {
        session_->Close();
    }
}

bool LogoLink::ConnectLogo(const IpOctets& address)
{
    Disconnect();
    if (!session_) {
        session_ = options_.MakeSession();
    }
    session_->SetTimeout(options_.TimeoutUs > 0 ? options_.TimeoutUs : LogoTimeoutUs);
    if (session_->Connect(FormatIpAddress(address), options_.Port, LogoRack, LogoSlot) == S7Status::Ok) {
        return true;
    }
    session_->Close();
    return false;
}

void LogoLink::ExchangeLogo(PlantIo& io)
{
    if (!session_) {
        return;
    }
    auto& plc = *session_;
    // After the first failure of the line itself the rest waits for the next tick.
    bool lineDown = false;
    const auto done = [&](S7Status status) {
        lineDown = s7link::IsTransportFailure(status);
        return status == S7Status::Ok;
    };

    for (int k = 0; k < 3 && !lineDown; ++k) {
        const std::array<std::uint8_t, 1> byte { static_cast<std::uint8_t>(io.InputByte(k) & 0xFF) };
        done(plc.WriteBytes(s7link::AreaDataBlocks, LogoVmBlock, k, byte));
    }
    for (int i = 0; i < 4 && !lineDown; ++i) {
        const double scaled = std::trunc(io.AnalogInput(2 * i) * LogoScale);
        const int value = scaled >= 1000 ? 1000 : scaled <= 0 ? 0 : static_cast<int>(scaled);
        done(plc.WriteBytes(s7link::AreaDataBlocks, LogoVmBlock, 10 + 2 * i, HighLow(value)));
    }
    if (!lineDown && done(plc.ReadBytes(s7link::AreaOutputs, 0, 0, 3))) {
        for (int k = 0; k < 3; ++k) {
            io.SetOutputByte(k, plc.GetU8());
        }
    }
    for (int i = 0; i < 4 && !lineDown; ++i) {
        if (done(plc.ReadBytes(s7link::AreaDataBlocks, LogoVmBlock, 1072 + 2 * i, 2))) {
            io.SetAnalogOutput(2 * i, static_cast<int>(plc.GetU16() / LogoScale));
        }
    }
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
