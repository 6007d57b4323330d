// Two programs exchanging their I/O texts on the X11 clipboard, as Quarel and Morvane do.
//
//   clipboard-exchange pair --period-a US --period-b US --seconds S [--phase-b US] [--logs DIR]
//       starts its own Xvfb and two peers on it, and prints what each peer saw and how long
//       each clipboard operation blocked (max, p99, median; "begin" is the question whether
//       the tick may exchange), as key=value lines (a.* and b.*). With --logs the peers' tick
//       logs are kept in DIR/a.log and DIR/b.log.
//   clipboard-exchange peer --role quarel|morvane --period US --seconds S [--phase US] [--epoch NS]
//       one peer: on every tick of its grid, when the clipboard lets it exchange (as the
//       programs ask it), it reads the other's text, then writes its own with the tick's
//       sequence number in it; at the end it prints its log.
//   clipboard-exchange clicks --clicks N --lengths MS,MS,... --period-quarel US --period-morvane US
//       starts its own Xvfb and two peers on it: Morvane's side of the exchange (the links'
//       ExchangeStep over the plant's I/O), which clicks I0.0 N times halfway between two of
//       its ticks, every tenth tick, each click as long as the next of the lengths; and a
//       reader that answers as Quarel does (its text carries the inputs it read back) and
//       counts the presses and releases of I0.0 it saw. Prints morvane.clicks,
//       quarel.presses_seen and quarel.releases_seen. Morvane's side ends once every click
//       has been taken (or 400 ticks after the last) and the reader has answered its last text.
//   clipboard-exchange clicker ... / echo ...   the two peers of "clicks"
//
// Ticks fall on a grid of the monotonic clock, shared by both processes, starting at the
// epoch plus the phase. A peer started without --epoch prints "ready" once it can exchange and
// reads the epoch from its standard input: the tool sends it when both peers are ready, so that
// the time a loaded machine takes to start them is not counted as time they exchanged. The
// Quarel peer puts its sequence number in AQW0, the Morvane peer in AIW0, so each finds the
// other's number in the field it reads and 0 in its own text.

#include "exchange/IoExchangeText.h"
#include "morvane/links/ExchangeText.h"
#include "morvane/scene/PlantIo.h"
#include "platform/clipboard/Clipboard.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

std::map<std::string, std::string> Options(int argc, char** argv, int first)
{
    std::map<std::string, std::string> options;
    for (int i = first; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) == 0)
            options[argv[i] + 2] = argv[i + 1];
    }
    return options;
}

std::int64_t Number(
    const std::map<std::string, std::string>& options, const std::string& key, std::int64_t fallback)
{
    const auto found = options.find(key);
    return found == options.end() ? fallback : std::stoll(found->second);
}

struct Tick {
    std::int64_t TimeNs = 0;
    bool Deferred = false; // the clipboard left this tick's exchange for a later one
    std::int64_t BeginNs = 0;
    int Written = 0; // sequence number of the text written on this tick, 0 if the write failed
    int PeerRead = 0; // sequence number found in the peer's text, 0 when none was there
    std::int64_t ReadNs = 0;
    std::int64_t WriteNs = 0;
};

