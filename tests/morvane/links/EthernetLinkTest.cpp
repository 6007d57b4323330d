#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <future>
#include <map>

#include "morvane/links/IsoTcpModels.h"

namespace morvane::links {
namespace {

using s7link::S7Status;

// A PLC memory behind a scripted session: writes land in it, reads come from it, and any
// request can be told to fail.
struct FakePlc {
    std::map<std::pair<int, int>, std::uint8_t> memory; // (area, byte) -> value
    struct Call {
        char Kind; // 'R' read, 'W' write
        int Area, Start, Length;
    };
    std::vector<Call> calls;
    std::deque<S7Status> connectResults;
    std::map<std::pair<int, int>, S7Status> failures; // (area, start) -> status
    // While valid, every request goes unanswered: it times out once this is ready or after
    // the LOGO's five seconds, as the client's reply timeout ends it.
    std::shared_future<void> silence;
    // While valid, every request waits for this before it is answered (a PLC slower than a
    // tick's wait).
    std::shared_future<void> slow;
    S7Status startResult = S7Status::Ok;
    int starts = 0, stops = 0, connects = 0, timeoutUs = 0;
    int rack = -1, slot = -1, port = -1;
    std::string address;

    std::uint8_t At(int area, int byte) { return memory[{ area, byte }]; }
    int Word(int area, int byte) { return (At(area, byte) << 8) | At(area, byte + 1); }
    void SetWord(int area, int byte, int value)
    {
        memory[{ area, byte }] = static_cast<std::uint8_t>(value >> 8);
        memory[{ area, byte + 1 }] = static_cast<std::uint8_t>(value);
    }
};

class FakeSession final : public s7link::S7Session {
public:
    explicit FakeSession(FakePlc& plc)
        : plc_(plc)
    {
    }
    void SetTimeout(int us) override { plc_.timeoutUs = us; }
    S7Status Connect(const std::string& address, int port, int rack, int slot) override
    {
        ++plc_.connects;
        plc_.address = address;
        plc_.port = port;
        plc_.rack = rack;
        plc_.slot = slot;
        S7Status result = S7Status::Ok;
        if (!plc_.connectResults.empty()) {
            result = plc_.connectResults.front();
            plc_.connectResults.pop_front();
        }
        connected_ = result == S7Status::Ok;
        return result;
    }
    void Close() override { connected_ = false; }
    bool IsConnected() const override { return connected_; }
    S7Status ReadBytes(std::uint8_t area, int, int start, int length) override
    {
        plc_.calls.push_back({ 'R', area, start, length });
        if (plc_.silence.valid()) {
            return Silent();
        }
        if (plc_.slow.valid()) {
            plc_.slow.wait();
        }
        if (const auto f = plc_.failures.find({ area, start }); f != plc_.failures.end()) {
            return Fail(f->second);
        }
        last_.clear();
        for (int i = 0; i < length; ++i) {
            last_.push_back(plc_.At(area, start + i));
        }
        cursor_ = 0;
        return S7Status::Ok;
    }
    int GetU8() override { return cursor_ < last_.size() ? last_[cursor_++] : 0; }
    int GetU16() override
    {
        const int high = GetU8();
        return (high << 8) | GetU8();
    }
    S7Status WriteBytes(std::uint8_t area, int, int start, std::span<const std::uint8_t> bytes) override
    {
        plc_.calls.push_back({ 'W', area, start, static_cast<int>(bytes.size()) });
        if (plc_.silence.valid()) {
            return Silent();
        }
        if (plc_.slow.valid()) {
            plc_.slow.wait();
        }
        if (const auto f = plc_.failures.find({ area, start }); f != plc_.failures.end()) {
            return Fail(f->second);
        }
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            plc_.memory[{ area, start + static_cast<int>(i) }] = bytes[i];
        }
        return S7Status::Ok;
    }
    S7Status Start() override
    {
        ++plc_.starts;
        if (plc_.silence.valid()) {
            return Silent();
        }
        return plc_.startResult;
    }
    S7Status Stop() override
    {
        ++plc_.stops;
        return S7Status::Ok;
    }

private:
    S7Status Silent()
    {
        plc_.silence.wait_for(std::chrono::seconds(5));
        return S7Status::Timeout;
    }
    // As the real client: a closed or broken connection is closed.
    S7Status Fail(S7Status status)
    {
        if (status == S7Status::Closed || status == S7Status::BadReply) {
            connected_ = false;
        }
        return status;
    }

