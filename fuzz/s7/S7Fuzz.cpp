// What an S7-1200, S7-1500 or LOGO answers over ISO-on-TCP: the links connect, exchange, start
// and stop through the real client, on a real loopback connection to a peer that answers with
// the input's bytes, whatever was asked, and then closes its side.
//
// Input: a byte of choices (bits 0-1: 0 S7-1200, 1 S7-1500, else LOGO; bits 2-3: exchanges
// 0-3; bit 4 RUN; bit 5 STOP), then the byte stream the peer sends.

#include "morvane/links/IsoTcpModels.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace morvane;

namespace {

// Serves one connection at a time: the first connection of each input gets the input's bytes,
// any further one (a second connect attempt) nothing. Each is drained until the client closes.
class ScriptedPeer {
public:
    ScriptedPeer()
    {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0
            || listen(listener_, 4) != 0
            || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            std::abort();
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    int Port() const { return port_; }

    void Script(const std::uint8_t* data, std::size_t size)
    {
        std::lock_guard lock(mutex_);
        script_.assign(data, data + size);
        ++generation_;
    }

private:
    void Serve()
    {
        for (;;) {
            const int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            std::vector<std::uint8_t> bytes;
            {
                std::lock_guard lock(mutex_);
                if (served_ != generation_) {
                    bytes = script_;
                    served_ = generation_;
                }
            }
            for (std::size_t at = 0; at < bytes.size();) {
                const ssize_t sent = send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
                if (sent <= 0)
                    break;
                at += static_cast<std::size_t>(sent);
            }
            shutdown(fd, SHUT_WR);
            char sink[512];
            while (recv(fd, sink, sizeof sink, 0) > 0) { }
            close(fd);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::uint8_t> script_;
    unsigned generation_ = 0;
    unsigned served_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static ScriptedPeer peer;
    peer.Script(data + 1, size - 1);

    links::EthernetLinkOptions options;
    options.Port = peer.Port();
    // The peer has answered or closed long before; a loaded machine never turns into a timeout.
    options.TimeoutUs = 10000000;
    const links::IpOctets loopback { 127, 0, 0, 1 };
    const int choices = data[0];
    const int exchanges = (choices >> 2) & 3;
    scene::PlantIo io;
    for (int k = 0; k < 8; ++k)
        io.InputByteImage.Set(k, 0x21 * k);
    for (int a = 0; a < scene::PlantIo::AnalogByteCount; a += 2)
        io.AnalogInputWords.Set(a, a * 371);

    const links::IsoTcpModel* const models[]
        = { &links::S71200Model, &links::S71500Model, &links::LogoModel, &links::LogoModel };
    links::IsoTcpLink link(*models[choices & 3], options);
    if (link.Connect(loopback)) {
        for (int k = 0; k < exchanges; ++k)
            link.Exchange(io, 0);
        if (choices & 0x10)
            link.Run();
        if (choices & 0x20)
            link.Stop();
        link.Disconnect();
    }
    return 0;
}
