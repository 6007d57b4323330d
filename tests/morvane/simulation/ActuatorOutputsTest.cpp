// Which of its two outputs an actuator reads, by what column 2500 records: only a field that
// records the other output alone leaves one unread.
#include "PlantFixture.h"

#include <string>
#include <vector>

using namespace planttest;

namespace {

class ActuatorOutputs : public PlantFixture { };

} // namespace

TEST_F(ActuatorOutputs, AnOutputIsLeftUnreadOnlyWhereTheFieldRecordsTheOtherAlone)
{
    // From rest, a tick with the first output (Q0.0) alone on sets the extend latch (out,
    // gripping) when that output is read; a tick with the second (Q0.1) alone then sets the
    // retract latch when it is read. Unread, nothing changes: the cylinder and gripper are
    // bistable, the axis stands.
    struct Element {
        const char* name;
        int subtype, valve;
    };
    const Element elements[] = { { "cylinder", 13, 1 }, { "gripper", 300, 1 }, { "electric axis", 30, 0 } };
    struct Field {
        int used;
        int first, second; // 1: read
    };
    // 0 and 2 are written by no dialog but stand in hand-made files.
    const Field fields[] = { { 0, 1, 1 }, { 1, 1, 0 }, { 10, 0, 1 }, { 11, 1, 1 }, { 2, 1, 1 } };
    for (const Element& e : elements)
        for (const Field& f : fields) {
            SCOPED_TRACE(std::string(e.name) + ", column 2500 = " + std::to_string(f.used));
            NewScene();
            const int slot = Put(Actuator, 100, 100, 260, 142,
                { { ElementColumn::Variant, e.subtype }, { ElementColumn::Area, e.valve },
                    { ElementColumn::Speed, 50 }, { ElementColumn::Bit2, 1 },
                    { ElementColumn::Shape, f.used } });
            Start();
            const std::vector<int> extend
                = Drive({ { 1, 0 }, { 0, 1 } }, [&] { return Elements().ExtendLatch.Get(slot); });
            EXPECT_EQ(extend.front(), f.first);
            EXPECT_EQ(Elements().RetractLatch.Get(slot), f.second);
        }
}
