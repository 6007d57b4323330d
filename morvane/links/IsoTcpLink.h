#pragma once
// One PLC over ISO-on-TCP: the LOGO, the S7-1200 and the S7-1500 are one link whose model
// (IsoTcpModels.h) says where the plant's bytes and words go, how analog values are scaled,
// and how it connects and starts. A PLC that stops answering is reported lost, the outputs it
// drives go to 0, and its connection is made again. Connects, exchanges, starts and stops run
// on a thread of their own, which the caller waits on only briefly, so that a PLC switched off,
// unplugged, at a wrong address or silent on an open connection never holds the caller.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "morvane/links/BackgroundSession.h"
#include "morvane/links/EthernetLinkOptions.h"
#include "morvane/links/PlantIo.h"
#include "morvane/links/PlcAnswer.h"

namespace morvane::links {

// How the PLC is reached, and whether RUN sends it a start.
struct IsoTcpPlc {
    int Rack;
    int Slot;
    int TimeoutUs; // what a reply may take, unless the options say otherwise
    int ConnectAttempts;
    bool StartsOnRun;
};

// Count input bytes from byte 0 of Area, one write each; the plant's bytes past its eight go as 0.
struct InputByteWrites {
    std::uint8_t Area;
    int Count;
};

// Four analog words: plant word PlantBase + 2i is the PLC's word Start + 2i of Area.
struct AnalogWordsAt {
    std::uint8_t Area;
    int Start;
    int PlantBase;
};

// Factor 0: words pass raw (their low 16 bits). Otherwise a plant word times Factor, truncated
// and cut to 0..Top, is the PLC's value, and a PLC value divided by Factor, truncated, is the
// plant's word.
struct AnalogScaling {
    double Factor = 0;
    int Top = 0;
};

// Length bytes asked from output byte Start; the first Used of them land in QB(Start)...
struct OutputByteRead {
    int Start;
    int Length;
    int Used;
};

struct IsoTcpModel {
    IsoTcpPlc Plc;
    InputByteWrites InputBytes;
    AnalogWordsAt InputWords;
    AnalogScaling Scaling {}; // words pass raw unless a model scales them
    std::span<const OutputByteRead> OutputByteReads;
    AnalogWordsAt OutputWords;
};

class IsoTcpLink {
public:
    // From the tick that finds a reconnect ended to the next try, while the PLC is away.
    static constexpr std::int64_t RetryPauseMs = 2000;

    IsoTcpLink(const IsoTcpModel& model, EthernetLinkOptions options);

    // Begins connecting, with as many attempts as the model makes, and returns at once.
    void BeginConnect(const IpOctets& address);
    // Whether the connect begun is still under way.
    bool Connecting() const { return opening_; }
    // Once the connect begun has ended, its outcome, given once: true when an attempt reached
    // the PLC, which the link then exchanges with.
    std::optional<bool> TakeConnectEnd();
    // Waits until no connect of this link is under way (a tool's or test's wait; the window
    // never waits on a PLC).
    void AwaitConnect() const;
    // BeginConnect, AwaitConnect and the outcome.
    bool Connect(const IpOctets& address);
    // One exchange of the plant image at `nowMs` (monotonic milliseconds). It runs beside the
    // caller, which waits for it the options' WaitUs at most: one that takes longer gives
    // Pending, and a later call takes its outputs once it has ended and begins the next. A PLC
    // that does not answer leaves the output bytes and words it drives at 0, and its connection
    // ends. Once its connection has closed, a connect is made off the caller's thread, again
    // after each pause that follows a failed one, and the exchanges go on when it succeeds.
    PlcAnswer Exchange(PlantIo& io, std::int64_t nowMs);
    // Whether the PLC took every input byte it was sent as this call's exchange sends them.
    bool InputsTaken() const { return inputsTaken_; }
    // Waits until no exchange of this link is under way (a tool's or test's wait).
    void AwaitExchange() const;
    // True when the PLC is connected and, where the model sends a start, took it. A start not
    // taken (the PLC away or not answering in time) goes with the next exchange that reaches
    // it, until Stop.
    bool Run();
    // The stop goes to a PLC that is connected; one still silent on an earlier exchange gets
    // none, and its connection ends.
    void Stop();
    void Disconnect();
    // In place of the model's reply timeout from the next connect on (0: the model's).
    void SetReplyTimeout(int microseconds) { options_.TimeoutUs = microseconds; }
    // How long an exchange, a start or a stop is waited for before it goes on beside the caller.
    void SetWait(int microseconds) { options_.WaitUs = microseconds; }
    bool IsConnected() const { return talking_ || (session_ && session_->IsConnected()); }

private:
    // What one exchange beside the caller carries: a start or stop first, then the plant's
    // inputs as they were when it began; and what it brought back.
    struct Talk {
        enum class Order { None, Start, Stop };
        Order Command = Order::None;
        bool Exchange = false;
        std::array<int, 16> InputBytes {};
        std::array<int, 4> InputWords {}; // scaled for the PLC
        std::array<int, PlantIo::PackedByteCount> Sent {}; // the packed bytes, as the caller held them
        s7link::S7Status LineFailure = s7link::S7Status::Ok; // the first failure of the line
        bool InputsTaken = false;
        std::vector<std::optional<std::vector<int>>> OutputBytes; // by read, when it answered
        std::array<std::optional<int>, 4> OutputWords {};
    };
    static void RunTalk(s7link::S7Session& plc, const IsoTcpModel& m, Talk& talk);

    void StartConnect(int attempts);
    // Whether a connection closed in RUN is back at `nowMs`; starts the next try when it is due.
    bool Reconnected(std::int64_t nowMs);
    // Hands the session to a talk: the order, and the exchange of `io`'s inputs when given.
    void BeginTalk(const PlantIo* io, Talk::Order order);
    // Takes back the session of the ended talk; its outputs into `io` when given. A line that
    // failed ends the connection.
    PlcAnswer EndTalk(PlantIo* io);
    // Waits the options' WaitUs at most for the talk under way; whether it ended.
    bool TalkEnded() const { return talking_->WaitFor(options_.WaitUs); }
    int ToPlc(int plantWord) const;
    int ToPlant(int plcWord) const;
    // The output bytes and words this PLC drives, at 0.
    void ZeroOutputs(PlantIo& io) const;

    IsoTcpModel model_;
    EthernetLinkOptions options_;
    // With the connect's or the talk's thread while one runs.
    std::unique_ptr<s7link::S7Session> session_;
    std::unique_ptr<BackgroundSession> connect_;
    std::unique_ptr<BackgroundSession> talking_;
    std::shared_ptr<Talk> talk_;
    IpOctets address_ {};
    bool opening_ = false; // BeginConnect's connect has not yet been taken
    bool linked_ = false; // a connect succeeded and no disconnect followed
    bool startOwed_ = false; // RUN was given and the PLC has not yet taken its start
    std::optional<std::int64_t> lastTryEndMs_; // the tick that found the last reconnect ended
    bool inputsTaken_ = false;
    // The packed bytes of the last ended exchange, when the PLC took them.
    std::optional<std::array<int, PlantIo::PackedByteCount>> taken_;
};

} // namespace morvane::links
