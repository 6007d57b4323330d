/*
 * Runs a task on an S7 session on its own thread. The object keeps ownership of the session while
 * the thread uses a raw pointer to it. The outcome comes through a shared future that Ended, Wait,
 * WaitFor and Outcome query. TakeSession hands the session back only after the thread has joined,
 * and the destructor aborts an unfinished task before joining.
 */
#include "morvane/links/BackgroundSession.h"

#include <chrono>

namespace morvane::links {

std::function<bool(s7link::S7Session&)> ConnectTask(ConnectRequest request)
{
    return [request = std::move(request)](s7link::S7Session& session) {
        // Attempts of 0 or less never try to connect and give false. A failed attempt closes the
        // session before the next one.
        for (int attempt = 0; attempt < request.Attempts; ++attempt) {
            session.SetTimeout(request.TimeoutUs);
            if (session.Connect(request.Address, request.Port, request.Rack, request.Slot)
                == s7link::S7Status::Ok) {
                return true;
            }
            session.Close();
        }
        return false;
    };
}

BackgroundSession::BackgroundSession(
    std::unique_ptr<s7link::S7Session> session, std::function<bool(s7link::S7Session&)> task)
    : session_(std::move(session))
{
    std::packaged_task<bool()> work(
        [session = session_.get(), task = std::move(task)] { return task(*session); });
    outcome_ = work.get_future().share();
    thread_ = std::thread(std::move(work));
}

BackgroundSession::~BackgroundSession()
{
    // Abort is skipped once the outcome is ready or the session has been taken.
    if (session_ && !Ended()) {
        session_->Abort();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool BackgroundSession::Ended() const
{
    return outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BackgroundSession::Wait() const
{
    outcome_.wait();
}

bool BackgroundSession::WaitFor(int microseconds) const
{
    return outcome_.wait_for(std::chrono::microseconds(microseconds)) == std::future_status::ready;
}

bool BackgroundSession::Outcome()
{
    // get on a shared future blocks until the task ends and may be called again.
    return outcome_.get();
}

std::unique_ptr<s7link::S7Session> BackgroundSession::TakeSession()
{
    // The thread may still be leaving its task after the outcome was set.
    Wait();
    if (thread_.joinable()) {
        thread_.join();
    }
    // After this session_ is null, so the destructor neither aborts nor touches the session.
    return std::move(session_);
}

} // namespace morvane::links
