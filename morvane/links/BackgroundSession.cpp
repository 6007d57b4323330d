#include "morvane/links/BackgroundConnect.h"

#include <chrono>

namespace morvane::links {

BackgroundConnect::BackgroundConnect(std::unique_ptr<s7link::S7Session> session, ConnectRequest request)
    : session_(std::move(session))
{
    std::packaged_task<bool()> attempts([session = session_.get(), request = std::move(request)] {
        for (int attempt = 0; attempt < request.Attempts; ++attempt) {
            session->SetTimeout(request.TimeoutUs);
            if (session->Connect(request.Address, request.Port, request.Rack, request.Slot)
                == s7link::S7Status::Ok) {
                return true;
            }
            session->Close();
        }
        return false;
    });
    outcome_ = attempts.get_future().share();
    thread_ = std::thread(std::move(attempts));
}

BackgroundConnect::~BackgroundConnect()
{
    if (session_ && !Ended()) {
        session_->Abort();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool BackgroundConnect::Ended() const
{
    return outcome_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BackgroundConnect::Wait() const
{
    outcome_.wait();
}

bool BackgroundConnect::Connected()
{
    return outcome_.get();
}

std::unique_ptr<s7link::S7Session> BackgroundConnect::TakeSession()
{
    // The thread may still be leaving its task after the outcome was set.
    Wait();
    if (thread_.joinable()) {
        thread_.join();
    }
    return std::move(session_);
}

} // namespace morvane::links
