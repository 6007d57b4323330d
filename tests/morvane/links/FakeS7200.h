#pragma once
// A pseudo-terminal pair made by socat, and a small S7-200 on its far end that speaks PPI:
// it acknowledges each request frame with E5 and hands its answer out on the next poll, as a
// real CPU does. It records every telegram it receives.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "morvane/links/SerialPort.h"

namespace morvane::links::testing {

using Frame = std::vector<std::uint8_t>;

// socat and the fake's thread answer late on a loaded machine: the link's end of the pair
// waits longer for them than for a real PLC. The inter-byte pause still ends a read well
// before the gap of a split answer.
inline constexpr SerialTimeouts PtyTimeouts { 100, 500 };

class SocatPtyPair {
public:
    SocatPtyPair();
    ~SocatPtyPair();
    bool Ready() const { return ready_; }
    std::string PlcEnd() const { return (dir_ / "plc").string(); }
    std::string MorvaneEnd() const { return (dir_ / "morvane").string(); }

private:
    std::filesystem::path dir_;
    int pid_ = -1;
    bool ready_ = false;
};

class FakeS7200 {
public:
    // Garbage: every telegram is answered with 20 bytes that are no PPI answer (a wrong device
    // on the port, a converter at another rate).
    enum class Mode { Answering, Silent, Garbage };

    explicit FakeS7200(const std::string& devicePath);
    ~FakeS7200();

    void SetMode(Mode mode) { mode_ = mode; }
    // The outputs the read job's answer carries.
    void SetOutputs(std::vector<std::uint8_t> qb, int aqw0)
    {
        std::lock_guard lock(mutex_);
        qb_ = std::move(qb);
        aqw0_ = aqw0;
    }
    // In place of the read job's answer, these bytes go out on the poll that follows it.
    void SetReadAnswer(std::optional<Frame> bytes)
    {
        std::lock_guard lock(mutex_);
        readAnswer_ = std::move(bytes);
    }
    // Sends the next answers in two pieces this far apart.
    void SetSplitAnswers(int gapMs) { splitGapMs_ = gapMs; }
    // Answers each telegram this long after it came.
    void SetAnswerDelay(int ms) { answerDelayMs_ = ms; }

    std::vector<Frame> Telegrams();
    void ClearTelegrams();
    // Waits until the responder has handled this many telegrams.
    bool WaitForTelegrams(std::size_t count);
    bool Opened() const { return fd_ >= 0; }

    // The Ack_Data of a read job carrying QB0..QB7 and AQW0, addressed to a master.
    static Frame ReadAnswer(std::uint8_t master, const std::vector<std::uint8_t>& qb, int aqw0);

private:
    void Serve();
    void Handle(const Frame& frame);
    void Send(const Frame& bytes);

    int fd_ = -1;
    std::atomic<bool> stop_ { false };
    std::atomic<Mode> mode_ { Mode::Answering };
    std::atomic<int> splitGapMs_ { 0 };
    std::atomic<int> answerDelayMs_ { 0 };
    std::mutex mutex_;
    std::vector<Frame> telegrams_;
    std::vector<std::uint8_t> qb_ = std::vector<std::uint8_t>(8, 0);
    int aqw0_ = 0;
    std::optional<Frame> readAnswer_;
    std::optional<Frame> pending_;
    std::thread thread_;
};

} // namespace morvane::links::testing
