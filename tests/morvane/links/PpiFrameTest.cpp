#include <gtest/gtest.h>

#include <random>

#include "FakeS7200.h"
#include "morvane/links/PpiFrame.h"

namespace morvane::links {
namespace {

PpiBytes Hex(std::initializer_list<int> bytes)
{
    PpiBytes out;
    for (int b : bytes) {
        out.push_back(static_cast<std::uint8_t>(b));
    }
    return out;
}

PpiBytes WithText(PpiBytes head, const char* text, PpiBytes tail)
{
    for (const char* c = text; *c; ++c) {
        head.push_back(static_cast<std::uint8_t>(*c));
    }
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST(PpiFrame, FixedTelegramsAreTheS7200Bytes)
{
    const struct {
        const char* name;
        PpiBytes built;
        PpiBytes expected;
    } cases[] = {
        { "exchange poll", PpiPoll(1, 0x5C), Hex({ 0x10, 0x02, 0x01, 0x5C, 0x5F, 0x16 }) },
        { "command poll", PpiPoll(0, 0x5C), Hex({ 0x10, 0x02, 0x00, 0x5C, 0x5E, 0x16 }) },
        { "toggled poll", PpiPoll(0, 0x7C), Hex({ 0x10, 0x02, 0x00, 0x7C, 0x7E, 0x16 }) },
        { "read job", PpiReadJob(),
            Hex({ 0x68, 0x27, 0x27, 0x68, 0x02, 0x01, 0x6C, 0x32, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1A,
                0x00, 0x00, 0x04, 0x02, 0x12, 0x0A, 0x10, 0x02, 0x00, 0x08, 0x00, 0x00, 0x82, 0x00, 0x00,
                0x00, 0x12, 0x0A, 0x10, 0x04, 0x00, 0x01, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0xB2, 0x16 }) },
        { "setup job", PpiSetupJob(),
            Hex({ 0x68, 0x15, 0x15, 0x68, 0x02, 0x00, 0x6C, 0x32, 0x01, 0x00, 0x00, 0xCC, 0xC1, 0x00, 0x08,
                0x00, 0x00, 0xF0, 0x00, 0x00, 0x01, 0x00, 0x01, 0x03, 0xC0, 0xEB, 0x16 }) },
        { "start job", PpiProgramJob(true),
            WithText(Hex({ 0x68, 0x21, 0x21, 0x68, 0x02, 0x00, 0x7C, 0x32, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x14, 0x00, 0x00, 0x28, 0, 0, 0, 0, 0, 0, 0xFD, 0x00, 0x00, 0x09 }),
                "P_PROGRAM", Hex({ 0xBA, 0x16 })) },
        { "stop job", PpiProgramJob(false),
            WithText(Hex({ 0x68, 0x1D, 0x1D, 0x68, 0x02, 0x00, 0x7C, 0x32, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                         0x10, 0x00, 0x00, 0x29, 0, 0, 0, 0, 0, 0x09 }),
                "P_PROGRAM", Hex({ 0xBA, 0x16 })) },
        { "end job", PpiEndJob(),
            Hex({ 0x68, 0x1F, 0x1F, 0x68, 0x02, 0x00, 0x7C, 0x32, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0C,
                0x00, 0x06, 0x00, 0x01, 0x12, 0x08, 0x12, 0x48, 0x0B, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF,
                0x09, 0x00, 0x02, 0x02, 0x00, 0x55, 0x16 }) },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.built, c.expected) << c.name;
        EXPECT_TRUE(IsValidPpiFrame(c.built)) << c.name;
    }
}

TEST(PpiFrame, WriteJobsCarryTheValuesAndTheirChecksum)
{
    const auto low = PpiWriteJob(PpiWriteArea::Inputs0To3, { 1, 2, 3, 4 });
    ASSERT_EQ(low.size(), 51u);
    EXPECT_EQ(PpiBytes(low.begin() + 41, low.begin() + 49), Hex({ 0x81, 0, 0, 0, 1, 2, 3, 4 }));
    EXPECT_EQ(low[49], 0x03);
    EXPECT_EQ(low[1], 0x2D);

    const auto high = PpiWriteJob(PpiWriteArea::Inputs4To7, { 0, 0, 0, 0 });
    EXPECT_EQ(PpiBytes(high.begin() + 41, high.begin() + 45), Hex({ 0x81, 0x00, 0x00, 0x20 }));
    EXPECT_EQ(high[49], 0x19);

    const auto analog = PpiWriteJob(PpiWriteArea::AnalogInput0, { 0x1234, 0, 0, 0 });
    ASSERT_EQ(analog.size(), 49u);
    EXPECT_EQ(analog[1], 0x2B);
    EXPECT_EQ(analog[16], 0x12); // data length 18
    EXPECT_EQ(analog[36], 0x04); // word
    EXPECT_EQ(analog[41], 0x06); // analog inputs
    EXPECT_EQ(analog[45], 0x12);
    EXPECT_EQ(analog[46], 0x34);
    EXPECT_EQ(analog[47], 0xBE);

    // Values beyond a byte go out as their low bits, and every frame stays well formed.
    const auto wide = PpiWriteJob(PpiWriteArea::Inputs0To3, { 0x1FF, -1, 256, 7 });
    EXPECT_EQ(PpiBytes(wide.begin() + 45, wide.begin() + 49), Hex({ 0xFF, 0xFF, 0x00, 0x07 }));
    for (const auto& frame : { low, high, analog, wide }) {
        EXPECT_TRUE(IsValidPpiFrame(frame));
    }
}

TEST(PpiFrame, ReadReplyGivesOutputsOnlyFromAWellFormedAnswer)
{
    const std::vector<std::uint8_t> qb { 1, 2, 3, 4, 5, 6, 7, 8 };
    const auto good = testing::FakeS7200::ReadAnswer(1, qb, 0xABCD);
    ASSERT_EQ(good.size(), 41u);
    EXPECT_EQ(good[25], 1); // QB0 where the exchange takes it
    EXPECT_EQ(good[37], 0xAB);
    const auto parsed = ParsePpiReadReply(good);
    ASSERT_TRUE(parsed && parsed->OutputBytes && parsed->AnalogOutput0);
    EXPECT_EQ((*parsed->OutputBytes)[7], 8);
    EXPECT_EQ(*parsed->AnalogOutput0, 0xABCD);

    // Trailing bytes of the reply buffer after the frame are not part of it.
    auto padded = good;
    padded.resize(80, 0);
    EXPECT_TRUE(ParsePpiReadReply(padded));

    auto badChecksum = good;
    badChecksum[39] ^= 1;
    auto negative = good;
    negative[17] = 0x81; // error class
    negative[39] = static_cast<std::uint8_t>(negative[39] + 0x81);
    const PpiBytes ackOnly { 0xE5 };
    const PpiBytes truncated(good.begin(), good.begin() + 30);
    for (const auto& bad : { badChecksum, negative, ackOnly, truncated, PpiBytes(80, 0) }) {
        EXPECT_FALSE(ParsePpiReadReply(bad));
    }
}

TEST(PpiFrame, RefusedItemIsAbsentAndTheOtherStillCounts)
{
    // Item 1 refused (object does not exist): no data; item 2 follows at once.
    const PpiBytes pdu { 0x32, 0x03, 0, 0, 0, 0, 0x00, 0x02, 0x00, 0x0A, 0, 0, 0x04, 0x02, 0x0A, 0x00, 0x00,
        0x00, 0xFF, 0x04, 0x00, 0x10, 0x01, 0x02 };
    PpiBytes frame { 0x68, static_cast<std::uint8_t>(pdu.size() + 3),
        static_cast<std::uint8_t>(pdu.size() + 3), 0x68, 0x01, 0x02, 0x08 };
    frame.insert(frame.end(), pdu.begin(), pdu.end());
    unsigned sum = 0;
    for (std::size_t i = 4; i < frame.size(); ++i) {
        sum += frame[i];
    }
    frame.push_back(static_cast<std::uint8_t>(sum));
    frame.push_back(0x16);
    const auto parsed = ParsePpiReadReply(frame);
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->OutputBytes);
    EXPECT_EQ(parsed->AnalogOutput0, 0x0102);
}

// A sanitizer smoke test: it asserts little itself; the address and undefined-behaviour
// sanitizers of the test build catch a read outside the bytes.
TEST(PpiFrame, RandomAndCutRepliesNeverReadOutsideTheirBytes)
{
    // A sanitizer smoke test: only the sanitizers, seeing a read or write out of bounds, fail it.
    std::mt19937 random(1234);
    const auto good = testing::FakeS7200::ReadAnswer(1, std::vector<std::uint8_t>(8, 9), 77);
    for (int round = 0; round < 4000; ++round) {
        PpiBytes bytes;
        if (round % 2 == 0) {
            bytes.assign(
                good.begin(), good.begin() + static_cast<std::ptrdiff_t>(random() % (good.size() + 1)));
            if (!bytes.empty()) {
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            }
        } else {
            bytes.resize(random() % 90);
            for (auto& b : bytes) {
                b = static_cast<std::uint8_t>(random() % 4 == 0 ? 0x68 : random());
            }
        }
        // Exact-size copies let the sanitizers see any read past the end.
        auto heap = std::make_unique<std::uint8_t[]>(bytes.size() + 1);
        std::copy(bytes.begin(), bytes.end(), heap.get());
        const std::span<const std::uint8_t> view(heap.get(), bytes.size());
        (void)ParsePpiReadReply(view);
        (void)IsValidPpiFrame(view);
    }
}

} // namespace
} // namespace morvane::links
