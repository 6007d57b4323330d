#pragma once
// Morvane as PPI master of an S7-200 on a serial line: the per-tick exchange of the plant's
// I/O, the RUN/STOP sequence that starts and stops the PLC's program, and the closing
// sequence sent when connection mode ends. The sequence's step and requests and the link's
// error flags are the scene's (LinkState: PpiStep, PpiRunRequest, PpiStopRequest,
// LinkErrorFlag for the Parts' PpiLinkDownFlag, LinkReopenFlag for PpiFailureLatch).

#include <cstdint>
#include <span>
#include <string>

#include "morvane/links/LinkHost.h"
#include "morvane/links/PlantIo.h"
#include "morvane/links/PpiFrame.h"
#include "morvane/links/SerialLine.h"
#include "morvane/scene/LinkState.h"
#include "morvane/scene/SettingsGlobals.h"

namespace morvane::links {

inline constexpr std::size_t PpiReplySize = 80;

class PpiLink {
public:
    PpiLink(LinkHost& host, SerialLine& line, scene::LinkState& state)
        : host_(host)
        , line_(line)
        , state_(state)
    {
    }

    // Opens and sets up the device (9600 baud for baudFlag 0, else 19200) and keeps both for
    // the exchange's reopening. False when it cannot be opened; nothing is shown.
    bool OpenSerialPort(const std::string& path, int baudFlag);
    void CloseSerialPort() { line_.Close(); }
    bool IsPortOpen() const { return line_.IsOpen(); }

    // One telegram out: true when every byte went out. A line error shows "Com: <CE-n>".
    bool WriteSerial(std::span<const std::uint8_t> bytes);
    // Up to buffer.size() bytes in; the count read (0 when nothing came).
    int ReadSerial(std::span<std::uint8_t> buffer);

    // One exchange of the areas the settings choose (ExchangeId0 ... ExchangeAq0): writes the
    // input areas, reads the output areas back into QB0-QB7 and AQW0. Only an acknowledgement
    // or a valid frame for the telegram just sent is its answer. A lost answer reports the
    // loss, reopens the port (back to edit mode when it cannot) and zeroes the chosen outputs;
    // bytes that answer nothing end the exchange with the outputs kept, and are a lost answer
    // when the exchange before had them too. A read job answered by no valid reply keeps the
    // outputs. True when the PLC answered the input writes (or none was chosen): it has taken
    // the inputs.
    bool ExchangePpi(PlantIo& io, const scene::SettingsGlobals& settings);

    // The RUN or STOP command on this link: the setup job, then the step machine. True when
    // the PLC answered every telegram, so that the sequence ran to its end.
    bool StartRunStop(bool run);
    // One step of the RUN/STOP sequence after an answered telegram; goes on while answers come.
    void PpiRunStopStep();
    // The closing sequence, eight telegrams whose answers are not looked at.
    void PpiEndSession();

    // Exchanges in a row that bytes answering nothing ended, after which they are a lost PLC.
    static constexpr int InvalidExchangesForLost = 2;

private:
    enum class Reply { Answered, Invalid, None };
    // One telegram out and its answer in. What came before it is dropped first, and after a
    // telegram that got no answer, also what comes until the line is quiet: a late answer is
    // never taken for this telegram's.
    Reply Transact(const PpiBytes& telegram, std::span<std::uint8_t> reply, int& replyCount);
    void ReportLineErrors();

    LinkHost& host_;
    SerialLine& line_;
    scene::LinkState& state_;
    std::string portPath_;
    int baudFlag_ = 0;
    bool unsettled_ = false; // a telegram went unanswered: its answer may still come
    int invalidExchanges_ = 0;
};

} // namespace morvane::links