std::int64_t Percentile(std::vector<std::int64_t> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(fraction * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

// --- one peer ---------------------------------------------------------------------------------

// The epoch: --epoch, or the one the tool sends once both peers have said they are ready.
std::int64_t Epoch(const std::map<std::string, std::string>& options)
{
    if (options.count("epoch") != 0)
        return Number(options, "epoch", NowNs());
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    if (!std::getline(std::cin, line) || line.empty())
        return NowNs();
    return std::stoll(line);
}

int RunPeer(int argc, char** argv)
{
    const auto options = Options(argc, argv, 2);
    const bool quarel = options.count("role") != 0 && options.at("role") == "quarel";
    const std::int64_t periodNs = Number(options, "period", 15625) * 1000;

    QGuiApplication app(argc, argv);
    auto clipboard = platform::CreateClipboard(
        quarel ? platform::CodePage::Windows1252 : platform::CodePage::Windows1250);
    const std::int64_t originNs = Epoch(options) + Number(options, "phase", 0) * 1000;
    const std::int64_t endNs = originNs + Number(options, "seconds", 20) * 1000000000;
    std::vector<Tick> ticks;
    int sequence = 0;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);

    // The next grid point after the previous tick's due time and not before now.
    std::int64_t dueNs = originNs;
    const auto arm = [&] {
        const std::int64_t now = NowNs();
        const std::int64_t waitMs = dueNs > now ? (dueNs - now + 999999) / 1000000 : 0;
        timer.start(static_cast<int>(waitMs));
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const std::int64_t now = NowNs();
        if (now < dueNs) { // woke before the grid point: millisecond timers round
            arm();
            return;
        }
        if (now >= endNs) {
            app.quit();
            return;
        }
        Tick tick;
        tick.TimeNs = now;
        tick.Deferred = !clipboard->BeginExchange();
        const std::int64_t begun = NowNs();
        tick.BeginNs = begun - now;
        if (tick.Deferred) {
            ticks.push_back(tick);
            dueNs += ((now - dueNs) / periodNs + 1) * periodNs;
            arm();
            return;
        }
        const std::optional<std::string> peerText = clipboard->ReadText();
        const std::int64_t afterRead = NowNs();
        if (peerText) {
            if (quarel) {
                if (const auto fields = exchange::ReadMorvaneText(*peerText))
                    tick.PeerRead = fields->AnalogInputs[0];
            } else if (const auto fields = exchange::ReadQuarelText(*peerText)) {
                tick.PeerRead = fields->AnalogOutputs[0];
            }
        }
        exchange::IoImage image;
        ++sequence;
        if (quarel)
            image.AnalogOutputs[0] = sequence;
        else
            image.AnalogInputs[0] = sequence;
        const std::string text
            = quarel ? exchange::WriteQuarelText(image) : exchange::WriteMorvaneText(image, true);
        const bool written = clipboard->WriteText(text);
        const std::int64_t afterWrite = NowNs();
        tick.Written = written ? sequence : 0;
        tick.ReadNs = afterRead - begun;
        tick.WriteNs = afterWrite - afterRead;
        ticks.push_back(tick);
        dueNs += ((now - dueNs) / periodNs + 1) * periodNs;
        arm();
    });
    arm();
    app.exec();

    std::ostringstream log;
    for (const Tick& t : ticks)
        log << t.TimeNs << ':' << t.Deferred << ':' << t.BeginNs << ':' << t.Written << ':' << t.PeerRead
            << ':' << t.ReadNs << ':' << t.WriteNs << ';';
    std::printf("log=%s\n", log.str().c_str());
    return 0;
}

// --- clicks on I0.0 and a slow reader -----------------------------------------------------------

std::optional<std::pair<QByteArray, QByteArray>> RunPeers(
    const QStringList& argumentsA, const QStringList& argumentsB, int limitMs);

// Calls `tick` on every point of a grid of the monotonic clock from `originNs` on, once per
// point however late (as the window timers do), until it returns false.
class GridTicker {
public:
    GridTicker(std::int64_t originNs, std::int64_t periodNs, std::function<bool()> tick)
        : dueNs_(originNs)
        , periodNs_(periodNs)
        , tick_(std::move(tick))
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const std::int64_t now = NowNs();
            if (now < dueNs_) { // woke before the grid point: millisecond timers round
                Arm();
                return;
            }
            if (!tick_()) {
                QCoreApplication::quit();
                return;
            }
            dueNs_ += ((now - dueNs_) / periodNs_ + 1) * periodNs_;
            Arm();
        });
        Arm();
    }

private:
    void Arm()
    {
        const std::int64_t now = NowNs();
        timer_.start(static_cast<int>(dueNs_ > now ? (dueNs_ - now + 999999) / 1000000 : 0));
    }

    std::int64_t dueNs_;
    std::int64_t periodNs_;
    std::function<bool()> tick_;
    QTimer timer_;
};

