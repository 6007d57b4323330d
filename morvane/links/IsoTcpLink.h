#pragma once
// One PLC over ISO-on-TCP: the LOGO, the S7-1200 and the S7-1500 are one link whose model
// (IsoTcpModels.h) says where the plant's bytes and words go, how analog values are scaled,
// and how it connects and starts. A PLC that stops answering is reported lost, the outputs it
// drives go to 0, and each tick asks it again.

#include <cstdint>
#include <memory>
#include <span>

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
    IsoTcpLink(const IsoTcpModel& model, EthernetLinkOptions options);

    // As many attempts as the model makes; false when none reached the PLC.
    bool Connect(const IpOctets& address);
    // One exchange of the plant image. A PLC that does not answer leaves the output bytes and
    // words it drives at 0; once its connection has closed, each exchange first tries to
    // connect again.
    PlcAnswer Exchange(PlantIo& io);
    // Whether the PLC took every input byte the last exchange wrote.
    bool InputsTaken() const { return inputsTaken_; }
    // True when the PLC is connected and, where the model sends a start, took it.
    bool Run();
    void Stop();
    void Disconnect();
    bool IsConnected() const { return session_ && session_->IsConnected(); }

private:
    bool ConnectOnce();
    int ToPlc(int plantWord) const;
    int ToPlant(int plcWord) const;

    IsoTcpModel model_;
    EthernetLinkOptions options_;
    std::unique_ptr<s7link::S7Session> session_;
    IpOctets address_ {};
    bool linked_ = false; // a connect succeeded and no disconnect followed
    bool inputsTaken_ = false;
};

} // namespace morvane::links
