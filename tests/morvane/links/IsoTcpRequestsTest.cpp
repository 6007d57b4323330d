/*
 * Drives each Ethernet PLC model's link through one fixed script against a recording session, and
 * compares the session calls and link outcomes with an expected transcript. Transcript builds the
 * link on a shared S7Wire and fills the input image with known values. It then runs the script,
 * putting a "-- " line after each step into the same list the session writes to. AnswerName and
 * Outputs turn each exchange's result into text, so every call and every outcome can be compared
 * as one string per model.
 */
#include <gtest/gtest.h>

#include "RecordingS7Session.h"
#include "morvane/links/IsoTcpModels.h"

namespace morvane::links {
namespace {

using s7link::S7Status;
using testing::S7Wire;

// Gives each PlcAnswer the word the expected transcripts use; any value outside the five cases
// prints "?".
const char* AnswerName(PlcAnswer answer)
{
    switch (answer) {
    case PlcAnswer::NotLinked:
        return "not linked";
    case PlcAnswer::Answered:
        return "answered";
    case PlcAnswer::Invalid:
        return "invalid";
    case PlcAnswer::Lost:
        return "lost";
    case PlcAnswer::Pending:
        return "pending";
    }
    return "?";
}

// Before each exchange, outputs are filled with these markers, so any byte or word still holding
// them is one the link did not write.
constexpr int UntouchedByte = 0xEE;
constexpr int UntouchedWord = 0x5555;

// The output image after an exchange: QB0-QB15, then each analog output word it changed.
std::string Outputs(const PlantIo& io)
{
    std::string text = "QB";
    char part[24];
    for (int k = 0; k < PlantIo::ByteCount; ++k) {
        // Masking keeps each byte to two hex digits, whatever width OutputByte returns.
        std::snprintf(part, sizeof part, " %02X", io.OutputByte(k) & 0xFF);
        text += part;
    }
    text += " AQW";
    for (int a = 0; a < PlantIo::AnalogByteCount; a += 2) {
        // Only words the link changed are listed, so a model that writes no analog output ends the
        // line at "AQW", as in the refused and broken exchanges.
        if (io.AnalogOutput(a) != UntouchedWord) {
            std::snprintf(part, sizeof part, " %d=%d", a, io.AnalogOutput(a));
            text += part;
        }
    }
    return text;
}

// One script for every model: a connect whose first attempt is refused, and a second; a full
// exchange; RUN and STOP; an exchange whose every item is refused; a reply that times out, which
// ends the connection, and the reconnect after it; a line that closes, a reconnect refused, a
// tick that takes its failure, a reconnect after the pause, a first reply that breaks the
// framing, a RUN on the broken line; a disconnect and an exchange after it. Every call on the
// session and what the link made of it, in order.
std::string Transcript(const IsoTcpModel& model)
{
    S7Wire wire;
    EthernetLinkOptions options;
    // The link makes a new session for each connect, and every one records onto the same wire, so
    // the connects after a lost line land in the same transcript.
    options.MakeSession = [&wire] { return std::make_unique<testing::RecordingS7Session>(wire); };
    options.WaitUs = 60000000; // every exchange ends within its call, whatever the machine's load
    IsoTcpLink link(model, options);

    PlantIo io;
    for (int k = 0; k < PlantIo::ByteCount; ++k)
        io.InputByteImage.Set(k, 0x100 + 0x11 * (k + 1)); // only the low eight bits go out
    // Words are set at both 0-6 and 64-70, so each model's own analog addresses carry known
    // values. The value 0x12345 goes out as 23 45 and -2 as FF FE in the S7-1200's writes, showing
    // that only the low 16 bits are sent.
    const std::pair<int, int> analogInputs[] = { { 0, 32767 }, { 2, 16384 }, { 4, 100 }, { 6, -5 },
        { 64, 0x1234 }, { 66, 0x12345 }, { 68, -2 }, { 70, 0x00FF } };
    for (const auto& [address, value] : analogInputs)
        io.AnalogInputWords.Set(address, value);

    // Link outcomes go into wire.lines beside the session's own lines, so their order against the
    // calls is checked too.
    const auto note = [&](const std::string& line) { wire.lines.push_back("-- " + line); };
    const auto connect = [&] { note(link.Connect({ 192, 168, 0, 7 }) ? "connected" : "not connected"); };
    std::int64_t ms = 0;
    const auto exchange = [&] {
        io.OutputByteImage.Fill(UntouchedByte);
        io.AnalogOutputWords.Fill(UntouchedWord);
        const PlcAnswer answer = link.Exchange(io, ms);
        // Lets any connect the exchange began finish before the outcome is noted, so its session
        // lines always come before the note.
        link.AwaitConnect();
        note(std::string(AnswerName(answer)) + " " + Outputs(io));
        // Exchanges are 100 ms apart. The exchange after a refused reconnect is still inside the
        // retry pause, and the expected transcripts show no connect for it.
        ms += 100;
    };
    const auto run = [&] { note(link.Run() ? "run confirmed" : "run not confirmed"); };

    // Only the first connect attempt is refused. LOGO reports "not connected" and connects on the
    // second call, while the S7 transcripts show a second attempt inside the first call.
    wire.connectResults = { S7Status::ConnectFailed };
    connect();
    connect();
    exchange();
    run();
    link.Stop();
    note("stopped");
    // Forty refusals are more than one exchange's items, so every write and read is refused. The
    // expected result is "answered" with all outputs left at their markers.
    wire.answers.assign(40, S7Status::ItemRefused);
    exchange();
    // The first write succeeds and the second times out. The link closes the session, reports
    // "lost" and drives the model's outputs to 0.
    wire.answers = { S7Status::Ok, S7Status::Timeout };
    exchange();
    exchange();
    // A closed line on the first write ends the session. This exchange is preceded by the
    // reconnect that the timeout led to.
    wire.answers = { S7Status::Closed };
    exchange();
    // The reconnect this exchange starts is refused and closed again.
    wire.connectResults = { S7Status::ConnectFailed };
    exchange();
    // Still inside the retry pause, so no connect is tried and the answer stays "lost".
    exchange();
    // Moves the clock past the pause, so the next exchange tries to connect again, and this time
    // it succeeds.
    ms += IsoTcpLink::RetryPauseMs;
    exchange();
    // A broken reply closes the session but gives "invalid" with the outputs untouched, not "lost"
    // with zeros.
    wire.answers = { S7Status::BadReply };
    exchange();
    // With the line broken, RUN is not confirmed and reaches no session call.
    run();
    link.Disconnect();
    note("disconnected");
    // After Disconnect, the exchange makes no session call and gives "not linked".
    exchange();
    return wire.Transcript();
}

// Each model's requests, line by line, and what its link made of the answers.
constexpr const char* LogoRequests = R"(
timeout 5000000
connect 192.168.0.7:102 rack 1 slot 0
close
-- not connected
close
timeout 5000000
connect 192.168.0.7:102 rack 1 slot 0
-- connected
write 84 0 0: 11
write 84 0 1: 22
write 84 0 2: 33
write 84 0 10: 03 E8
write 84 0 12: 01 F4
write 84 0 14: 00 03
write 84 0 16: 00 00
read 82 0 0 3
read 84 0 1072 2
read 84 0 1074 2
read 84 0 1076 2
read 84 0 1078 2
-- answered QB 10 11 12 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=269504 2=404239 4=538975 6=673711
start
-- run confirmed
stop
-- stopped
write 84 0 0: 11
write 84 0 1: 22
write 84 0 2: 33
write 84 0 10: 03 E8
write 84 0 12: 01 F4
write 84 0 14: 00 03
write 84 0 16: 00 00
read 82 0 0 3
read 84 0 1072 2
read 84 0 1074 2
read 84 0 1076 2
read 84 0 1078 2
-- answered QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
write 84 0 0: 11
write 84 0 1: 22
close
-- lost QB 00 00 00 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
timeout 5000000
connect 192.168.0.7:102 rack 1 slot 0
-- lost QB 00 00 00 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
write 84 0 0: 11
close
-- lost QB 00 00 00 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
timeout 5000000
connect 192.168.0.7:102 rack 1 slot 0
close
-- lost QB 00 00 00 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
-- lost QB 00 00 00 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
timeout 5000000
connect 192.168.0.7:102 rack 1 slot 0
-- lost QB 00 00 00 EE EE EE EE EE EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
write 84 0 0: 11
close
-- invalid QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
-- run not confirmed
close
-- disconnected
-- not linked QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
)";

// The S7-1200 transcript shows "run confirmed" with no start line before it, where the other two
// models send start.
constexpr const char* S71200Requests = R"(
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
close
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- connected
close
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- connected
write 81 0 0: 11
write 81 0 1: 22
write 81 0 2: 33
write 81 0 3: 44
write 81 0 4: 55
write 81 0 5: 66
write 81 0 6: 77
write 81 0 7: 88
write 81 0 8: 00
write 81 0 9: 00
write 81 0 10: 00
write 81 0 11: 00
write 81 0 12: 00
write 81 0 13: 00
write 81 0 14: 00
write 81 0 15: 00
write 81 0 64: 12 34
write 81 0 66: 23 45
write 81 0 68: FF FE
write 81 0 70: 00 FF
read 82 0 0 4
read 82 0 4 4
read 82 0 80 2
read 82 0 82 2
read 82 0 84 2
read 82 0 86 2
-- answered QB 10 11 12 13 20 21 22 23 EE EE EE EE EE EE EE EE AQW 80=12337 82=16449 84=20561 86=24673
-- run confirmed
stop
-- stopped
write 81 0 0: 11
write 81 0 1: 22
write 81 0 2: 33
write 81 0 3: 44
write 81 0 4: 55
write 81 0 5: 66
write 81 0 6: 77
write 81 0 7: 88
write 81 0 8: 00
write 81 0 9: 00
write 81 0 10: 00
write 81 0 11: 00
write 81 0 12: 00
write 81 0 13: 00
write 81 0 14: 00
write 81 0 15: 00
write 81 0 64: 12 34
write 81 0 66: 23 45
write 81 0 68: FF FE
write 81 0 70: 00 FF
read 82 0 0 4
read 82 0 4 4
read 82 0 80 2
read 82 0 82 2
read 82 0 84 2
read 82 0 86 2
-- answered QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
write 81 0 0: 11
write 81 0 1: 22
close
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 80=0 82=0 84=0 86=0
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 80=0 82=0 84=0 86=0
write 81 0 0: 11
close
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 80=0 82=0 84=0 86=0
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
close
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 80=0 82=0 84=0 86=0
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 80=0 82=0 84=0 86=0
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 80=0 82=0 84=0 86=0
write 81 0 0: 11
close
-- invalid QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
-- run not confirmed
close
-- disconnected
-- not linked QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
)";

