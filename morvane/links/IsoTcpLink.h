#pragma once
// One PLC over ISO-on-TCP: the LOGO, the S7-1200 and the S7-1500 are one link whose model
// (IsoTcpModels.h) says where the plant's bytes and words go, how analog values are scaled,
// and how it connects and starts. A PLC that stops answering is reported lost, the outputs it
// drives go to 0, and each tick asks it again. Connects run on a thread of their own, so that
// a PLC switched off, unplugged or at a wrong address never holds the caller.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "morvane/links/BackgroundConnect.h"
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
    // One exchange of the plant image at `nowMs` (monotonic milliseconds). A PLC that does not
    // answer leaves the output bytes and words it drives at 0. Once its connection has closed,
    // a connect is made off the caller's thread, again after each pause that follows a failed
    // one, and the exchanges go on when it succeeds.
    PlcAnswer Exchange(PlantIo& io, std::int64_t nowMs);
    // Whether the PLC took every input byte the last exchange wrote.
    bool InputsTaken() const { return inputsTaken_; }
    // True when the PLC is connected and, where the model sends a start, took it.
    bool Run();
    void Stop();
    void Disconnect();
    // In place of the model's reply timeout from the next connect on (0: the model's).
    void SetReplyTimeout(int microseconds) { options_.TimeoutUs = microseconds; }
    bool IsConnected() const { return session_ && session_->IsConnected(); }

private:
    void StartConnect(int attempts);
    // Whether a connection closed in RUN is back at `nowMs`; starts the next try when it is due.
    bool Reconnected(std::int64_t nowMs);
    int ToPlc(int plantWord) const;
    int ToPlant(int plcWord) const;
    // The output bytes and words this PLC drives, at 0.
    void ZeroOutputs(PlantIo& io) const;

    IsoTcpModel model_;
    EthernetLinkOptions options_;
    // With the connect thread while one runs.
    std::unique_ptr<s7link::S7Session> session_;
    std::unique_ptr<BackgroundConnect> connect_;
    IpOctets address_ {};
    bool opening_ = false; // BeginConnect's connect has not yet been taken
    bool linked_ = false; // a connect succeeded and no disconnect followed
    std::optional<std::int64_t> lastTryEndMs_; // the tick that found the last reconnect ended
    bool inputsTaken_ = false;
};

} // namespace morvane::links
