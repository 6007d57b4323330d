#pragma once
// A connect of an S7 session made on a thread of its own, so that the window never waits on a
// PLC that does not answer: the session goes to the thread and comes back with the outcome.
// Ending it early aborts the connect under way, and the session goes with it.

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

class BackgroundConnect {
public:
    // Starts the attempts at once; each sets the session's timeout, and one that fails closes it.
    BackgroundConnect(std::unique_ptr<s7link::S7Session> session, ConnectRequest request);
    // Aborts the connect if it is still under way and waits for its thread, which the abort
    // ends at once.
    ~BackgroundConnect();
    BackgroundConnect(const BackgroundConnect&) = delete;
    BackgroundConnect& operator=(const BackgroundConnect&) = delete;

    bool Ended() const;
    // Waits until the attempts have ended.
    void Wait() const;
    // Once ended: whether an attempt connected, and the session, which only then comes back.
    bool Connected();
    std::unique_ptr<s7link::S7Session> TakeSession();

private:
    std::unique_ptr<s7link::S7Session> session_;
    std::shared_future<bool> outcome_;
    std::thread thread_;
};

} // namespace morvane::links
