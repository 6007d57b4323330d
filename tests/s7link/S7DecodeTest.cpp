// The frames our client sends, decoded by tshark's S7 dissector: every one must decode with
// no malformed or warning entries.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "S7PeerProcess.h"
#include "morvane/links/PpiFrame.h"
#include "s7link/S7Client.h"

namespace s7link {
namespace {

std::string RunCommand(const std::string& command)
{
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) {
        return "cannot run " + command;
    }
    char chunk[512];
    while (std::fgets(chunk, sizeof chunk, pipe.get())) {
        out += chunk;
    }
    return out;
}

// One frame per line in the hex-dump form text2pcap reads.
void WriteDump(const std::filesystem::path& path, const std::vector<Bytes>& frames)
{
    std::ofstream dump(path);
    for (const auto& frame : frames) {
        dump << "0000 ";
        char hex[4];
        for (auto b : frame) {
            std::snprintf(hex, sizeof hex, " %02x", b);
            dump << hex;
        }
        dump << "\n";
    }
}

struct Decoded {
    std::string Summary; // one line per frame
    std::string Problems; // malformed or warning entries
    std::string Items; // function, area and byte address of each S7 frame
};

Decoded Decode(const std::vector<Bytes>& frames)
{
    const auto dir = std::filesystem::temp_directory_path()
        / ("wb-s7decode-" + std::to_string(::getpid()) + "-" + std::to_string(frames.size()));
    std::filesystem::create_directories(dir);
    WriteDump(dir / "frames.txt", frames);
    const std::string pcap = (dir / "frames.pcap").string();
    RunCommand(std::string(WB_TEXT2PCAP) + " -q -T 40000,102 " + (dir / "frames.txt").string() + " " + pcap
        + " 2>&1");
    Decoded d;
    d.Summary = RunCommand(std::string(WB_TSHARK) + " -r " + pcap + " 2>/dev/null");
    d.Problems = RunCommand(std::string(WB_TSHARK) + " -r " + pcap
        + " -Y '_ws.malformed || _ws.expert.severity >= warning' 2>/dev/null");
    d.Items = RunCommand(std::string(WB_TSHARK) + " -r " + pcap
        + " -Y s7comm -T fields -e s7comm.param.func -e s7comm.param.item.area"
          " -e s7comm.param.item.address.byte 2>/dev/null");
    std::filesystem::remove_all(dir);
    return d;
}

TEST(S7Decode, ClientFramesDecodeCleanly)
{
    testing::S7PeerProcess peer;
    ASSERT_TRUE(peer.Ready()) << peer.Problem();
    std::vector<Bytes> frames;
    S7Client client;
    client.SetSendTap(
        [&](std::span<const std::uint8_t> frame) { frames.emplace_back(frame.begin(), frame.end()); });
    client.SetTimeout(2000000);
    ASSERT_EQ(client.Connect("127.0.0.1", peer.Port(), 0, 1), S7Status::Ok);
    const std::uint8_t bytes[] = { 0x12, 0x34 };
    EXPECT_EQ(client.WriteBytes(AreaInputs, 0, 64, bytes), S7Status::Ok);
    EXPECT_EQ(client.WriteBytes(AreaDataBlocks, 0, 10, std::span(bytes).first(1)), S7Status::Ok);
    EXPECT_EQ(client.ReadBytes(AreaOutputs, 0, 0, 8), S7Status::Ok);
    EXPECT_EQ(client.ReadBytes(AreaDataBlocks, 0, 1072, 2), S7Status::Ok);
    client.Start();
    client.Stop();
    ASSERT_EQ(frames.size(), 8u);

    const auto d = Decode(frames);
    EXPECT_NE(d.Summary.find("CR TPDU"), std::string::npos) << d.Summary;
    EXPECT_NE(d.Summary.find("Setup communication"), std::string::npos) << d.Summary;
    EXPECT_NE(d.Summary.find("Write Var"), std::string::npos) << d.Summary;
    EXPECT_NE(d.Summary.find("Read Var"), std::string::npos) << d.Summary;
    EXPECT_EQ(d.Problems, "");
    // Functions, areas and byte addresses as the dissector reads them.
    EXPECT_NE(d.Items.find("0x05\t0x81\t64"), std::string::npos) << d.Items;
    EXPECT_NE(d.Items.find("0x04\t0x84\t1072"), std::string::npos) << d.Items;
    EXPECT_NE(d.Items.find("0x28"), std::string::npos) << d.Items;
    EXPECT_NE(d.Items.find("0x29"), std::string::npos) << d.Items;
}

// The S7 PDUs inside the PPI telegrams, carried over ISO-on-TCP for the dissector's sake.
TEST(S7Decode, PpiTelegramPdusDecodeCleanly)
{
    using namespace morvane::links;
    std::vector<Bytes> frames;
    for (const auto& telegram : { PpiSetupJob(), PpiReadJob(), PpiProgramJob(true), PpiProgramJob(false),
             PpiEndJob(), PpiWriteJob(PpiWriteArea::Inputs0To3, { 1, 2, 3, 4 }),
             PpiWriteJob(PpiWriteArea::Inputs4To7, { 5, 6, 7, 8 }),
             PpiWriteJob(PpiWriteArea::AnalogInput0, { 0x1234, 0, 0, 0 }) }) {
        frames.push_back(DataTpkt(std::span(telegram).subspan(7, telegram.size() - 9)));
    }
    const auto d = Decode(frames);
    EXPECT_EQ(d.Problems, "");
    EXPECT_NE(d.Summary.find("Setup communication"), std::string::npos) << d.Summary;
    EXPECT_NE(d.Items.find("0x04\t0x82,0x07\t0,0"), std::string::npos) << d.Items; // QB0..7 and AQW0
    EXPECT_NE(d.Summary.find("Userdata"), std::string::npos) << d.Summary;
}

} // namespace
} // namespace s7link
