// An exchange that reads and writes nothing after (a box opened between the two) ends once the
// program's event loop goes idle, so the other program's exchanges are not left out.

#include "platform/clipboard/ClipboardXcb.h"
#include "support/XvfbServer.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testsupport::XvfbServer;

TEST(ClipboardXcbIdle, GoingIdleEndsAnExchangeThatOnlyRead)
{
    XvfbServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    // A lock left held would keep the other's exchanges out for a minute.
    platform::ClipboardXcbOptions patient;
    patient.LockTimeoutMs = 60000;
    auto reading = platform::ClipboardXcb::Connect(server.Display(), patient);
    auto other = platform::ClipboardXcb::Connect(server.Display(), patient);
    ASSERT_TRUE(reading && other);

    ASSERT_TRUE(reading->BeginExchange());
    EXPECT_EQ(reading->ReadText(), std::nullopt);
    EXPECT_FALSE(other->BeginExchange());
    QEventLoop idle;
    QTimer::singleShot(20, &idle, &QEventLoop::quit);
    idle.exec();

    EXPECT_TRUE(other->BeginExchange());
    EXPECT_TRUE(other->WriteText("E/S"));
}

} // namespace
