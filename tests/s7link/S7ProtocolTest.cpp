#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "s7link/S7Protocol.h"

namespace s7link {
namespace {

TEST(S7Protocol, RequestsCarryTheirFieldsWhereThePlcLooks)
{
    // COTP connect: calling TSAP 01.00, called TSAP with rack and slot.
    const Bytes logo = ConnectRequest(LocalTsap, RemoteTsap(1, 0));
    EXPECT_EQ(logo,
        (Bytes { 0x03, 0x00, 0x00, 0x16, 0x11, 0xE0, 0x00, 0x00, 0x00, 0x01, 0x00, 0xC1, 0x02, 0x01, 0x00,
            0xC2, 0x02, 0x01, 0x20, 0xC0, 0x01, 0x09 }));
    EXPECT_EQ(RemoteTsap(0, 1), 0x0101);

    const Bytes setup = DataTpkt(SetupCommunicationPdu(1, 960));
    EXPECT_EQ(setup,
        (Bytes { 0x03, 0x00, 0x00, 0x19, 0x02, 0xF0, 0x80, 0x32, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x08,
            0x00, 0x00, 0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x03, 0xC0 }));

    // Read 2 bytes of DB 0 from byte 1072: bit address 8576 = 0x002180.
    EXPECT_EQ(ReadVarPdu(7, AreaDataBlocks, 0, 1072, 2),
        (Bytes { 0x32, 0x01, 0x00, 0x00, 0x00, 0x07, 0x00, 0x0E, 0x00, 0x00, 0x04, 0x01, 0x12, 0x0A, 0x10,
            0x02, 0x00, 0x02, 0x00, 0x00, 0x84, 0x00, 0x21, 0x80 }));
    const std::uint8_t word[] = { 0x12, 0x34 };
    EXPECT_EQ(WriteVarPdu(8, AreaInputs, 0, 64, word),
        (Bytes { 0x32, 0x01, 0x00, 0x00, 0x00, 0x08, 0x00, 0x0E, 0x00, 0x06, 0x05, 0x01, 0x12, 0x0A, 0x10,
            0x02, 0x00, 0x02, 0x00, 0x00, 0x81, 0x00, 0x02, 0x00, 0x00, 0x04, 0x00, 0x10, 0x12, 0x34 }));
    const Bytes start = PlcStartPdu(9);
    EXPECT_EQ(start.size(), 30u);
    EXPECT_EQ(start[10], 0x28);
    EXPECT_EQ(start[17], 0xFD);
    EXPECT_EQ(PlcStopPdu(9)[10], 0x29);
}

TEST(S7Protocol, RepliesAreTakenOnlyWhenEveryLengthAgrees)
{
    EXPECT_EQ(TpktLength(Bytes { 0x03, 0x00, 0x00, 0x1B }), 27u);
    for (const Bytes& header : { Bytes { 0x02, 0x00, 0x00, 0x1B }, Bytes { 0x03, 0x00, 0x00, 0x06 },
             Bytes { 0x03, 0x00, 0xFF, 0xFF }, Bytes { 0x03, 0x00 } }) {
        EXPECT_FALSE(TpktLength(header));
    }

    const Bytes read { 0x32, 0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x00, 0x06, 0x00, 0x00, 0x04, 0x01,
        0xFF, 0x04, 0x00, 0x10, 0xAB, 0xCD };
    const auto ack = ParseS7Ack(read);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->Reference, 5);
    Bytes out;
    EXPECT_EQ(ParseReadReply(*ack, 2, out), ItemStatus::Ok);
    EXPECT_EQ(out, (Bytes { 0xAB, 0xCD }));
    EXPECT_EQ(ParseReadReply(*ack, 3, out), ItemStatus::Malformed);

    auto refused = read;
    refused[14] = 0x0A;
    EXPECT_EQ(ParseReadReply(*ParseS7Ack(refused), 2, out), ItemStatus::Refused);
    auto wrongFunction = read;
    wrongFunction[12] = 0x05;
    EXPECT_EQ(ParseReadReply(*ParseS7Ack(wrongFunction), 2, out), ItemStatus::Malformed);
    auto shortData = read;
    shortData[9] = 0x07; // announces a byte more than there is
    EXPECT_FALSE(ParseS7Ack(shortData));
    auto job = read;
    job[1] = 0x01;
    EXPECT_FALSE(ParseS7Ack(job));

    const Bytes write { 0x32, 0x03, 0x00, 0x00, 0x00, 0x06, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x05, 0x01,
        0xFF };
    EXPECT_EQ(ParseWriteReply(*ParseS7Ack(write)), ItemStatus::Ok);
    auto writeRefused = write;
    writeRefused[14] = 0x05;
    EXPECT_EQ(ParseWriteReply(*ParseS7Ack(writeRefused)), ItemStatus::Refused);

    EXPECT_FALSE(ParseCotp(Bytes { 0x05, 0xF0, 0x80 })); // header longer than the TPDU
    const auto dt = ParseCotp(Bytes { 0x02, 0xF0, 0x00, 0x32 });
    ASSERT_TRUE(dt);
    EXPECT_FALSE(dt->EndOfTsdu);
    EXPECT_EQ(dt->Payload.size(), 1u);
}

// A sanitizer smoke test: it asserts little itself; the address and undefined-behaviour
// sanitizers of the test build catch a read outside the bytes.
TEST(S7Protocol, RandomAndCutRepliesNeverReadOutsideTheirBytes)
{
    // A sanitizer smoke test: only the sanitizers, seeing a read or write out of bounds, fail it.
    std::mt19937 random(99);
    const Bytes read { 0x32, 0x03, 0x00, 0x00, 0x00, 0x05, 0x00, 0x02, 0x00, 0x06, 0x00, 0x00, 0x04, 0x01,
        0xFF, 0x04, 0x00, 0x10, 0xAB, 0xCD };
    for (int round = 0; round < 5000; ++round) {
        Bytes bytes;
        if (round % 2 == 0) {
            bytes.assign(
                read.begin(), read.begin() + static_cast<std::ptrdiff_t>(random() % (read.size() + 1)));
            if (!bytes.empty()) {
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            }
        } else {
            bytes.resize(random() % 40);
            for (auto& b : bytes) {
                b = static_cast<std::uint8_t>(random() % 3 == 0 ? random() % 8 : random());
            }
        }
        auto heap = std::make_unique<std::uint8_t[]>(bytes.size() + 1);
        std::copy(bytes.begin(), bytes.end(), heap.get());
        const std::span<const std::uint8_t> view(heap.get(), bytes.size());
        (void)TpktLength(view);
        (void)ParseCotp(view);
        if (const auto ack = ParseS7Ack(view)) {
            Bytes out;
            (void)ParseReadReply(*ack, 2, out);
            (void)ParseWriteReply(*ack);
            (void)ParseSetupReply(*ack);
        }
    }
}

} // namespace
} // namespace s7link