    FakePlc& plc_;
    bool connected_ = false;
    std::vector<std::uint8_t> last_;
    std::size_t cursor_ = 0;
};

constexpr int Inputs = s7link::AreaInputs;
constexpr int Outputs = s7link::AreaOutputs;
constexpr int Vm = s7link::AreaDataBlocks;

class EthernetLinkTest : public ::testing::Test {
protected:
    EthernetLinkOptions Options()
    {
        EthernetLinkOptions options;
        options.MakeSession = [this] { return std::make_unique<FakeSession>(plc); };
        options.WaitUs = 60000000; // every exchange ends within its call, whatever the machine's load
        return options;
    }

    FakePlc plc;
    PlantIo io;
};

TEST_F(EthernetLinkTest, LogoScalesAnalogInputsToItsRangeAndBack)
{
    IsoTcpLink logo(LogoModel, Options());
    ASSERT_TRUE(logo.Connect({ 192, 168, 0, 3 }));
    EXPECT_EQ(plc.address, "192.168.0.3");
    EXPECT_EQ(plc.port, 102);
    EXPECT_EQ(plc.rack, 1);
    EXPECT_EQ(plc.slot, 0);
    EXPECT_EQ(plc.timeoutUs, 5000000);

    io.InputByteImage.Set(0, 0x1A5); // low eight bits go out
    io.InputByteImage.Set(2, 7);
    io.AnalogInputWords.Set(0, 32767);
    io.AnalogInputWords.Set(2, 16384);
    io.AnalogInputWords.Set(4, 32);
    io.AnalogInputWords.Set(6, -100); // -3.05 before the clamp
    plc.memory[{ Outputs, 0 }] = 0x81;
    plc.memory[{ Outputs, 2 }] = 0x42;
    plc.SetWord(Vm, 1072, 500);
    plc.SetWord(Vm, 1078, 1000);
    logo.Exchange(io, 0);

    EXPECT_EQ(plc.At(Vm, 0), 0xA5);
    EXPECT_EQ(plc.At(Vm, 2), 7);
    EXPECT_EQ(plc.Word(Vm, 10), 1000); // 03 E8
    EXPECT_EQ(plc.Word(Vm, 12), 500); // 01 F4
    EXPECT_EQ(plc.Word(Vm, 14), 0);
    EXPECT_EQ(plc.Word(Vm, 16), 0);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0x81);
    EXPECT_EQ(io.OutputByteImage.Get(2), 0x42);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 16383);
    EXPECT_EQ(io.AnalogOutputWords.Get(6), 32766);
    // 3 + 4 writes, 1 + 4 reads.
    EXPECT_EQ(plc.calls.size(), 12u);
}

TEST_F(EthernetLinkTest, FailedLogoReadsKeepTheirOutputs)
{
    IsoTcpLink logo(LogoModel, Options());
    logo.Connect({ 10, 0, 0, 1 });
    for (int k = 0; k < 8; ++k)
        io.OutputByteImage.Set(k, k + 1);
    io.AnalogOutputWords.Set(2, 99);
    plc.failures[{ Outputs, 0 }] = S7Status::ItemRefused;
    plc.failures[{ Vm, 1074 }] = S7Status::PlcError;
    plc.SetWord(Vm, 1072, 100);
    logo.Exchange(io, 0);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(io.OutputByteImage.Get(k), k < 8 ? k + 1 : 0) << k;
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 3276); // the PLC answered the others
    EXPECT_EQ(io.AnalogOutputWords.Get(2), 99);
}

