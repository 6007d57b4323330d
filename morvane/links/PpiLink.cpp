/*
 * Drives the S7-200 over a SerialLine. Transact writes one telegram and reads one answer, and the
 * higher steps build on it. ExchangePpi runs a tick's sequence: each write or read job, then a
 * poll that collects its answer. StartRunStop and PpiRunStopStep walk the RUN/STOP chain through
 * state_.PpiStep, and PpiEndSession sends the closing sequence. unsettled_ and invalidExchanges_
 * carry over from one call to the next, and portPath_ with baudFlag_ let a lost link reopen the
 * same port.
 */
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

bool PpiLink::OpenSerialPort(const std::string& path, int baudFlag)
{
    // Kept even when opening fails, since ExchangePpi reopens with them; a failed open closes the
    // line again.
    portPath_ = path;
    baudFlag_ = baudFlag;
    if (line_.Open(path, baudFlag != 0)) {
        return true;
    }
    line_.Close();
    return false;
}

void PpiLink::ReportLineErrors()
{
    const auto flags = line_.TakeLineErrors();
    // Only nonzero error flags raise a box, showing their number.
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
    // True only when the whole telegram went out; false without writing when the line is closed.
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
    // The count of bytes read is returned even when the transfer failed.
    return static_cast<int>(transfer.Count);
}

PpiLink::Reply PpiLink::Transact(const PpiBytes& telegram, std::span<std::uint8_t> reply, int& replyCount)
{
    // Whether the last answer was unsettled is passed on to the discard before the next telegram
    // goes out.
    line_.DiscardInput(unsettled_);
    unsettled_ = false;
    replyCount = 0;
    // A failed write on a line still open goes on to read, so a late answer can still be
    // collected.
    if (!WriteSerial(telegram) && !line_.IsOpen()) {
        return Reply::None;
    }
    if (line_.IsOpen()) {
        const auto transfer = line_.ReadAnswer(reply, IsWholePpiAnswer);
        if (!transfer.Ok) {
            ReportLineErrors();
        }
        replyCount = static_cast<int>(transfer.Count);
    }
    const auto got = reply.first(static_cast<std::size_t>(replyCount));
    if (IsPpiAnswerTo(telegram, got)) {
        return Reply::Answered;
    }
    // Anything but a matching answer marks the line unsettled for the next call; None means
    // nothing came back, Invalid means bytes came that answer nothing.
    unsettled_ = true;
    return got.empty() ? Reply::None : Reply::Invalid;
}

