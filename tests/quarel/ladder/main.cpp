// One application for the whole test binary, on the offscreen platform unless told otherwise, so
// that the tests that compare pictures draw with the ladder window's fonts.
#include "platform/windows/App.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::App app(argc, argv, "test_ladder");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