TEST_F(EthernetLinkTest, S71200SendsItsInputsAndNothingForBytesTheScenesLack)
{
    IsoTcpLink link(S71200Model, Options());
    link.Connect({ 127, 0, 0, 1 });
    EXPECT_EQ(plc.rack, 0);
    EXPECT_EQ(plc.slot, 1);
    EXPECT_EQ(plc.timeoutUs, 50000);
    for (int k = 0; k < 16; ++k) {
        io.InputByteImage.Set(k, k + 1); // 8..15 are not the plant's
        plc.memory[{ Outputs, k }] = static_cast<std::uint8_t>(0x30 + k);
    }
    io.AnalogInputWords.Set(64, 0x1234);
    io.AnalogInputWords.Set(70, 0x12345); // low 16 bits
    io.AnalogInputWords.Set(0, 0x7777);
    plc.SetWord(Outputs, 80, 0xBEEF);
    plc.SetWord(Outputs, 86, 42);
    link.Exchange(io, 0);

    EXPECT_EQ(plc.At(Inputs, 0), 1);
    EXPECT_EQ(plc.At(Inputs, 7), 8);
    for (int k = 8; k < 16; ++k) {
        EXPECT_EQ(plc.At(Inputs, k), 0) << k;
    }
    EXPECT_EQ(plc.At(Inputs, 64), 0x12);
    EXPECT_EQ(plc.At(Inputs, 65), 0x34);
    EXPECT_EQ(plc.Word(Inputs, 70), 0x2345);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0x30);
    EXPECT_EQ(io.OutputByteImage.Get(7), 0x37);
    EXPECT_EQ(io.AnalogOutputWords.Get(80), 0xBEEF);
    EXPECT_EQ(io.AnalogOutputWords.Get(86), 42);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 0);
    EXPECT_EQ(plc.calls.size(), 26u);
    EXPECT_EQ(plc.calls[20].Length, 4); // first output read
}

TEST_F(EthernetLinkTest, S71500MapsThePlantsFirstWordsAndAsksEightOutputBytes)
{
    IsoTcpLink link(S71500Model, Options());
    link.Connect({ 127, 0, 0, 1 });
    io.AnalogInputWords.Set(0, 0x0102);
    io.AnalogInputWords.Set(64, 0x0909);
    plc.SetWord(Outputs, 80, 777);
    plc.memory[{ Outputs, 3 }] = 9;
    plc.memory[{ Outputs, 4 }] = 10;
    link.Exchange(io, 0);
    EXPECT_EQ(plc.Word(Inputs, 64), 0x0102);
    EXPECT_EQ(io.AnalogOutputWords.Get(0), 777);
    EXPECT_EQ(io.AnalogOutputWords.Get(80), 0);
    EXPECT_EQ(io.OutputByteImage.Get(3), 9);
    EXPECT_EQ(io.OutputByteImage.Get(4), 10);
    EXPECT_EQ(plc.calls[20].Kind, 'R');
    EXPECT_EQ(plc.calls[20].Length, 8);
}

TEST_F(EthernetLinkTest, S71500TakesOnlyQB0ToQB3FromItsEightByteRead)
{
    // The second read refused, QB4-QB7 keep their values though the first read brought
    // output bytes 4-7 too.
    IsoTcpLink link(S71500Model, Options());
    link.Connect({ 127, 0, 0, 1 });
    for (int k = 0; k < 8; ++k) {
        plc.memory[{ Outputs, k }] = static_cast<std::uint8_t>(0x30 + k);
        io.OutputByteImage.Set(k, 0x55);
    }
    plc.failures[{ Outputs, 4 }] = S7Status::ItemRefused;
    EXPECT_EQ(link.Exchange(io, 0), PlcAnswer::Answered);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(io.OutputByteImage.Get(k), k < 4 ? 0x30 + k : 0x55) << k;
}

TEST_F(EthernetLinkTest, ALineFailureEndsTheTicksExchange)
{
    // The fourth request fails. A dead line ends the exchange: no answer at all is a lost PLC
    // (its outputs go to 0), an answer that breaks the framing keeps them. A refusal is the
    // PLC's answer, not a dead line: the exchange goes on.
    const struct {
        S7Status failure;
        std::size_t calls;
        PlcAnswer answer;
        int qb0;
    } cases[] = {
        { S7Status::Timeout, 4, PlcAnswer::Lost, 0 },
        { S7Status::Closed, 4, PlcAnswer::Lost, 0 },
        { S7Status::NotConnected, 4, PlcAnswer::Lost, 0 },
        { S7Status::BadReply, 4, PlcAnswer::Invalid, 5 },
        { S7Status::ItemRefused, 26, PlcAnswer::Answered, 9 },
        { S7Status::PlcError, 26, PlcAnswer::Answered, 9 },
    };
    IsoTcpLink link(S71200Model, Options());
    plc.memory[{ Outputs, 0 }] = 9;
    for (const auto& c : cases) {
        ASSERT_TRUE(link.Connect({ 127, 0, 0, 1 }));
        plc.calls.clear();
        plc.failures = { { { Inputs, 3 }, c.failure } };
        io.OutputByteImage.Set(0, 5);
        EXPECT_EQ(link.Exchange(io, 0), c.answer) << static_cast<int>(c.failure);
        EXPECT_EQ(plc.calls.size(), c.calls) << static_cast<int>(c.failure);
        EXPECT_EQ(io.OutputByteImage.Get(0), c.qb0) << static_cast<int>(c.failure);
    }
}

