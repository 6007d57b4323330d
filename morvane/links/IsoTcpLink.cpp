#include "morvane/links/IsoTcpLink.h"

#include <array>
#include <cmath>

namespace morvane::links {

using s7link::S7Status;

namespace {

// Every area is reached as block 0 (the LOGO's VM is data block 0).
constexpr int Block = 0;
constexpr int AnalogWords = 4;

std::array<std::uint8_t, 2> HighLow(int word)
{
    return { static_cast<std::uint8_t>((word >> 8) & 0xFF), static_cast<std::uint8_t>(word & 0xFF) };
}

} // namespace

IsoTcpLink::IsoTcpLink(const IsoTcpModel& model, EthernetLinkOptions options)
    : model_(model)
    , options_(std::move(options))
{
    if (!options_.MakeSession) {
        options_.MakeSession = MakeS7Client;
    }
}

void IsoTcpLink::Disconnect()
{
    linked_ = false;
    opening_ = false;
    connect_.reset();
    lastTryEndMs_.reset();
    if (session_) {
        session_->Close();
    }
}

void IsoTcpLink::StartConnect(int attempts)
{
    if (!session_) {
        session_ = options_.MakeSession();
    }
    ConnectRequest request;
    request.Address = FormatIpAddress(address_);
    request.Port = options_.Port;
    request.Rack = model_.Plc.Rack;
    request.Slot = model_.Plc.Slot;
    request.TimeoutUs = options_.TimeoutUs > 0 ? options_.TimeoutUs : model_.Plc.TimeoutUs;
    request.Attempts = attempts;
    connect_ = std::make_unique<BackgroundConnect>(std::move(session_), std::move(request));
}

void IsoTcpLink::BeginConnect(const IpOctets& address)
{
    Disconnect();
    address_ = address;
    opening_ = true;
    StartConnect(model_.Plc.ConnectAttempts);
}

std::optional<bool> IsoTcpLink::TakeConnectEnd()
{
    if (!opening_ || !connect_->Ended()) {
        return std::nullopt;
    }
    linked_ = connect_->Connected();
    session_ = connect_->TakeSession();
    connect_.reset();
    opening_ = false;
    return linked_;
}

void IsoTcpLink::AwaitConnect() const
{
    if (connect_) {
        connect_->Wait();
    }
}

bool IsoTcpLink::Connect(const IpOctets& address)
{
    BeginConnect(address);
    AwaitConnect();
    return TakeConnectEnd().value_or(false);
}

bool IsoTcpLink::Reconnected(std::int64_t nowMs)
{
    if (connect_) {
        if (!connect_->Ended()) {
            return false;
        }
        const bool connected = connect_->Connected();
        session_ = connect_->TakeSession();
        connect_.reset();
        lastTryEndMs_ = nowMs;
        return connected;
    }
    // The first try at once, the next ones a pause apart.
    if (!lastTryEndMs_ || nowMs - *lastTryEndMs_ >= RetryPauseMs) {
        StartConnect(1);
    }
    return false;
}

int IsoTcpLink::ToPlc(int plantWord) const
{
    const AnalogScaling& scaling = model_.Scaling;
    if (scaling.Factor == 0) {
        return plantWord & 0xFFFF;
    }
    const double scaled = std::trunc(plantWord * scaling.Factor);
    return scaled >= scaling.Top ? scaling.Top : scaled <= 0 ? 0 : static_cast<int>(scaled);
}

int IsoTcpLink::ToPlant(int plcWord) const
{
    const double factor = model_.Scaling.Factor;
    return factor == 0 ? plcWord : static_cast<int>(plcWord / factor);
}

void IsoTcpLink::ZeroOutputs(PlantIo& io) const
{
    for (const OutputByteRead& read : model_.OutputByteReads) {
        for (int k = read.Start; k < read.Start + read.Used; ++k) {
            io.SetOutputByte(k, 0);
        }
    }
    for (int i = 0; i < AnalogWords; ++i) {
        io.SetAnalogOutput(model_.OutputWords.PlantBase + 2 * i, 0);
    }
}

PlcAnswer IsoTcpLink::Exchange(PlantIo& io, std::int64_t nowMs)
{
    inputsTaken_ = false;
    if (!linked_) {
        return PlcAnswer::NotLinked;
    }
    if (!IsConnected() && !Reconnected(nowMs)) {
        ZeroOutputs(io);
        return PlcAnswer::Lost;
    }
    // The first failure of the line itself; the rest of the exchange waits for the next tick.
    S7Status lineFailure = S7Status::Ok;
    const auto done = [&](S7Status status) {
        if (s7link::IsTransportFailure(status)) {
            lineFailure = status;
        }
        return status == S7Status::Ok;
    };
    const auto lineUp = [&] { return lineFailure == S7Status::Ok; };
    auto& plc = *session_;
    const IsoTcpModel& m = model_;

    bool inputsTaken = lineUp();
    for (int k = 0; k < m.InputBytes.Count && lineUp(); ++k) {
        const int value = k < PlantIo::PackedByteCount ? io.InputByte(k) & 0xFF : 0;
        const std::array<std::uint8_t, 1> byte { static_cast<std::uint8_t>(value) };
        inputsTaken = done(plc.WriteBytes(m.InputBytes.Area, Block, k, byte)) && inputsTaken;
    }
    inputsTaken_ = inputsTaken;
    for (int i = 0; i < AnalogWords && lineUp(); ++i) {
        const int value = ToPlc(io.AnalogInput(m.InputWords.PlantBase + 2 * i));
        done(plc.WriteBytes(m.InputWords.Area, Block, m.InputWords.Start + 2 * i, HighLow(value)));
    }
    for (const OutputByteRead& read : m.OutputByteReads) {
        if (lineUp() && done(plc.ReadBytes(s7link::AreaOutputs, Block, read.Start, read.Length))) {
            for (int k = read.Start; k < read.Start + read.Used; ++k) {
                io.SetOutputByte(k, plc.GetU8());
            }
        }
    }
    for (int i = 0; i < AnalogWords && lineUp(); ++i) {
        if (done(plc.ReadBytes(m.OutputWords.Area, Block, m.OutputWords.Start + 2 * i, 2))) {
            io.SetAnalogOutput(m.OutputWords.PlantBase + 2 * i, ToPlant(plc.GetU16()));
        }
    }

    const PlcAnswer answer = AnswerAfter(lineFailure);
    if (answer == PlcAnswer::Lost) {
        ZeroOutputs(io);
    }
    return answer;
}

bool IsoTcpLink::Run()
{
    bool answered = IsConnected();
    if (answered && model_.Plc.StartsOnRun) {
        answered = !s7link::IsTransportFailure(session_->Start());
    }
    return answered;
}

void IsoTcpLink::Stop()
{
    if (IsConnected()) {
        session_->Stop();
    }
}

} // namespace morvane::links
