/*
 * A fake S7-200 for serial link tests, reached through a pseudo-terminal pair that a spawned socat
 * process joins. Serve runs on its own thread from construction. It cuts whole frames out of the
 * byte stream and hands each to Handle. Handle records the frame under mutex_ and, depending on
 * mode_, answers with nothing, garbage, a single acknowledgement, or the answer saved from the
 * request before. The test thread reads the recorded telegrams through the locked accessors, and
 * the destructor stops the thread before the descriptor is closed.
 */
#include "FakeS7200.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// posix_spawnp below passes this so socat runs with the test's own environment.
extern char** environ;

namespace morvane::links::testing {

namespace {

// Adds the bytes in [from, to) and keeps only the low eight bits, so 0xFF + 0x02 = 0x101 gives
// 0x01.
std::uint8_t Sum(const Frame& bytes, std::size_t from, std::size_t to)
{
    unsigned sum = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += bytes[i];
    }
    return static_cast<std::uint8_t>(sum);
}

// A variable frame from the PLC (SA 2) to the master around an S7 PDU.
Frame Variable(std::uint8_t master, const Frame& pdu)
{
    // The length byte counts the PDU plus the three bytes after the start header. A 12-byte PDU
    // gives 15, and the whole frame is 15 + 6 = 21 bytes, which is the size Serve computes from
    // this byte.
    const auto le = static_cast<std::uint8_t>(pdu.size() + 3);
    // The whole frame's room first: gcc 12 takes an insert that grows a list-made vector for a
    // copy out of its bounds (a false warning in optimised builds).
    Frame f;
    f.reserve(pdu.size() + 9);
    f = { 0x68, le, le, 0x68, master, 0x02, 0x08 };
    f.insert(f.end(), pdu.begin(), pdu.end());
    // The checksum covers everything after the four-byte start header up to here.
    f.push_back(Sum(f, 4, f.size()));
    f.push_back(0x16);
    return f;
}

Frame AckData(std::uint8_t master, const Frame& params, const Frame& data)
{
    // The header's parameter and data lengths each sit in one byte, with a zero byte before each.
    Frame pdu { 0x32, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, static_cast<std::uint8_t>(params.size()), 0x00,
        static_cast<std::uint8_t>(data.size()), 0x00, 0x00 };
    pdu.insert(pdu.end(), params.begin(), params.end());
    pdu.insert(pdu.end(), data.begin(), data.end());
    return Variable(master, pdu);
}

} // namespace

