#include "ScriptedPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace s7link::testing {

namespace {

bool ReadExact(int fd, std::uint8_t* out, std::size_t count, const std::atomic<bool>& stop)
{
    std::size_t got = 0;
    while (got < count && !stop) {
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, 20) <= 0) {
            continue;
        }
        const ssize_t n = ::recv(fd, out + got, count - got, 0);
        if (n <= 0) {
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    return got == count;
}

} // namespace

ScriptedPeer::ScriptedPeer(Responder responder)
    : responder_(std::move(responder))
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listenFd_, 4);
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedPeer::~ScriptedPeer()
{
    stop_ = true;
    thread_.join();
    ::close(listenFd_);
}

void ScriptedPeer::Serve()
{
    while (!stop_) {
        pollfd p { listenFd_, POLLIN, 0 };
        if (::poll(&p, 1, 20) <= 0) {
            continue;
        }
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        for (int index = 0; !stop_; ++index) {
            Bytes request(4);
            if (!ReadExact(fd, request.data(), 4, stop_)) {
                break;
            }
            const std::size_t length = (request[2] << 8) | request[3];
            request.resize(std::max<std::size_t>(length, 4));
            if (!ReadExact(fd, request.data() + 4, request.size() - 4, stop_)) {
                break;
            }
            for (const auto& chunk : responder_(request, index)) {
                ::send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
            }
        }
        ::close(fd);
    }
}

Bytes ScriptedPeer::ConnectConfirm()
{
    return { 0x03, 0x00, 0x00, 0x16, 0x11, 0xD0, 0x00, 0x01, 0x00, 0x01, 0x00, 0xC0, 0x01, 0x09, 0xC1, 0x02,
        0x01, 0x00, 0xC2, 0x02, 0x01, 0x01 };
}

Bytes ScriptedPeer::AckData(const Bytes& request, const Bytes& params, const Bytes& data,
    std::uint8_t errorClass, std::uint8_t errorCode)
{
    Bytes pdu { 0x32, 0x03, 0x00, 0x00, request.at(11), request.at(12), 0x00,
        static_cast<std::uint8_t>(params.size()), static_cast<std::uint8_t>(data.size() >> 8),
        static_cast<std::uint8_t>(data.size()), errorClass, errorCode };
    pdu.insert(pdu.end(), params.begin(), params.end());
    pdu.insert(pdu.end(), data.begin(), data.end());
    return DataTpkt(pdu);
}

Bytes ScriptedPeer::SetupReply(const Bytes& request)
{
    return AckData(request, { 0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0xF0 }, {});
}

Bytes ScriptedPeer::ReadReply(const Bytes& request, const Bytes& values)
{
    Bytes data { 0xFF, 0x04, static_cast<std::uint8_t>((values.size() * 8) >> 8),
        static_cast<std::uint8_t>(values.size() * 8) };
    data.insert(data.end(), values.begin(), values.end());
    return AckData(request, { 0x04, 0x01 }, data);
}

std::vector<Bytes> ScriptedPeer::Handshake(const Bytes& request, int index)
{
    if (index == 0) {
        return { ConnectConfirm() };
    }
    return { SetupReply(request) };
}

} // namespace s7link::testing
