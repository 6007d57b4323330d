#pragma once
// The S7-200 link beside the window: its telegrams go out and their answers are waited for on
// a thread of its own, one job after another in the order they were handed over, so that the
// window never waits on the serial line. The tick takes the last exchange's outcome and hands
// over the next; what the link would show meanwhile (pane texts, the beep, a line error's box,
// the fall back to edit mode) is shown when the tick takes it. A RUN is sent at once; one the
// PLC does not answer is sent again before each exchange until it does.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "morvane/links/PpiLink.h"

namespace morvane::links {

class PpiBeside {
public:
    // `host` and `state` are the window's: only the caller's thread touches them.
    PpiBeside(LinkHost& host, SerialLine& line, scene::LinkState& state);
    // Sends what was handed over, then the thread ends.
    ~PpiBeside();
    PpiBeside(const PpiBeside&) = delete;
    PpiBeside& operator=(const PpiBeside&) = delete;

    // Once what was handed over has gone: PpiLink's.
    bool OpenSerialPort(const std::string& path, int baudFlag);
    bool IsPortOpen();
    // At once when nothing is under way, else after what was handed over.
    void CloseSerialPort();
    void PpiEndSession();
    // RUN (true) or STOP: the sequence goes out beside the caller; the outcome of a RUN comes
    // with TakeExchangeEnd. Either drops the outcomes not yet taken.
    void BeginRunStop(bool run);
    // Whether a RUN's outcome is still to be taken or its PLC has yet to answer it.
    bool RunPending() const { return startPending_; }

    // The tick's part. The outcome of the jobs ended since the last call, shown and brought
    // into `io`'s outputs: whether the PLC took the inputs of the exchange among them (false
    // when a RUN it has yet to answer stood before it); nothing when no exchange or RUN ended.
    std::optional<bool> TakeExchangeEnd(PlantIo& io);
    // Whether a job is still under way or waiting: the next exchange waits for it.
    bool Busy() const;
    // An exchange of `io`'s inputs, preceded by the RUN still pending.
    void BeginExchange(const PlantIo& io, const scene::SettingsGlobals& settings);
    // Waits until every job handed over has ended (a tool's or test's wait).
    void Await() const;

private:
    using HostCall = std::function<void(LinkHost&)>;
    // What the link on the thread shows: kept for the caller's thread.
    class DeferredHost final : public LinkHost {
    public:
        void SetPaneText(int pane, const std::string& text) override;
        void Beep() override;
        void ShowMessage(const std::string& text) override;
        void ReturnToEditMode() override;
        std::vector<HostCall> Calls;
    };
    enum class JobKind { Close, EndSession, RunStop, Exchange };
    struct Job {
        JobKind Kind = JobKind::Exchange;
        unsigned Epoch = 0;
        bool Run = false; // RunStop's command; Exchange: a pending RUN goes first
        scene::LinkState State;
        PlantIo Io;
        scene::SettingsGlobals Settings;
    };
    struct Outcome {
        unsigned Epoch = 0;
        scene::LinkState State;
        std::vector<HostCall> Calls;
        std::optional<bool> Started; // a RUN sent: whether its sequence ran to its end
        std::optional<PlantIo> Io; // an exchange made
        bool InputsTaken = false;
    };

    void Hand(Job job);
    // Whether nothing is under way or waiting, so that the caller may use the link itself.
    bool Idle() const;
    void Serve();
    Outcome Perform(Job& job);
    // A command's own: outcomes of jobs handed over before it are no longer taken.
    void NewEpoch();

    LinkHost& host_;
    scene::LinkState& state_;
    // The thread's own: the link and what it shows and changes.
    DeferredHost deferred_;
    scene::LinkState jobState_;
    PpiLink link_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::vector<Outcome> outcomes_;
    bool working_ = false;
    bool ending_ = false;
    unsigned epoch_ = 0;
    bool startPending_ = false; // the caller's thread's
    std::thread thread_;
};

} // namespace morvane::links
