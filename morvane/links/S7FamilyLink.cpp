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
    if (session_) {
        session_->Close();
    }
}

bool S7FamilyLink::Connect(const IpOctets& address)
{
    Disconnect();
    if (!session_) {
        session_ = options_.MakeSession();
    }
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        session_->SetTimeout(options_.TimeoutUs > 0 ? options_.TimeoutUs : S7FamilyTimeoutUs);
        if (session_->Connect(FormatIpAddress(address), options_.Port, S7FamilyRack, S7FamilySlot)
            == S7Status::Ok) {
            return true;
        }
        session_->Close();
    }
    return false;
}

void S7FamilyLink::Exchange(PlantIo& io)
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

    // The plant has input bytes 0..7 only; the PLC's bytes 8..15 get 0.
    for (int k = 0; k < 16 && !lineDown; ++k) {
        const int value = k < 8 ? io.InputByte(k) & 0xFF : 0;
        const std::array<std::uint8_t, 1> byte { static_cast<std::uint8_t>(value) };
        done(plc.WriteBytes(s7link::AreaInputs, 0, k, byte));
    }
    for (int i = 0; i < 4 && !lineDown; ++i) {
        const int word = io.AnalogInput(model_.PlantInputWordBase + 2 * i) & 0xFFFF;
        const std::array<std::uint8_t, 2> bytes { static_cast<std::uint8_t>(word >> 8),
            static_cast<std::uint8_t>(word & 0xFF) };
        done(plc.WriteBytes(s7link::AreaInputs, 0, PlcInputWordStart + 2 * i, bytes));
    }
    if (!lineDown && done(plc.ReadBytes(s7link::AreaOutputs, 0, 0, model_.FirstOutputReadLength))) {
        for (int k = 0; k < 4; ++k) {
            io.SetOutputByte(k, plc.GetU8());
        }
    }
    if (!lineDown && done(plc.ReadBytes(s7link::AreaOutputs, 0, 4, 4))) {
        for (int k = 4; k < 8; ++k) {
            io.SetOutputByte(k, plc.GetU8());
        }
    }
    for (int i = 0; i < 4 && !lineDown; ++i) {
        if (done(plc.ReadBytes(s7link::AreaOutputs, 0, PlcOutputWordStart + 2 * i, 2))) {
            io.SetAnalogOutput(model_.PlantOutputWordBase + 2 * i, plc.GetU16());
        }
    }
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
