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
    startOwed_ = false;
    connect_.reset();
    talking_.reset();
    talk_.reset();
    taken_.reset();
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
    connect_ = std::make_unique<BackgroundSession>(std::move(session_), ConnectTask(std::move(request)));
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
    linked_ = connect_->Outcome();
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

void IsoTcpLink::AwaitExchange() const
{
    if (talking_) {
        talking_->Wait();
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
        const bool connected = connect_->Outcome();
        session_ = connect_->TakeSession();
        connect_.reset();
        // The PLC lost again after a reconnect is tried again at once.
        if (connected) {
            lastTryEndMs_.reset();
        } else {
            lastTryEndMs_ = nowMs;
        }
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

void IsoTcpLink::RunTalk(s7link::S7Session& plc, const IsoTcpModel& m, Talk& talk)
{
    // After the first failure of the line itself the rest waits for the next exchange.
    const auto done = [&](S7Status status) {
        if (s7link::IsTransportFailure(status) && talk.LineFailure == S7Status::Ok) {
            talk.LineFailure = status;
        }
        return status == S7Status::Ok;
    };
    const auto lineUp = [&] { return talk.LineFailure == S7Status::Ok; };

    // A refusal of the start or the stop is the PLC's answer too.
    if (talk.Command == Talk::Order::Start) {
        done(plc.Start());
    } else if (talk.Command == Talk::Order::Stop) {
        done(plc.Stop());
    }
    if (!talk.Exchange) {
        return;
    }
    bool inputsTaken = lineUp();
    for (int k = 0; k < m.InputBytes.Count && lineUp(); ++k) {
        const int value = k < static_cast<int>(talk.InputBytes.size()) ? talk.InputBytes[k] : 0;
        const std::array<std::uint8_t, 1> byte { static_cast<std::uint8_t>(value) };
        inputsTaken = done(plc.WriteBytes(m.InputBytes.Area, Block, k, byte)) && inputsTaken;
    }
    talk.InputsTaken = inputsTaken;
    for (int i = 0; i < AnalogWords && lineUp(); ++i) {
        done(plc.WriteBytes(
            m.InputWords.Area, Block, m.InputWords.Start + 2 * i, HighLow(talk.InputWords[i])));
    }
    for (const OutputByteRead& read : m.OutputByteReads) {
        std::optional<std::vector<int>> bytes;
        if (lineUp() && done(plc.ReadBytes(s7link::AreaOutputs, Block, read.Start, read.Length))) {
            bytes.emplace();
            for (int k = 0; k < read.Used; ++k) {
                bytes->push_back(plc.GetU8());
            }
        }
        talk.OutputBytes.push_back(std::move(bytes));
    }
    for (int i = 0; i < AnalogWords && lineUp(); ++i) {
        if (done(plc.ReadBytes(m.OutputWords.Area, Block, m.OutputWords.Start + 2 * i, 2))) {
            talk.OutputWords[i] = plc.GetU16();
        }
    }
}

void IsoTcpLink::BeginTalk(const PlantIo* io, Talk::Order order)
{
    auto talk = std::make_shared<Talk>();
    talk->Command = order;
    if (io) {
        talk->Exchange = true;
        for (int k = 0; k < PlantIo::PackedByteCount; ++k) {
            talk->InputBytes[k] = io->InputByte(k) & 0xFF;
            talk->Sent[k] = io->InputByte(k);
        }
        for (int i = 0; i < AnalogWords; ++i) {
            talk->InputWords[i] = ToPlc(io->AnalogInput(model_.InputWords.PlantBase + 2 * i));
        }
    }
    talk_ = talk;
    talking_ = std::make_unique<BackgroundSession>(
        std::move(session_), [talk, model = model_](s7link::S7Session& plc) {
            RunTalk(plc, model, *talk);
            return true;
        });
}

PlcAnswer IsoTcpLink::EndTalk(PlantIo* io)
{
    session_ = talking_->TakeSession();
    talking_.reset();
    const std::shared_ptr<Talk> talk = std::move(talk_);
    if (talk->Command == Talk::Order::Start && talk->LineFailure == S7Status::Ok) {
        startOwed_ = false;
    }
    const PlcAnswer answer = AnswerAfter(talk->LineFailure);
    taken_.reset();
    if (talk->Exchange && talk->InputsTaken) {
        taken_ = talk->Sent;
    }
    if (io && talk->Exchange) {
        for (std::size_t r = 0; r < talk->OutputBytes.size(); ++r) {
            const OutputByteRead& read = model_.OutputByteReads[r];
            if (const auto& bytes = talk->OutputBytes[r]) {
                for (int k = 0; k < read.Used; ++k) {
                    io->SetOutputByte(read.Start + k, (*bytes)[static_cast<std::size_t>(k)]);
                }
            }
        }
        for (int i = 0; i < AnalogWords; ++i) {
            if (const auto word = talk->OutputWords[i]) {
                io->SetAnalogOutput(model_.OutputWords.PlantBase + 2 * i, ToPlant(*word));
            }
        }
        if (answer == PlcAnswer::Lost) {
            ZeroOutputs(*io);
        }
    }
    // A PLC that did not answer in time is asked nothing more on this connection: asking again
    // would wait as long again. The connection is made again beside the caller.
    if (talk->LineFailure != S7Status::Ok && session_) {
        session_->Close();
    }
    return answer;
}

PlcAnswer IsoTcpLink::Exchange(PlantIo& io, std::int64_t nowMs)
{
    inputsTaken_ = false;
    if (!linked_) {
        return PlcAnswer::NotLinked;
    }
    std::array<int, PlantIo::PackedByteCount> sending {};
    for (int k = 0; k < PlantIo::PackedByteCount; ++k) {
        sending[k] = io.InputByte(k);
    }
    // An exchange an earlier call left beside it: still under way, or its outputs now.
    std::optional<PlcAnswer> late;
    if (talking_) {
        if (!talking_->Ended()) {
            return PlcAnswer::Pending;
        }
        late = EndTalk(&io);
    }
    if (!IsConnected() && !Reconnected(nowMs)) {
        ZeroOutputs(io);
        return PlcAnswer::Lost;
    }
    BeginTalk(&io, startOwed_ ? Talk::Order::Start : Talk::Order::None);
    if (!TalkEnded()) {
        // The late exchange's inputs count as taken when they are what this call sends.
        inputsTaken_ = late && taken_ == sending;
        return late.value_or(PlcAnswer::Pending);
    }
    const PlcAnswer answer = EndTalk(&io);
    inputsTaken_ = taken_.has_value();
    return answer;
}

bool IsoTcpLink::Run()
{
    startOwed_ = linked_ && model_.Plc.StartsOnRun;
    // An exchange still under way takes the start with it at the next call.
    if (talking_ && !TalkEnded()) {
        return false;
    }
    if (talking_) {
        EndTalk(nullptr);
    }
    if (!IsConnected()) {
        return false;
    }
    if (!startOwed_) {
        return true;
    }
    BeginTalk(nullptr, Talk::Order::Start);
    if (!TalkEnded()) {
        return false;
    }
    EndTalk(nullptr);
    return !startOwed_;
}

void IsoTcpLink::Stop()
{
    startOwed_ = false;
    if (talking_ && !TalkEnded()) {
        // Silent on an earlier exchange: the connection ends with it, and RUN connects again.
        talking_.reset();
        talk_.reset();
        return;
    }
    if (talking_) {
        EndTalk(nullptr);
    }
    if (!IsConnected()) {
        return;
    }
    // A stop not answered in time ends beside the caller; the next call takes it back.
    BeginTalk(nullptr, Talk::Order::Stop);
    if (TalkEnded()) {
        EndTalk(nullptr);
    }
}

} // namespace morvane::links
