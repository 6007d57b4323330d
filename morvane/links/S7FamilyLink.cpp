#include "morvane/links/S7FamilyLink.h"

#include <array>

namespace morvane::links {

using s7link::S7Status;

namespace {

constexpr int ConnectAttempts = 2;
constexpr int PlcInputWordStart = 64;
constexpr int PlcOutputWordStart = 80;

} // namespace

S7FamilyLink::S7FamilyLink(EthernetLinkOptions options, Model model)
    : options_(std::move(options))
    , model_(model)
{
    if (!options_.MakeSession) {
        options_.MakeSession = MakeS7Client;
    }
}

void S7FamilyLink::Disconnect()
{
    linked_ = false;
    if (session_) {
        session_->Close();
    }
}

bool S7FamilyLink::ConnectOnce()
{
    if (!session_) {
        session_ = options_.MakeSession();
    }
    session_->SetTimeout(options_.TimeoutUs > 0 ? options_.TimeoutUs : S7FamilyTimeoutUs);
    if (session_->Connect(FormatIpAddress(address_), options_.Port, S7FamilyRack, S7FamilySlot)
        == S7Status::Ok) {
        return true;
    }
    session_->Close();
    return false;
}

bool S7FamilyLink::Connect(const IpOctets& address)
{
    Disconnect();
    address_ = address;
    for (int attempt = 0; attempt < ConnectAttempts && !linked_; ++attempt) {
        linked_ = ConnectOnce();
    }
    return linked_;
}

PlcAnswer S7FamilyLink::Exchange(PlantIo& io)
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

    // The plant has input bytes 0..7 only; the PLC's bytes 8..15 get 0.
    for (int k = 0; k < 16 && lineUp(); ++k) {
        const int value = k < 8 ? io.InputByte(k) & 0xFF : 0;
        const std::array<std::uint8_t, 1> byte { static_cast<std::uint8_t>(value) };
        done(plc.WriteBytes(s7link::AreaInputs, 0, k, byte));
    }
    for (int i = 0; i < 4 && lineUp(); ++i) {
        const int word = io.AnalogInput(model_.PlantInputWordBase + 2 * i) & 0xFFFF;
        const std::array<std::uint8_t, 2> bytes { static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word & 0xFF) };
        done(plc.WriteBytes(s7link::AreaInputs, 0, PlcInputWordStart + 2 * i, bytes));
    }
    if (lineUp() && done(plc.ReadBytes(s7link::AreaOutputs, 0, 0, model_.FirstOutputReadLength))) {
        for (int k = 0; k < 4; ++k) {
            io.SetOutputByte(k, plc.GetU8());
        }
    }
    if (lineUp() && done(plc.ReadBytes(s7link::AreaOutputs, 0, 4, 4))) {
        for (int k = 4; k < 8; ++k) {
            io.SetOutputByte(k, plc.GetU8());
        }
    }
    for (int i = 0; i < 4 && lineUp(); ++i) {
        if (done(plc.ReadBytes(s7link::AreaOutputs, 0, PlcOutputWordStart + 2 * i, 2))) {
            io.SetAnalogOutput(model_.PlantOutputWordBase + 2 * i, plc.GetU16());
        }
    }

    const PlcAnswer answer = AnswerAfter(lineFailure);
    if (answer == PlcAnswer::Lost) {
        for (int k = 0; k < 8; ++k) {
            io.SetOutputByte(k, 0);
        }
        for (int i = 0; i < 4; ++i) {
            io.SetAnalogOutput(model_.PlantOutputWordBase + 2 * i, 0);
        }
    }
    return answer;
}

bool S7FamilyLink::Run()
{
    bool answered = IsConnected();
    if (answered && model_.StartsOnRun) {
        answered = !s7link::IsTransportFailure(session_->Start());
    }
    return answered;
}

void S7FamilyLink::Stop()
{
    if (IsConnected()) {
        session_->Stop();
    }
}

} // namespace morvane::links