bool PpiLink::ExchangePpi(PlantIo& io, const scene::SettingsGlobals& settings)
{
    ReplyBuffer reply {};
    int replyCount = 0;
    bool lost = false;
    bool invalid = false;
    bool readSent = false;
    // Odd steps are jobs (IB0-IB3, IB4-IB7, AIW0, read) and even steps are the polls that collect
    // their answers. With ExchangeId0 at 0 and ExchangeId4 set, s jumps from 1 to 3, skipping job
    // and poll together.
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
        const Reply answer = Transact(telegram, reply, replyCount);
        // A run of invalid replies is tolerated until it would reach InvalidExchangesForLost: the
        // exchange ends there, its outputs kept, and the count carries over to the next tick.
        if (answer == Reply::Invalid && invalidExchanges_ + 1 < InvalidExchangesForLost) {
            ++invalidExchanges_;
            invalid = true;
            break;
        }
        if (answer != Reply::Answered) {
            if (answer == Reply::Invalid) {
                ++invalidExchanges_;
            }
            // An unanswered telegram, or an invalid one at the limit, counts as a lost link: flags
            // raised and port reopened; only when reopening fails does the window go back to edit
            // mode.
            host_.SetPaneText(MessagePane, PlcLostText);
            state_.LinkReopenFlag = 1;
            state_.LinkErrorFlag = 1;
            if (!OpenSerialPort(portPath_, baudFlag_)) {
                host_.SetPaneText(MessagePane, CommErrorText);
                host_.Beep();
                host_.ReturnToEditMode();
            }
            lost = true;
            break;
        }
        // The first answer after an error restores the established text.
        if (state_.LinkErrorFlag == 1) {
            host_.SetPaneText(MessagePane, PlcLinkUpText);
            state_.LinkErrorFlag = 0;
        }
        ++s;
    }

    if (!lost && !invalid) {
        // Only an exchange that was neither lost nor cut short by an invalid reply clears the
        // count, including one that ends early with no output area chosen.
        invalidExchanges_ = 0;
    }
    // The outputs come from the answer to the last telegram, the poll after the read job.
    std::optional<PpiReadReply> parsed;
    // The reply buffer holds the last poll's answer only when the loop ran through step 8 with the
    // read job sent.
    if (!lost && !invalid && readSent && s > 8) {
        parsed = ParsePpiReadReply(std::span(reply).first(static_cast<std::size_t>(replyCount)));
    }
    // A chosen area takes the answer's value, keeps its value when the answer was not a valid
    // reply, and becomes 0 when the answer was lost; an area not chosen is 0.
    const auto* bytes = parsed && parsed->OutputBytes ? &*parsed->OutputBytes : nullptr;
    for (int k = 0; k < 8; ++k) {
        // QB0-QB3 follow ExchangeQd0 and QB4-QB7 follow ExchangeQd4.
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
    // Jobs 1 to 4 write the input bytes and collect their answers.
    return s > 4;
}

bool PpiLink::StartRunStop(bool run)
{
    // If the setup job goes unanswered, PpiStep stays 1 with the request set and the call returns
    // false.
    state_.PpiStep = 1;
    state_.PpiRunRequest = run ? 1 : 0;
    state_.PpiStopRequest = run ? 0 : 1;
    ReplyBuffer reply {};
    int replyCount = 0;
    if (Transact(PpiSetupJob(), reply, replyCount) == Reply::Answered) {
        PpiRunStopStep();
    }
    // Only a sequence that ran to its end has really reached the PLC.
    return state_.PpiStep == 0;
}

// A fully answered chain sends a poll at step 1, the program job at 2 and a poll at 3; step 4
// sends nothing, and reaching 5 clears the requests and sets the step to 0. The step is raised
// before each send, so a telegram that goes unanswered at step 2 leaves PpiStep at 3. With neither
// request set, step 2 builds no telegram and the chain stops there.
void PpiLink::PpiRunStopStep()
{
    // Each answered telegram leads to the next; the chain ends at step 5 or at the first
    // telegram that gets no answer.
    for (;;) {
        PpiBytes telegram;
        switch (state_.PpiStep) {
        case 1:
        case 3:
            telegram = PpiPoll(PpiCommandStation, PollFc);
            break;
        case 2:
            if (state_.PpiStopRequest == 1) {
                telegram = PpiProgramJob(false);
            } else if (state_.PpiRunRequest == 1) {
                telegram = PpiProgramJob(true);
            }
            break;
        default:
            break;
        }
        ++state_.PpiStep;
        if (state_.PpiStep <= 4) {
            ReplyBuffer reply {};
            int replyCount = 0;
            if (!telegram.empty() && Transact(telegram, reply, replyCount) == Reply::Answered) {
                continue;
            }
            return;
        }
        if (state_.PpiStep == 5) {
            state_.PpiRunRequest = 0;
            state_.PpiStopRequest = 0;
            state_.PpiStep = 0;
        }
        return;
    }
}

void PpiLink::PpiEndSession()
{
    // Nothing is sent while the port is closed.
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
    // Each of the eight telegrams goes out whatever the answer before it; answers are read to
    // clear the line but never checked.
    for (const auto& telegram : telegrams) {
        line_.DiscardInput(false);
        WriteSerial(telegram);
        ReplyBuffer reply {};
        line_.ReadAnswer(reply, IsWholePpiAnswer);
    }
}

} // namespace morvane::links
