#pragma once
// A TCP peer on a loopback port that answers each TPKT the client sends as a test script
// says: several frames, split frames, late answers or nothing at all.

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include "s7link/S7Protocol.h"

namespace s7link::testing {

class ScriptedPeer {
public:
    // Gets each request (a whole TPKT) and its number from 0; returns the chunks to send.
    using Responder = std::function<std::vector<Bytes>(const Bytes& request, int index)>;

    explicit ScriptedPeer(Responder responder);
    ~ScriptedPeer();
    int Port() const { return port_; }

    // Answers for the usual requests, taking the reference from the request.
    static Bytes ConnectConfirm();
    static Bytes AckData(const Bytes& request, const Bytes& params, const Bytes& data,
        std::uint8_t errorClass = 0, std::uint8_t errorCode = 0);
    static Bytes SetupReply(const Bytes& request);
    static Bytes ReadReply(const Bytes& request, const Bytes& values);
    // The answers a healthy PLC gives to the connect and setup (requests 0 and 1).
    static std::vector<Bytes> Handshake(const Bytes& request, int index);

private:
    void Serve();

    Responder responder_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ { false };
    std::thread thread_;
};

} // namespace s7link::testing
