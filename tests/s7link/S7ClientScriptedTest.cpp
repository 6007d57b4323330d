#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "ScriptedPeer.h"
#include "s7link/S7Client.h"

namespace s7link {
namespace {

using testing::ScriptedPeer;

TEST(S7ClientScripted, ReassemblesRepliesAndPassesOverLateOnes)
{
    ScriptedPeer peer([](const Bytes& request, int index) -> std::vector<Bytes> {
        if (index < 2) {
            return ScriptedPeer::Handshake(request, index);
        }
        if (index == 2) {
            // A stale answer to an older reference first, then the answer in two data TPDUs,
            // the TPKT itself split across two sends.
            Bytes stale = request;
            stale[12] = static_cast<std::uint8_t>(stale[12] - 1);
            const Bytes reply = ScriptedPeer::ReadReply(request, { 1, 2, 3 });
            const Bytes pdu(reply.begin() + 7, reply.end());
            Bytes first { 0x03, 0x00, 0x00, 0x0C, 0x02, 0xF0, 0x00 };
            first.insert(first.end(), pdu.begin(), pdu.begin() + 5);
            Bytes second = DataTpkt(Bytes(pdu.begin() + 5, pdu.end()));
            return { ScriptedPeer::ReadReply(stale, { 9, 9, 9 }), first,
                Bytes(second.begin(), second.begin() + 3), Bytes(second.begin() + 3, second.end()) };
        }
        return {};
    });
    S7Client client;
    client.SetTimeout(2000000);
    ASSERT_EQ(client.Connect("127.0.0.1", peer.Port(), 0, 1), S7Status::Ok);
    EXPECT_EQ(client.PduSize(), 240);
    ASSERT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 3), S7Status::Ok);
    EXPECT_EQ(client.GetU8(), 1);
    EXPECT_EQ(client.GetU16(), 0x0203);
    EXPECT_EQ(client.GetU8(), 0); // past the end of the read
}

TEST(S7ClientScripted, SilenceTimesOutAndRubbishClosesTheConnection)
{
    ScriptedPeer peer([](const Bytes& request, int index) -> std::vector<Bytes> {
        if (index < 2) {
            return ScriptedPeer::Handshake(request, index);
        }
        if (index == 2) {
            return {}; // no answer at all
        }
        if (index == 3) {
            // The late answer to the request that timed out, then this one's, refused.
            Bytes late = request;
            late[12] = static_cast<std::uint8_t>(late[12] - 1);
            return { ScriptedPeer::ReadReply(late, { 7 }),
                ScriptedPeer::AckData(request, { 0x04, 0x01 }, { 0x0A, 0x00, 0x00, 0x00 }) };
        }
        if (index == 4) {
            return { ScriptedPeer::AckData(request, { 0x04, 0x01 }, {}, 0x85, 0x00) };
        }
        return { Bytes { 0x03, 0x00, 0x00, 0x05, 0xFF } }; // not even a COTP header
    });
    S7Client client;
    client.SetTimeout(50000);
    ASSERT_EQ(client.Connect("127.0.0.1", peer.Port(), 0, 1), S7Status::Ok);
    EXPECT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 1), S7Status::Timeout);
    client.SetTimeout(2000000);
    EXPECT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 1), S7Status::ItemRefused);
    EXPECT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 1), S7Status::PlcError);
    EXPECT_TRUE(client.IsConnected());
    EXPECT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 1), S7Status::BadReply);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 1), S7Status::NotConnected);
}

TEST(S7ClientScripted, ConnectFailsOnRefusalsOfEachStep)
{
    const struct {
        const char* name;
        ScriptedPeer::Responder responder;
    } cases[] = {
        { "disconnect instead of confirm",
            [](const Bytes&, int) -> std::vector<Bytes> {
                return { Bytes { 0x03, 0x00, 0x00, 0x0B, 0x06, 0x80, 0x00, 0x01, 0x00, 0x01, 0x00 } };
            } },
        { "setup refused",
            [](const Bytes& request, int index) -> std::vector<Bytes> {
                if (index == 0) {
                    return { ScriptedPeer::ConnectConfirm() };
                }
                return { ScriptedPeer::AckData(request, {}, {}, 0x81, 0x04) };
            } },
        { "setup with a tiny PDU",
            [](const Bytes& request, int index) -> std::vector<Bytes> {
                if (index == 0) {
                    return { ScriptedPeer::ConnectConfirm() };
                }
                return { ScriptedPeer::AckData(
                    request, { 0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x10 }, {}) };
            } },
    };
    for (const auto& c : cases) {
        ScriptedPeer peer(c.responder);
        S7Client client;
        EXPECT_EQ(client.Connect("127.0.0.1", peer.Port(), 0, 1), S7Status::ConnectFailed) << c.name;
        EXPECT_FALSE(client.IsConnected()) << c.name;
    }

    S7Client client;
    for (const char* address : { "300.1.2.3", "1.2.3", "", "localhost" }) {
        EXPECT_EQ(client.Connect(address, 102, 0, 1), S7Status::ConnectFailed) << address;
    }
}

// A sanitizer smoke test: it asserts little itself; the address and undefined-behaviour
// sanitizers of the test build catch a read outside the bytes.
TEST(S7ClientScripted, RandomRepliesEndInAStatusNeverACrash)
{
    std::mt19937 random(5);
    ScriptedPeer peer([&random](const Bytes& request, int index) -> std::vector<Bytes> {
        if (index < 2) {
            return ScriptedPeer::Handshake(request, index);
        }
        // A real answer, cut and with one byte changed, or plain noise behind a TPKT header.
        Bytes reply = ScriptedPeer::ReadReply(request, { 1, 2 });
        if (index % 2 == 0) {
            reply.resize(8 + random() % (reply.size() - 7));
            reply[3] = static_cast<std::uint8_t>(reply.size());
            reply[7 + random() % (reply.size() - 7)] ^= static_cast<std::uint8_t>(1 + random() % 255);
        } else {
            reply.assign(4 + random() % 40, 0);
            for (auto& b : reply) {
                b = static_cast<std::uint8_t>(random());
            }
            reply[0] = 0x03;
            reply[1] = 0x00;
            reply[2] = 0x00;
            reply[3] = static_cast<std::uint8_t>(reply.size());
        }
        return { reply };
    });
    S7Client client;
    for (int round = 0; round < 60; ++round) {
        if (!client.IsConnected()) {
            client.SetTimeout(2000000);
            ASSERT_EQ(client.Connect("127.0.0.1", peer.Port(), 0, 1), S7Status::Ok);
            client.SetTimeout(30000);
        }
        const auto status = client.ReadBytes(AreaOutputs, 0, 0, 2);
        if (status == S7Status::Ok) {
            client.GetU16();
        }
    }
}

} // namespace
} // namespace s7link