TEST_F(EthernetLinkTest, ALostPlcIsAskedAgainAndItsClosedConnectionOpenedAgain)
{
    // A LOGO whose reply times out leaves the outputs it drives at 0 and nothing else, and its
    // connection ends: the next tick connects again rather than wait as long again.
    IsoTcpLink logo(LogoModel, Options());
    logo.Connect({ 10, 0, 0, 1 });
    for (int k = 0; k < 8; ++k)
        io.OutputByteImage.Set(k, 7);
    io.AnalogOutputWords.Set(6, 99);
    io.AnalogOutputWords.Set(8, 99);
    plc.failures[{ Vm, 0 }] = S7Status::Timeout;
    EXPECT_EQ(logo.Exchange(io, 0), PlcAnswer::Lost);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(io.OutputByteImage.Get(k), k < 3 ? 0 : 7) << k;
    EXPECT_EQ(io.AnalogOutputWords.Get(6), 0);
    EXPECT_EQ(io.AnalogOutputWords.Get(8), 99);
    EXPECT_FALSE(logo.IsConnected());

    plc.failures.clear();
    plc.calls.clear();
    plc.memory[{ Outputs, 0 }] = 0x81;
    EXPECT_EQ(logo.Exchange(io, 100), PlcAnswer::Lost);
    logo.AwaitConnect();
    EXPECT_TRUE(plc.calls.empty()) << "asked again on the connection that timed out";
    EXPECT_EQ(logo.Exchange(io, 200), PlcAnswer::Answered);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0x81);
    EXPECT_EQ(plc.connects, 2);

    // Once the connection has closed, a tick begins a connect and goes on; the exchanges
    // resume on the tick after a connect that succeeded, and a failed one is tried again only
    // after the pause.
    IsoTcpLink s71500(S71500Model, Options());
    s71500.Connect({ 10, 0, 0, 2 });
    plc.failures[{ Inputs, 0 }] = S7Status::Closed;
    EXPECT_EQ(s71500.Exchange(io, 0), PlcAnswer::Lost);
    EXPECT_FALSE(s71500.IsConnected());
    plc.failures.clear();
    plc.calls.clear();
    plc.connectResults = { S7Status::ConnectFailed };
    const int connects = plc.connects;
    const std::int64_t pause = IsoTcpLink::RetryPauseMs;
    const struct {
        std::int64_t ms;
        PlcAnswer answer;
        int tries;
    } ticks[] = {
        { 100, PlcAnswer::Lost, 1 }, // one that fails
        { 200, PlcAnswer::Lost, 1 },
        { 200 + pause - 1, PlcAnswer::Lost, 1 },
        { 200 + pause, PlcAnswer::Lost, 2 }, // one that succeeds
        { 300 + pause, PlcAnswer::Answered, 2 },
    };
    for (const auto& t : ticks) {
        io.OutputByteImage.Set(0, 5);
        EXPECT_EQ(s71500.Exchange(io, t.ms), t.answer) << t.ms;
        s71500.AwaitConnect();
        EXPECT_EQ(plc.connects - connects, t.tries) << t.ms;
        EXPECT_EQ(io.OutputByteImage.Get(0), t.answer == PlcAnswer::Lost ? 0 : 0x81) << t.ms;
        EXPECT_EQ(plc.calls.empty(), t.answer == PlcAnswer::Lost) << t.ms;
    }
    EXPECT_EQ(plc.address, "10.0.0.2");

    // A link whose connect failed, or that was disconnected, exchanges nothing.
    s71500.Disconnect();
    plc.calls.clear();
    EXPECT_EQ(s71500.Exchange(io, 400 + pause), PlcAnswer::NotLinked);
    s71500.AwaitConnect();
    EXPECT_TRUE(plc.calls.empty());
    EXPECT_EQ(plc.connects - connects, 2);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0x81);
}

