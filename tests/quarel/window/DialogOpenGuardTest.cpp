// DialogOpenFlag through guards inside guards: an inner guard gives back the outer one's 1,
// whichever way it ends, and the outer one ends with the 0 it found.
#include "quarel/window/DialogOpenGuard.h"

#include <gtest/gtest.h>

using quarel::window::DialogOpenGuard;

TEST(DialogOpenGuard, AnInnerGuardLeavesTheOuterOnesFlagAndTheOuterOneEndsAt0)
{
    quarel::engine::PlcState plc;
    {
        DialogOpenGuard outer(plc);
        {
            DialogOpenGuard inner(plc);
            EXPECT_EQ(plc.DialogOpenFlag, 1);
        }
        EXPECT_EQ(plc.DialogOpenFlag, 1);
        {
            DialogOpenGuard notOpened(plc, false); // a command that pauses only in RUN
        }
        EXPECT_EQ(plc.DialogOpenFlag, 1);
        {
            DialogOpenGuard inner(plc, false);
            inner.Open();
            inner.Close(); // a file dialog part
            EXPECT_EQ(plc.DialogOpenFlag, 1);
            inner.Open();
        }
        EXPECT_EQ(plc.DialogOpenFlag, 1);
    }
    EXPECT_EQ(plc.DialogOpenFlag, 0);

    // On its own, Close lets the scans run again and Open pauses them once more.
    DialogOpenGuard alone(plc);
    alone.Close();
    EXPECT_EQ(plc.DialogOpenFlag, 0);
    alone.Open();
    EXPECT_EQ(plc.DialogOpenFlag, 1);
}
