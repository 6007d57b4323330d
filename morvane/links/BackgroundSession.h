#pragma once
// Work with an S7 session done on a thread of its own (a connect, or an exchange with its start
// or stop), so that the window never waits on a PLC that does not answer: the session goes to
// the thread and comes back with the outcome. Ending it early aborts what is under way, and the
// session goes with it.

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "s7link/S7Session.h"

namespace morvane::links {

struct ConnectRequest {
    std::string Address;
    int Port = 0;
    int Rack = 0;
    int Slot = 0;
    int TimeoutUs = 0;
    int Attempts = 1;
};

// The attempts of a connect: each sets the session's timeout, and one that fails closes it.
// True when one connected.
std::function<bool(s7link::S7Session&)> ConnectTask(ConnectRequest request);

class BackgroundSession {
public:
    // Starts the task at once.
    BackgroundSession(
        std::unique_ptr<s7link::S7Session> session, std::function<bool(s7link::S7Session&)> task);
    // Aborts the task if it is still under way and waits for its thread, which the abort ends
    // at once.
    ~BackgroundSession();
    BackgroundSession(const BackgroundSession&) = delete;
    BackgroundSession& operator=(const BackgroundSession&) = delete;

    bool Ended() const;
    // Waits until the task has ended.
    void Wait() const;
    // Waits at most `microseconds`; whether the task has ended.
    bool WaitFor(int microseconds) const;
    // Once ended: the task's outcome, and the session, which only then comes back.
    bool Outcome();
    std::unique_ptr<s7link::S7Session> TakeSession();

private:
    std::unique_ptr<s7link::S7Session> session_;
    std::shared_future<bool> outcome_;
    std::thread thread_;
};

} // namespace morvane::links
