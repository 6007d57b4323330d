// A peer that npm did not build, or built wrong, fails its tests at once with the reason and
// npm's log, rather than after the wait for a server that never says it listens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "S7PeerProcess.h"

namespace s7link::testing {
namespace {

namespace fs = std::filesystem;

class S7PeerBuildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path()
            / ("wb-s7peer-" + std::to_string(::getpid()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "node_modules");
        build = ConfiguredS7Peer();
        build.Modules = (folder / "node_modules").string();
        build.Log = (folder / "npm-install.log").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    fs::path folder;
    S7PeerBuild build;
};

TEST_F(S7PeerBuildTest, APeerNotBuiltNamesWhatIsMissingAndNpmsLog)
{
    const std::string module = build.Modules + "/node-snap7/build/Release/node_snap7.node";
    const struct {
        const char* name;
        const char* log; // npm's log, none when null
        const char* node;
        std::vector<std::string> said;
    } cases[] = {
        { "npm could not fetch it",
            "npm http fetch GET https://registry.example/node-snap7 attempt 1 failed\n\n"
            "npm error code ENOTFOUND\nnpm error network request failed\n",
            "/usr/bin/node",
            { "is not built", module, build.Log, "npm error code ENOTFOUND",
                "npm error network request failed" } },
        { "npm never ran", nullptr, "/usr/bin/node",
            { "is not built", module, "npm wrote no log", build.Log, "node or npm was not found" } },
        { "no node", nullptr, "", { "node was not found", "install-deps.sh" } },
    };
    for (const auto& c : cases) {
        fs::remove(build.Log);
        if (c.log) {
            Write(build.Log, c.log);
        }
        build.Node = c.node;
        const S7PeerProcess peer(build);
        EXPECT_FALSE(peer.Ready()) << c.name;
        for (const auto& text : c.said) {
            EXPECT_NE(peer.Problem().find(text), std::string::npos)
                << c.name << ": no \"" << text << "\" in\n"
                << peer.Problem();
        }
    }
}

TEST_F(S7PeerBuildTest, APeerBuiltWrongSaysHowItEndedAndNamesNpmsLog)
{
    if (build.Node.empty()) {
        GTEST_SKIP() << "no node to run a peer with";
    }
    // The package is in place, but its compiled part is no library node can load.
    Write(folder / "node_modules/node-snap7/package.json", R"({ "name": "node-snap7", "main": "index.js" })");
    Write(folder / "node_modules/node-snap7/index.js",
        "module.exports = require('./build/Release/node_snap7.node');\n");
    Write(folder / "node_modules/node-snap7/build/Release/node_snap7.node", "not a library\n");
    Write(build.Log, "gyp info ok\n");

    const S7PeerProcess peer(build);
    EXPECT_FALSE(peer.Ready());
    // It ended by itself: nothing was waited for.
    EXPECT_NE(peer.Problem().find("ended with status 1 before it listened"), std::string::npos)
        << peer.Problem();
    EXPECT_NE(peer.Problem().find("node_snap7.node"), std::string::npos) << peer.Problem();
    EXPECT_NE(peer.Problem().find(build.Log), std::string::npos) << peer.Problem();
}

} // namespace
} // namespace s7link::testing