TEST_F(EthernetLinkTest, ASilentLogoHoldsNoTickAndItsTimeoutEndsTheConnection)
{
    // The LOGO stops answering on its open connection. The tick that asks leaves the exchange
    // beside it and the next asks nothing: neither waits for the reply. Once the reply time is
    // over the LOGO is lost and connected again, not asked again on the same connection.
    using Clock = std::chrono::steady_clock;
    const auto oneTick = std::chrono::milliseconds(125);
    EthernetLinkOptions options = Options();
    options.WaitUs = EthernetLinkOptions {}.WaitUs;
    IsoTcpLink logo(LogoModel, options);
    ASSERT_TRUE(logo.Connect({ 10, 0, 0, 1 }));
    io.OutputByteImage.Set(0, 7);
    std::promise<void> replyTime;
    plc.silence = replyTime.get_future().share();
    for (const std::int64_t ms : { 0, 100 }) {
        const auto start = Clock::now();
        EXPECT_EQ(logo.Exchange(io, ms), PlcAnswer::Pending) << ms;
        EXPECT_LT(Clock::now() - start, oneTick) << ms;
        EXPECT_EQ(io.OutputByteImage.Get(0), 7) << ms;
    }
    replyTime.set_value();
    logo.AwaitExchange();
    plc.silence = {};
    EXPECT_EQ(plc.calls.size(), 1u);
    EXPECT_EQ(logo.Exchange(io, 200), PlcAnswer::Lost);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0);
    EXPECT_FALSE(logo.IsConnected());
    logo.AwaitConnect();
    EXPECT_EQ(plc.connects, 2);
    EXPECT_EQ(plc.calls.size(), 1u);

    // Back: its first exchange, once it has ended.
    plc.memory[{ Outputs, 0 }] = 0x42;
    PlcAnswer answer = logo.Exchange(io, 300);
    if (answer == PlcAnswer::Pending) {
        logo.AwaitExchange();
        answer = logo.Exchange(io, 400);
    }
    EXPECT_EQ(answer, PlcAnswer::Answered);
    EXPECT_EQ(io.OutputByteImage.Get(0), 0x42);
    logo.Disconnect();
}

TEST_F(EthernetLinkTest, AnExchangeLongerThanATicksWaitIsTakenOnALaterTick)
{
    // A LOGO slower than a tick's wait: the tick goes on, and a later one takes its outputs. Its
    // inputs count as taken on that tick only when they are still what the tick sends, so a
    // press made meanwhile is not taken for answered.
    EthernetLinkOptions options = Options();
    options.WaitUs = EthernetLinkOptions {}.WaitUs;
    IsoTcpLink logo(LogoModel, options);
    ASSERT_TRUE(logo.Connect({ 10, 0, 0, 1 }));
    plc.memory[{ Outputs, 0 }] = 0x33;
    const struct {
        const char* when;
        int ib0Now; // what the later tick sends
        bool taken;
    } cases[] = {
        { "the same inputs", 0, true },
        { "a press since", 1, false },
    };
    for (const auto& c : cases) {
        io.OutputByteImage.Set(0, 0);
        io.InputByteImage.Set(0, 0);
        std::promise<void> first;
        plc.slow = first.get_future().share();
        EXPECT_EQ(logo.Exchange(io, 0), PlcAnswer::Pending) << c.when;
        EXPECT_FALSE(logo.InputsTaken()) << c.when;
        first.set_value();
        logo.AwaitExchange();
        std::promise<void> second; // the next exchange stays under way
        plc.slow = second.get_future().share();
        io.InputByteImage.Set(0, c.ib0Now);
        EXPECT_EQ(logo.Exchange(io, 100), PlcAnswer::Answered) << c.when;
        EXPECT_EQ(io.OutputByteImage.Get(0), 0x33) << c.when;
        EXPECT_EQ(logo.InputsTaken(), c.taken) << c.when;
        second.set_value();
        logo.AwaitExchange();
        plc.slow = {};
        logo.Disconnect();
        ASSERT_TRUE(logo.Connect({ 10, 0, 0, 1 }));
    }
}

