// A read that no write follows (a paste) ends its exchange once the program's event loop goes
// idle, so the other program is not kept waiting.

#include "platform/clipboard/ClipboardXcb.h"
#include "support/XvfbServer.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

using testsupport::XvfbServer;

TEST(ClipboardXcbIdle, GoingIdleEndsAnExchangeThatOnlyRead)
{
    XvfbServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    // A lock left held would keep the other's write waiting a minute, far beyond any write on a
    // loaded machine.
    platform::ClipboardXcbOptions patient;
    patient.LockTimeoutMs = 60000;
    auto pasting = platform::ClipboardXcb::Connect(server.Display(), patient);
    auto other = platform::ClipboardXcb::Connect(server.Display(), patient);
    ASSERT_TRUE(pasting && other);

    EXPECT_EQ(pasting->ReadText(), std::nullopt);
    QEventLoop idle;
    QTimer::singleShot(20, &idle, &QEventLoop::quit);
    idle.exec();

    const auto start = Clock::now();
    EXPECT_TRUE(other->WriteText("E/S"));
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(30));
}

} // namespace