constexpr const char* S71500Requests = R"(
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
close
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- connected
close
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- connected
write 81 0 0: 11
write 81 0 1: 22
write 81 0 2: 33
write 81 0 3: 44
write 81 0 4: 55
write 81 0 5: 66
write 81 0 6: 77
write 81 0 7: 88
write 81 0 8: 00
write 81 0 9: 00
write 81 0 10: 00
write 81 0 11: 00
write 81 0 12: 00
write 81 0 13: 00
write 81 0 14: 00
write 81 0 15: 00
write 81 0 64: 7F FF
write 81 0 66: 40 00
write 81 0 68: 00 64
write 81 0 70: FF FB
read 82 0 0 8
read 82 0 4 4
read 82 0 80 2
read 82 0 82 2
read 82 0 84 2
read 82 0 86 2
-- answered QB 10 11 12 13 20 21 22 23 EE EE EE EE EE EE EE EE AQW 0=12337 2=16449 4=20561 6=24673
start
-- run confirmed
stop
-- stopped
write 81 0 0: 11
write 81 0 1: 22
write 81 0 2: 33
write 81 0 3: 44
write 81 0 4: 55
write 81 0 5: 66
write 81 0 6: 77
write 81 0 7: 88
write 81 0 8: 00
write 81 0 9: 00
write 81 0 10: 00
write 81 0 11: 00
write 81 0 12: 00
write 81 0 13: 00
write 81 0 14: 00
write 81 0 15: 00
write 81 0 64: 7F FF
write 81 0 66: 40 00
write 81 0 68: 00 64
write 81 0 70: FF FB
read 82 0 0 8
read 82 0 4 4
read 82 0 80 2
read 82 0 82 2
read 82 0 84 2
read 82 0 86 2
-- answered QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
write 81 0 0: 11
write 81 0 1: 22
close
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
write 81 0 0: 11
close
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
close
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
timeout 50000
connect 192.168.0.7:102 rack 0 slot 1
-- lost QB 00 00 00 00 00 00 00 00 EE EE EE EE EE EE EE EE AQW 0=0 2=0 4=0 6=0
write 81 0 0: 11
close
-- invalid QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
-- run not confirmed
close
-- disconnected
-- not linked QB EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE EE AQW
)";

// One script per model, so the three expected transcripts can be compared step by step.
TEST(IsoTcpRequests, EachModelSendsItsRequestsByteForByte)
{
    const struct {
        const char* name;
        const IsoTcpModel& model;
        const char* expected;
    } cases[] = {
        { "LOGO", LogoModel, LogoRequests },
        { "S7-1200", S71200Model, S71200Requests },
        { "S7-1500", S71500Model, S71500Requests },
    };
    for (const auto& c : cases) {
        // Each raw string begins with a newline after its opening delimiter, so one is put in
        // front of the transcript to match.
        EXPECT_EQ("\n" + Transcript(c.model), c.expected) << c.name;
    }
}

} // namespace
} // namespace morvane::links
