#pragma once
// Morvane as PPI master of an S7-200 on a serial line: the per-tick exchange of the plant's
// I/O, the RUN/STOP sequence that starts and stops the PLC's program, and the closing
// sequence sent when connection mode ends.

#include <cstdint>
#include <span>
#include <string>

#include "morvane/links/LinkHost.h"
#include "morvane/links/PlantIo.h"
#include "morvane/links/SerialLine.h"

namespace morvane::links {

// The settings the link reads: the port (the device for SerialPortNumber, see
// SerialPortPath, or one configured by path), the baud flag (0: 9600, else 19200) and the
// six exchange areas ID0, ID4, AI0, QD0, QD4, AQ0 (0/1).
struct PpiSettings {
    std::string PortPath;
    int SerialBaudFlag = 0;
    int ExchangeId0 = 1;
    int ExchangeId4 = 0;
    int ExchangeAi0 = 0;
    int ExchangeQd0 = 1;
    int ExchangeQd4 = 0;
    int ExchangeAq0 = 0;
};

inline constexpr std::size_t PpiReplySize = 80;

class PpiLink {
public:
    PpiLink(LinkHost& host, SerialLine& line)
        : host_(host)
        , line_(line)
    {
    }

    // Opens and sets up the port; when it cannot, shows "Error comunicación", beeps and
    // returns the program to edit mode.
    void OpenSerialPort(const PpiSettings& settings);
    void CloseSerialPort() { line_.Close(); }
    bool IsPortOpen() const { return line_.IsOpen(); }

    // One telegram out: true when every byte went out. A line error shows "Com: <CE-n>".
    bool WriteSerial(std::span<const std::uint8_t> bytes);
    // Up to buffer.size() bytes in; the count read (0 when nothing came).
    int ReadSerial(std::span<std::uint8_t> buffer);

    // One exchange: writes the chosen input areas, reads the chosen output areas back into
    // io.OutputBytes[0..7] and io.AnalogOutputWords[0]. A lost answer reports the loss,
    // reopens the port and zeroes the chosen outputs; an answer that is not a valid reply
    // keeps them.
    void ExchangePpi(PlantIo& io, const PpiSettings& settings);

    // The RUN or STOP command on this link: setup job, then the step machine.
    void StartRunStop(bool run);
    // One step of the RUN/STOP sequence after an answered telegram; goes on while answers come.
    void PpiRunStopStep();
    // The closing sequence, eight telegrams whose answers are not looked at.
    void PpiEndSession();

    int PpiStep() const { return step_; }
    int PpiRunRequest() const { return runRequest_; }
    int PpiStopRequest() const { return stopRequest_; }
    // The edit and simulation commands set both requests (they end any sequence).
    void SetRequests(int run, int stop)
    {
        runRequest_ = run;
        stopRequest_ = stop;
    }

    int PpiLinkDownFlag() const { return linkDown_; }
    void ClearLinkDown() { linkDown_ = 0; }
    int PpiFailureLatch() const { return failureLatch_; }
    void ClearFailureLatch() { failureLatch_ = 0; }

private:
    void ReportLineErrors();

    LinkHost& host_;
    SerialLine& line_;
    int step_ = 0;
    int runRequest_ = 0;
    int stopRequest_ = 0;
    int linkDown_ = 0;
    int failureLatch_ = 0;
};

} // namespace morvane::links
