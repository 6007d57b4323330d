// One application for the whole test binary, for the fonts that captions and displays are
// written in; no display is needed.
#include "platform/windows/App.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::App app(argc, argv, "test_morvane_simulation");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