// Morvane's side: the plant's I/O, its exchange step and a click on I0.0 every tenth tick.
int RunClicker(int argc, char** argv)
{
    const auto options = Options(argc, argv, 2);
    const std::int64_t periodNs = Number(options, "period", 109375) * 1000;
    const int clicks = static_cast<int>(Number(options, "clicks", 10));
    std::vector<int> lengths;
    {
        std::istringstream list(options.count("lengths") != 0 ? options.at("lengths") : "0");
        std::string length;
        while (std::getline(list, length, ','))
            lengths.push_back(std::stoi(length));
    }
    constexpr int TicksBetweenClicks = 10;
    constexpr int DrainTicks = 400;

    QGuiApplication app(argc, argv);
    auto clipboard = platform::CreateClipboard(platform::CodePage::Windows1250);
    morvane::scene::PlantIo io;
    // What the view does with a press or release: the bit, and the change held for Quarel.
    const auto setI00 = [&io](int value) {
        const morvane::scene::PressHolds::Bytes before = morvane::scene::PressHolds::Packed(io.InputBitImage);
        io.InputBitImage.Set(0, 0, value);
        io.Holds.HoldChanges(before, io.InputBitImage,
            morvane::scene::SideBit(morvane::scene::PlcSide::Quarel), NowNs() / 1000000);
    };
    const int halfTickMs = static_cast<int>(periodNs / 2000000);
    int made = 0;
    int released = 0;
    int ticks = 0;
    int lastClickTick = 0;
    bool done = false;
    GridTicker ticker(Epoch(options), periodNs, [&] {
        if (clipboard->BeginExchange()) {
            const std::string peer = clipboard->ReadText().value_or(std::string());
            // The reader's text (no RUN digit) shows the end mark once it has read it.
            const auto read = exchange::ReadMorvaneText(peer);
            if (done && read && !read->RunRequest && read->AnalogInputs[0] == 1)
                return false;
            clipboard->WriteText(morvane::links::ExchangeStep(peer, io, true, NowNs() / 1000000));
        }
        ++ticks;
        if (made < clicks && ticks % TicksBetweenClicks == 0) {
            const int length = lengths.empty() ? 0 : lengths[static_cast<std::size_t>(made) % lengths.size()];
            QTimer::singleShot(halfTickMs, Qt::PreciseTimer, [&, length] {
                setI00(1);
                QTimer::singleShot(length, Qt::PreciseTimer, [&] {
                    setI00(0);
                    ++released;
                });
            });
            ++made;
            lastClickTick = ticks;
        }
        if (made == clicks && released == made && !done
            && (!io.Holds.Holds(morvane::scene::PlcSide::Quarel) || ticks > lastClickTick + DrainTicks)) {
            done = true;
            io.AnalogInputWords.Set(0, 1);
        }
        return ticks < clicks * TicksBetweenClicks + 2 * DrainTicks;
    });
    app.exec();
    std::printf("clicks=%d\n", made);
    std::printf("drained=%d\n", io.Holds.Holds(morvane::scene::PlcSide::Quarel) ? 0 : 1);
    return 0;
}

// Quarel's side, slow: it reads Morvane's text and answers with the inputs it read, as Quarel's
// exchange does, and counts the presses and releases of I0.0 it saw.
int RunEcho(int argc, char** argv)
{
    const auto options = Options(argc, argv, 2);
    const std::int64_t periodNs = Number(options, "period", 437500) * 1000;
    const std::int64_t endNs = NowNs() + Number(options, "seconds", 120) * 1000000000;
    constexpr int TicksAfterTheEndMark = 8; // for Morvane's side to read the answer to it

    QGuiApplication app(argc, argv);
    auto clipboard = platform::CreateClipboard(platform::CodePage::Windows1252);
    exchange::IoImage image;
    int presses = 0;
    int releases = 0;
    int i00 = 0;
    int afterEndMark = -1;
    GridTicker ticker(Epoch(options), periodNs, [&] {
        if (!clipboard->BeginExchange())
            return NowNs() < endNs;
        if (const auto read = exchange::ReadMorvaneText(clipboard->ReadText().value_or(std::string()));
            read && read->RunRequest) {
            image.InputBytes = read->InputBytes;
            image.AnalogInputs = read->AnalogInputs;
            const int now = image.InputBytes[0] & 1;
            presses += now > i00 ? 1 : 0;
            releases += now < i00 ? 1 : 0;
            i00 = now;
            if (afterEndMark < 0 && image.AnalogInputs[0] == 1)
                afterEndMark = 0;
        }
        clipboard->WriteText(exchange::WriteQuarelText(image));
        if (afterEndMark >= 0)
            ++afterEndMark;
        return afterEndMark < TicksAfterTheEndMark && NowNs() < endNs;
    });
    app.exec();
    std::printf("presses_seen=%d\n", presses);
    std::printf("releases_seen=%d\n", releases);
    return 0;
}

// key=value lines of a peer's output, each printed with the prefix.
void PrintFigures(const char* prefix, const QByteArray& output)
{
    for (const QByteArray& line : output.split('\n')) {
        if (line.contains('='))
            std::printf("%s.%s\n", prefix, line.constData());
    }
}

