#include "morvane/links/PpiLink.h"

#include <array>

#include "morvane/links/LinkTexts.h"
#include "morvane/links/PpiFrame.h"

namespace morvane::links {

namespace {

constexpr std::uint8_t PollFc = 0x5C;
constexpr std::uint8_t PollFcToggled = 0x7C;

using ReplyBuffer = std::array<std::uint8_t, PpiReplySize>;

} // namespace

void PpiLink::OpenSerialPort(const PpiSettings& settings)
{
    if (line_.Open(settings.PortPath, settings.SerialBaudFlag != 0)) {
        return;
    }
    host_.SetPaneText(MessagePane, CommErrorText);
    host_.Beep();
    line_.Close();
    host_.ReturnToEditMode();
}

void PpiLink::ReportLineErrors()
{
    const auto flags = line_.TakeLineErrors();
    if (flags && *flags != 0) {
        host_.ShowMessage("Com: <CE-" + std::to_string(*flags) + ">");
    }
}

bool PpiLink::WriteSerial(std::span<const std::uint8_t> bytes)
{
    if (!line_.IsOpen()) {
        return false;
    }
    const auto transfer = line_.Write(bytes);
    if (!transfer.Ok) {
        ReportLineErrors();
    }
    return transfer.Ok && transfer.Count == bytes.size();
}

int PpiLink::ReadSerial(std::span<std::uint8_t> buffer)
{
    if (buffer.empty() || !line_.IsOpen()) {
        return 0;
    }
    const auto transfer = line_.Read(buffer);
    if (!transfer.Ok) {
        ReportLineErrors();
    }
    return static_cast<int>(transfer.Count);
}

void PpiLink::ExchangePpi(PlantIo& io, const PpiSettings& settings)
{
    ReplyBuffer reply {};
    int replyCount = 0;
    bool lost = false;
    bool readSent = false;
    int s = 1;
    while (s <= 8) {
        reply.fill(0);
        replyCount = 0;
        // A skipped job takes its poll with it.
        if (s == 1 && settings.ExchangeId0 == 0) {
            s = 3;
        }
        if (s == 3 && settings.ExchangeId4 == 0) {
            s = 5;
        }
        if (s == 5 && settings.ExchangeAi0 == 0) {
            s = 7;
        }
        if (s == 7 && settings.ExchangeQd0 == 0 && settings.ExchangeQd4 == 0 && settings.ExchangeAq0 == 0) {
            break;
        }
        PpiBytes telegram;
        switch (s) {
        case 1:
            telegram = PpiWriteJob(PpiWriteArea::Inputs0To3,
                { io.InputByte(0), io.InputByte(1), io.InputByte(2), io.InputByte(3) });
            break;
        case 3:
            telegram = PpiWriteJob(PpiWriteArea::Inputs4To7,
                { io.InputByte(4), io.InputByte(5), io.InputByte(6), io.InputByte(7) });
            break;
        case 5:
            telegram = PpiWriteJob(PpiWriteArea::AnalogInput0, { io.AnalogInput(0), 0, 0, 0 });
            break;
        case 7:
            telegram = PpiReadJob();
            readSent = true;
            break;
        default:
            telegram = PpiPoll(PpiExchangeStation, PollFc);
            break;
        }
        WriteSerial(telegram);
        replyCount = ReadSerial(reply);
        if (reply[0] == 0 && reply[1] == 0) {
            host_.SetPaneText(MessagePane, PlcLostText);
            failureLatch_ = 1;
            linkDown_ = 1;
            OpenSerialPort(settings);
            lost = true;
            break;
        }
        if (linkDown_ == 1) {
            host_.SetPaneText(MessagePane, PlcLinkUpText);
            linkDown_ = 0;
        }
        ++s;
    }

    // The outputs come from the answer to the last telegram, the poll after the read job.
    std::optional<PpiReadReply> parsed;
    if (!lost && readSent && s > 8) {
        parsed = ParsePpiReadReply(std::span(reply).first(static_cast<std::size_t>(replyCount)));
    }
    // A chosen area takes the answer's value, keeps its value when the answer was not a valid
    // reply, and becomes 0 when the answer was lost; an area not chosen is 0.
    const auto* bytes = parsed && parsed->OutputBytes ? &*parsed->OutputBytes : nullptr;
    for (int k = 0; k < 8; ++k) {
        const bool chosen = (k < 4 ? settings.ExchangeQd0 : settings.ExchangeQd4) != 0;
        if (!chosen || lost) {
            io.SetOutputByte(k, 0);
        } else if (bytes) {
            io.SetOutputByte(k, (*bytes)[static_cast<std::size_t>(k)]);
        }
    }
    if (settings.ExchangeAq0 == 0 || lost) {
        io.SetAnalogOutput(0, 0);
    } else if (parsed && parsed->AnalogOutput0) {
        io.SetAnalogOutput(0, *parsed->AnalogOutput0);
    }
}

void PpiLink::StartRunStop(bool run)
{
    step_ = 1;
    runRequest_ = run ? 1 : 0;
    stopRequest_ = run ? 0 : 1;
    WriteSerial(PpiSetupJob());
    ReplyBuffer reply {};
    if (ReadSerial(reply) >= 1) {
        PpiRunStopStep();
    }
    if (run) {
        // Only a sequence that ran to its end has really started the PLC.
        host_.SetPaneText(MessagePane, step_ == 0 ? PlcLinkUpText : CommErrorText);
    }
}

void PpiLink::PpiRunStopStep()
{
    // Each answered telegram leads to the next; the chain ends at step 5 or at the first
    // telegram that gets no answer.
    for (;;) {
        switch (step_) {
        case 1:
        case 3:
            WriteSerial(PpiPoll(PpiCommandStation, PollFc));
            break;
        case 2:
            if (stopRequest_ == 1) {
                WriteSerial(PpiProgramJob(false));
            } else if (runRequest_ == 1) {
                WriteSerial(PpiProgramJob(true));
            }
            break;
        default:
            break;
        }
        ++step_;
        if (step_ <= 4) {
            ReplyBuffer reply {};
            if (ReadSerial(reply) >= 1) {
                continue;
            }
            return;
        }
        if (step_ == 5) {
            runRequest_ = 0;
            stopRequest_ = 0;
            step_ = 0;
        }
        return;
    }
}

void PpiLink::PpiEndSession()
{
    if (!line_.IsOpen()) {
        return;
    }
    const PpiBytes telegrams[] = {
        PpiSetupJob(),
        PpiPoll(PpiCommandStation, PollFc),
        PpiEndJob(),
        PpiPoll(PpiCommandStation, PollFc),
        PpiPoll(PpiCommandStation, PollFcToggled),
        PpiPoll(PpiCommandStation, PollFc),
        PpiPoll(PpiCommandStation, PollFcToggled),
        PpiPoll(PpiCommandStation, PollFc),
    };
    for (const auto& telegram : telegrams) {
        WriteSerial(telegram);
        ReplyBuffer reply {};
        ReadSerial(reply);
    }
}

} // namespace morvane::links