TEST_F(EthernetLinkTest, ConnectsTryAsOftenAsTheirModelSays)
{
    const struct {
        const char* name;
        std::deque<S7Status> results;
        int expectedConnects;
        bool connected;
    } cases[] = {
        { "second attempt", { S7Status::ConnectFailed, S7Status::Ok }, 2, true },
        { "never", { S7Status::ConnectFailed, S7Status::ConnectFailed }, 2, false },
    };
    for (const auto& c : cases) {
        FakePlc fresh;
        fresh.connectResults = c.results;
        EthernetLinkOptions options;
        options.MakeSession = [&fresh] { return std::make_unique<FakeSession>(fresh); };
        options.WaitUs = 60000000;
        IsoTcpLink link(S71200Model, options);
        EXPECT_EQ(link.Connect({ 1, 2, 3, 4 }), c.connected) << c.name;
        EXPECT_EQ(fresh.connects, c.expectedConnects) << c.name;
        EXPECT_EQ(link.IsConnected(), c.connected) << c.name;
    }

    plc.connectResults = { S7Status::ConnectFailed, S7Status::ConnectFailed };
    IsoTcpLink logo(LogoModel, Options());
    EXPECT_FALSE(logo.Connect({ 1, 2, 3, 4 }));
    EXPECT_EQ(plc.connects, 1);

    plc.connectResults = { S7Status::ConnectFailed, S7Status::ConnectFailed };
    IsoTcpLink s71500(S71500Model, Options());
    EXPECT_FALSE(s71500.Connect({ 1, 2, 3, 4 }));
    EXPECT_EQ(plc.connects, 3);
}

TEST_F(EthernetLinkTest, RunIsConfirmedOnlyWhenThePlcAnswered)
{
    IsoTcpLink logo(LogoModel, Options());
    logo.Connect({ 1, 2, 3, 4 });
    EXPECT_TRUE(logo.Run());
    EXPECT_EQ(plc.starts, 1);

    // A refusal is still an answer.
    plc.startResult = S7Status::PlcError;
    EXPECT_TRUE(logo.Run());
    logo.Stop();
    EXPECT_EQ(plc.stops, 1);

    // A dead line is not: the connection ends, and the start goes first on the exchange that
    // reaches the LOGO again; once, until the next RUN.
    plc.startResult = S7Status::Timeout;
    EXPECT_FALSE(logo.Run());
    EXPECT_EQ(plc.starts, 3);
    EXPECT_FALSE(logo.IsConnected());
    plc.startResult = S7Status::Ok;
    EXPECT_EQ(logo.Exchange(io, 0), PlcAnswer::Lost);
    logo.AwaitConnect();
    plc.calls.clear();
    EXPECT_EQ(logo.Exchange(io, 100), PlcAnswer::Answered);
    EXPECT_EQ(plc.starts, 4);
    EXPECT_EQ(plc.calls.front().Kind, 'W');
    EXPECT_EQ(logo.Exchange(io, 200), PlcAnswer::Answered);
    EXPECT_EQ(plc.starts, 4);

    // A STOP given meanwhile takes the start back.
    plc.startResult = S7Status::Closed;
    EXPECT_FALSE(logo.Run());
    logo.Stop();
    EXPECT_EQ(logo.Exchange(io, 300), PlcAnswer::Lost);
    logo.AwaitConnect();
    plc.startResult = S7Status::Ok;
    EXPECT_EQ(logo.Exchange(io, 400), PlcAnswer::Answered);
    EXPECT_EQ(plc.starts, 5);

    IsoTcpLink s71200(S71200Model, Options());
    s71200.Connect({ 1, 2, 3, 4 });
    EXPECT_TRUE(s71200.Run());
    EXPECT_EQ(plc.starts, 5); // no start for the S7-1200
    s71200.Disconnect();
    EXPECT_FALSE(s71200.Run());
}

} // namespace
} // namespace morvane::links