int RunClicks(int argc, char** argv)
{
    const auto options = Options(argc, argv, 2);
    const QString clicks = QString::number(Number(options, "clicks", 10));
    const QString lengths
        = QString::fromStdString(options.count("lengths") != 0 ? options.at("lengths") : "0");
    QCoreApplication app(argc, argv);
    const auto outputs = RunPeers(
        { "echo", "--period", QString::number(Number(options, "period-quarel", 437500)), "--seconds", "300" },
        { "clicker", "--period", QString::number(Number(options, "period-morvane", 109375)), "--clicks",
            clicks, "--lengths", lengths },
        360000);
    if (!outputs)
        return 3;
    PrintFigures("quarel", outputs->first);
    PrintFigures("morvane", outputs->second);
    std::fflush(stdout);
    return 0;
}

// --- the pair under its own X server --------------------------------------------------------

std::vector<Tick> ParseLog(const QByteArray& output)
{
    std::vector<Tick> ticks;
    const int start = output.indexOf("log=");
    if (start < 0)
        return ticks;
    std::istringstream in(output.mid(start + 4).trimmed().toStdString());
    std::string record;
    while (std::getline(in, record, ';')) {
        Tick t;
        char sep = 0;
        std::istringstream fields(record);
        fields >> t.TimeNs >> sep >> t.Deferred >> sep >> t.BeginNs >> sep >> t.Written >> sep >> t.PeerRead
            >> sep >> t.ReadNs >> sep >> t.WriteNs;
        if (fields)
            ticks.push_back(t);
    }
    return ticks;
}

// What the reader saw of the writer's texts, over the time both were running.
void Report(
    const char* name, std::int64_t periodUs, const std::vector<Tick>& reader, const std::vector<Tick>& writer)
{
    std::vector<std::int64_t> begins;
    std::vector<std::int64_t> reads;
    std::vector<std::int64_t> writes;
    int deferred = 0;
    int writeFailures = 0;
    std::set<int> seen;
    for (const Tick& t : reader) {
        begins.push_back(t.BeginNs);
        if (t.Deferred) {
            ++deferred;
            continue;
        }
        reads.push_back(t.ReadNs);
        writes.push_back(t.WriteNs);
        writeFailures += t.Written == 0 ? 1 : 0;
        if (t.PeerRead > 0)
            seen.insert(t.PeerRead);
    }
    // A text is on the clipboard once its write has returned, not when its tick began.
    const auto written = [](const Tick& t) { return t.TimeNs + t.BeginNs + t.ReadNs + t.WriteNs; };
    // Peer texts written while this side was ticking, with a tick of this side still to come.
    int considered = 0;
    int found = 0;
    std::vector<int> missed;
    if (!reader.empty()) {
        for (const Tick& w : writer) {
            if (w.Written == 0 || w.TimeNs <= reader.front().TimeNs || written(w) >= reader.back().TimeNs)
                continue;
            ++considered;
            if (seen.count(w.Written) != 0)
                ++found;
            else
                missed.push_back(w.Written);
        }
    }
    // Ticks of this side that came after the peer's first text and before its last one.
    int ticksConsidered = 0;
    int ticksWithPeerText = 0;
    const auto firstWrite
        = std::find_if(writer.begin(), writer.end(), [](const Tick& t) { return t.Written > 0; });
    if (firstWrite != writer.end()) {
        for (const Tick& t : reader) {
            if (t.Deferred || t.TimeNs <= written(*firstWrite) || t.TimeNs > writer.back().TimeNs)
                continue;
            ++ticksConsidered;
            ticksWithPeerText += t.PeerRead > 0 ? 1 : 0;
        }
    }
    std::printf("%s.period_us=%lld\n", name, static_cast<long long>(periodUs));
    std::printf("%s.ticks=%zu\n", name, reader.size());
    std::printf("%s.deferred=%d\n", name, deferred);
    std::printf("%s.write_failures=%d\n", name, writeFailures);
    std::printf("%s.peer_texts=%d\n", name, considered);
    std::printf("%s.peer_texts_seen=%d\n", name, found);
    std::printf("%s.ticks_considered=%d\n", name, ticksConsidered);
    std::printf("%s.ticks_with_peer_text=%d\n", name, ticksWithPeerText);
    for (const auto& [op, times] :
        { std::pair { "begin", &begins }, std::pair { "read", &reads }, std::pair { "write", &writes } }) {
        for (const auto& [figure, fraction] :
            { std::pair { "max", 1.0 }, std::pair { "p99", 0.99 }, std::pair { "median", 0.5 } })
            std::printf("%s.%s_%s_us=%lld\n", name, op, figure,
                static_cast<long long>(Percentile(*times, fraction) / 1000));
    }
    std::printf("%s.missed=", name);
    for (std::size_t i = 0; i < missed.size() && i < 40; ++i)
        std::printf("%s%d", i == 0 ? "" : ",", missed[i]);
    std::printf("\n");
}