// If mkdtemp fails, the constructor returns with no socat process and ready_ not set.
SocatPtyPair::SocatPtyPair()
{
    char pattern[] = "/tmp/wb-ppi-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return;
    }
    dir_ = pattern;
    const std::string a = "pty,raw,echo=0,link=" + PlcEnd();
    const std::string b = "pty,raw,echo=0,link=" + MorvaneEnd();
    const char* argv[] = { "socat", a.c_str(), b.c_str(), nullptr };
    if (::posix_spawnp(&pid_, "socat", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        pid_ = -1;
        return;
    }
    // This waits up to 500 × 10 ms for socat to create both links before the pair counts as ready.
    for (int i = 0; i < 500; ++i) {
        if (std::filesystem::exists(PlcEnd()) && std::filesystem::exists(MorvaneEnd())) {
            ready_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

SocatPtyPair::~SocatPtyPair()
{
    // SIGTERM ends socat, and waitpid reaps it so no zombie process is left.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

FakeS7200::FakeS7200(const std::string& devicePath)
{
    fd_ = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // When the device cannot be opened, no thread starts, so the destructor's joinable check is
    // false.
    if (fd_ < 0) {
        return;
    }
    termios tio {};
    ::tcgetattr(fd_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(fd_, TCSANOW, &tio);
    // The thread starts only after the descriptor is in raw mode, so the first bytes it reads are
    // already unprocessed.
    thread_ = std::thread([this] { Serve(); });
}

FakeS7200::~FakeS7200()
{
    // The serve loop polls with a 20 ms limit, so it sees this flag within about that time.
    // Joining before close keeps the thread from reading a closed descriptor.
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::vector<Frame> FakeS7200::Telegrams()
{
    std::lock_guard lock(mutex_);
    // This returns a copy taken under the lock, so the caller never shares telegrams_ with the
    // serving thread.
    return telegrams_;
}

void FakeS7200::ClearTelegrams()
{
    std::lock_guard lock(mutex_);
    telegrams_.clear();
}

bool FakeS7200::WaitForTelegrams(std::size_t count)
{
    // Each check takes the lock only briefly, so Handle can keep appending during the sleeps. The
    // wait gives up after about 3 s.
    for (int i = 0; i < 300; ++i) {
        {
            std::lock_guard lock(mutex_);
            if (telegrams_.size() >= count) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

Frame FakeS7200::ReadAnswer(std::uint8_t master, const std::vector<std::uint8_t>& qb, int aqw0)
{
    // The data holds two items: the qb bytes behind one four-byte header, then aqw0 high byte
    // first behind another, so 1000 goes out as 0x03, 0xE8.
    Frame data { 0xFF, 0x04, 0x00, 0x40 };
    data.insert(data.end(), qb.begin(), qb.end());
    data.insert(data.end(),
        { 0xFF, 0x04, 0x00, 0x10, static_cast<std::uint8_t>(aqw0 >> 8),
            static_cast<std::uint8_t>(aqw0 & 0xFF) });
    return AckData(master, { 0x04, 0x02 }, data);
}

void FakeS7200::Send(const Frame& bytes)
{
    // Reading the gap once means both halves use the same value. A 21-byte frame with a gap set
    // goes out as 10 bytes, a pause, then 11 bytes.
    const int gap = splitGapMs_;
    std::size_t first = gap > 0 && bytes.size() > 1 ? bytes.size() / 2 : bytes.size();
    (void)!::write(fd_, bytes.data(), first);
    if (first < bytes.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(gap));
        (void)!::write(fd_, bytes.data() + first, bytes.size() - first);
    }
}

void FakeS7200::Handle(const Frame& frame)
{
    Frame answer;
    {
        std::lock_guard lock(mutex_);
        telegrams_.push_back(frame);
        // A silent fake still records the request, so tests can count what it never answered.
        if (mode_ == Mode::Silent) {
            return;
        }
        // A poll frame carries the master's address at byte 2, and a variable frame carries it at
        // byte 5.
        const std::uint8_t master = frame[0] == 0x10 ? frame[2] : frame[5];
        if (mode_ == Mode::Garbage) {
            for (int i = 0; i < 20; ++i) {
                answer.push_back(static_cast<std::uint8_t>(0x3B + 29 * i));
            }
        } else if (frame[0] == 0x10) {
            // A poll collects the pending answer, or is acknowledged.
            answer = pending_ ? *pending_ : Frame { 0xE5 };
            pending_.reset();
        } else {
            const std::uint8_t type = frame[8];
            const std::uint8_t function = frame.size() > 17 ? frame[17] : 0;
            if (type == 0x01 && function == 0x04) {
                // A request is only acknowledged at once. Its real answer waits in pending_ until
                // the next poll collects it.
                pending_ = readAnswer_ ? *readAnswer_ : ReadAnswer(master, qb_, aqw0_);
            } else if (type == 0x01 && function == 0xF0) {
                pending_ = AckData(master, { 0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0xF0 }, {});
            } else if (type == 0x01) {
                pending_ = AckData(master, { function }, {});
            } else {
                pending_ = AckData(master, {}, {});
            }
            answer = { 0xE5 };
        }
    }
    // The delay runs outside the lock, so Telegrams and WaitForTelegrams are not held up while the
    // fake stalls.
    if (const int delay = answerDelayMs_; delay > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    }
    Send(answer);
}

void FakeS7200::Serve()
{
    Frame buffer;
    while (!stop_) {
        pollfd p { fd_, POLLIN, 0 };
        if (::poll(&p, 1, 20) <= 0) {
            continue;
        }
        std::uint8_t chunk[256];
        const ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n <= 0) {
            continue;
        }
        buffer.insert(buffer.end(), chunk, chunk + n);
        // Take whole frames off the front; a byte that starts no frame is dropped.
        for (;;) {
            if (buffer.empty()) {
                break;
            }
            std::size_t size = 0;
            if (buffer[0] == 0x10) {
                size = 6;
            } else if (buffer[0] == 0x68) {
                if (buffer.size() < 2) {
                    break;
                }
                // This is the same rule Variable builds with: the length byte plus six framing
                // bytes.
                size = static_cast<std::size_t>(buffer[1]) + 6;
            } else {
                buffer.erase(buffer.begin());
                continue;
            }
            // Part of a frame stays in the buffer until the rest arrives with a later read.
            if (buffer.size() < size) {
                break;
            }
            Frame frame(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
            Handle(frame);
        }
    }
}

} // namespace morvane::links::testing