// The standard output of two peers started with these arguments on an X server of their own,
// both to their end; nothing when one did not start or end well.
std::optional<std::pair<QByteArray, QByteArray>> RunPeers(
    const QStringList& argumentsA, const QStringList& argumentsB, int limitMs)
{
    QProcess server;
    // The server picks a free display itself and tells which on the descriptor given.
    server.start("Xvfb", { "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24" });
    QByteArray number;
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    number = number.trimmed();
    if (number.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return std::nullopt;
    }
    const QString display = ":" + QString::fromLatin1(number);
    std::printf("display=%s\n", qPrintable(display));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    // libxkbcommon-x11, which Qt's xcb platform loads, hands strndup names without a final
    // zero; the strict string checks of sanitizer builds would stop the peers there.
    const QString asan = environment.value("ASAN_OPTIONS");
    environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "strict_string_checks=0");
    QProcess peerA;
    QProcess peerB;
    for (QProcess* peer : { &peerA, &peerB }) {
        peer->setProcessEnvironment(environment);
        peer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        peer->start(QCoreApplication::applicationFilePath(), peer == &peerA ? argumentsA : argumentsB);
    }
    // Both start ticking together once both can exchange, however long a loaded machine takes
    // to start them.
    for (QProcess* peer : { &peerA, &peerB }) {
        while (!peer->canReadLine() && peer->waitForReadyRead(limitMs)) { }
        if (peer->readLine() != "ready\n") {
            std::fprintf(stderr, "a peer did not start\n");
            return std::nullopt;
        }
    }
    const QByteArray epoch = QByteArray::number(static_cast<qlonglong>(NowNs() + 100000000)) + "\n";
    for (QProcess* peer : { &peerA, &peerB }) {
        peer->write(epoch);
        peer->waitForBytesWritten(limitMs);
        peer->closeWriteChannel();
    }
    const bool finished = peerA.waitForFinished(limitMs) && peerB.waitForFinished(limitMs);
    server.terminate();
    if (!server.waitForFinished(5000))
        server.kill();
    if (!finished || peerA.exitCode() != 0 || peerB.exitCode() != 0) {
        std::fprintf(stderr, "a peer failed\n");
        return std::nullopt;
    }
    return std::pair { peerA.readAllStandardOutput(), peerB.readAllStandardOutput() };
}

int RunPair(int argc, char** argv)
{
    const auto options = Options(argc, argv, 2);
    const std::int64_t periodA = Number(options, "period-a", 15625);
    const std::int64_t periodB = Number(options, "period-b", 15625);
    const std::int64_t phaseB = Number(options, "phase-b", 0);
    const std::int64_t seconds = Number(options, "seconds", 20);

    QCoreApplication app(argc, argv);
    const auto outputs = RunPeers({ "peer", "--role", "quarel", "--period", QString::number(periodA),
                                      "--phase", "0", "--seconds", QString::number(seconds) },
        { "peer", "--role", "morvane", "--period", QString::number(periodB), "--phase",
            QString::number(phaseB), "--seconds", QString::number(seconds) },
        static_cast<int>(seconds * 1000 + 60000));
    if (!outputs)
        return 3;
    const QByteArray& outputA = outputs->first;
    const QByteArray& outputB = outputs->second;
    if (options.count("logs") != 0) {
        for (const auto& [name, output] :
            { std::pair { "/a.log", &outputA }, std::pair { "/b.log", &outputB } }) {
            QFile log(QString::fromStdString(options.at("logs")) + name);
            if (log.open(QIODevice::WriteOnly))
                log.write(*output);
        }
    }
    const std::vector<Tick> a = ParseLog(outputA);
    const std::vector<Tick> b = ParseLog(outputB);
    Report("a", periodA, a, b);
    Report("b", periodB, b, a);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "peer") == 0)
        return RunPeer(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "pair") == 0)
        return RunPair(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "clicks") == 0)
        return RunClicks(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "clicker") == 0)
        return RunClicker(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "echo") == 0)
        return RunEcho(argc, argv);
    std::fprintf(stderr, "usage: clipboard-exchange pair|peer|clicks --option value ...\n");
    return 1;
}
