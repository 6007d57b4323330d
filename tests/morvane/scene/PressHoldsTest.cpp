// The presses and releases kept for each PLC side: in order, as many at once as can go together,
// only while the side answers and for at most two seconds, and never one sent ahead of another.
#include "morvane/scene/PressHolds.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace morvane::scene;

namespace {

constexpr unsigned Quarel = SideBit(PlcSide::Quarel);
constexpr unsigned Logo = SideBit(PlcSide::Logo);
constexpr unsigned Ppi = SideBit(PlcSide::Ppi);
constexpr std::int64_t Limit = PressHolds::LimitMs;

// START on I0.0 (at rest 0) and the normally closed STOP on I0.1 (at rest 1), as the conveyor
// example has them; IB0 = 2 is both at rest.
class PressHoldsTest : public ::testing::Test {
protected:
    PressHoldsTest() { bits.Set(0, 1, 1); }

    // One operation at `now`: the bits it sets, held for `sides`.
    void Operate(std::initializer_list<std::pair<int, int>> bitValues, unsigned sides)
    {
        const PressHolds::Bytes before = PressHolds::Packed(bits);
        for (const auto& [bit, value] : bitValues)
            bits.Set(0, bit, value);
        holds.HoldChanges(before, bits, sides, now);
    }
    void Click(int bit, unsigned sides)
    {
        const int rest = bits.Get(0, bit);
        Operate({ { bit, 1 - rest } }, sides);
        Operate({ { bit, rest } }, sides);
    }
    // IB0 as a text or write going out to the side now carries it.
    int Sent(PlcSide side) { return holds.Send(side, PressHolds::Packed(bits), now)[0]; }
    // Quarel's text shows what it was sent.
    void QuarelReads()
    {
        PressHolds::Bytes inputs {};
        inputs[0] = Sent(PlcSide::Quarel);
        holds.Echoed(PlcSide::Quarel, inputs, now);
    }
    // Quarel's text shows what its program last read, the buttons at rest: it exports only, or
    // a question box holds the program up.
    void QuarelEchoesRest()
    {
        PressHolds::Bytes inputs {};
        inputs[0] = 2;
        holds.Echoed(PlcSide::Quarel, inputs, now);
    }
    void Acknowledged(PlcSide side) { holds.Acknowledged(side, now); }

    BitImage bits;
    PressHolds holds;
    std::int64_t now = 0;
};

TEST_F(PressHoldsTest, EachSideGetsWhatCanGoTogetherInTurnUntilItHasAnsweredIt)
{
    // Operations in their order, as many in one text or write as can go together: none on a
    // bit that one before it changes, none ahead of one held before it.
    enum Action {
        StartDown, // START pressed: I0.0 1
        StartUp,
        StopDown, // STOP pressed: I0.1 0
        StopUp,
        BothDown, // START and STOP pressed in one operation
        SelectorTo3, // a selector switch from its middle to I0.3
        SelectorTo2, // the selector from I0.3 to I0.2 in one operation: I0.2 on, I0.3 off
        Reads, // Quarel's text shows what it was sent last
        EchoesRest, // Quarel's text shows an older read, both buttons at rest
        EchoesStart, // Quarel's text shows START pressed, whatever it was sent
        Acknowledges, // the LOGO acknowledges the write it was sent last
    };
    struct Step {
        Action action;
        int sent; // IB0 the side is sent after the step; -1: nothing goes out then
    };
    const struct {
        const char* name;
        unsigned side;
        std::vector<Step> steps;
    } cases[] = {
        { "START then STOP clicked before Quarel reads: START's release goes with STOP's press", Quarel,
            { { StartDown, -1 }, { StartUp, -1 }, { StopDown, -1 }, { StopUp, 3 }, { EchoesRest, 3 },
                { Reads, 0 }, { Reads, 2 }, { Reads, 2 } } },
        { "the same for a PLC that acknowledges every write", Logo,
            { { StartDown, -1 }, { StartUp, -1 }, { StopDown, -1 }, { StopUp, 3 }, { Acknowledges, 0 },
                { Acknowledges, 2 }, { Acknowledges, 2 } } },
        { "a change waits for those before it, then goes with the next that can", Logo,
            { { StartDown, -1 }, { StartUp, -1 }, { StopDown, 3 }, { Acknowledges, 0 }, { Acknowledges, 0 },
                { StopUp, 2 }, { Acknowledges, 2 } } },
        { "a press held down goes with the presses after it on other buttons", Quarel,
            { { StartDown, 3 }, { StopDown, 1 }, { StartUp, 1 }, { Reads, 0 }, { StopUp, 2 },
                { Reads, 2 } } },
        { "one operation on two bits goes whole; a change of one of them waits for its answer", Quarel,
            { { BothDown, 1 }, { StartUp, 1 }, { Reads, 0 }, { StopUp, 2 }, { Reads, 2 } } },
        { "a selector turned twice before Quarel reads goes to each position in turn, never to both", Quarel,
            { { SelectorTo3, 10 }, { SelectorTo2, 10 }, { Reads, 6 }, { Reads, 6 } } },
        { "Quarel's text showing a press it was not sent yet ends nothing", Quarel,
            { { StartDown, -1 }, { StartUp, -1 }, { EchoesStart, 3 }, { Reads, 2 }, { Reads, 2 } } },
        { "an acknowledgement of a write that carried no change ends none", Logo,
            { { StartDown, -1 }, { StartUp, -1 }, { Acknowledges, 3 }, { Acknowledges, 2 },
                { Acknowledges, 2 } } },
    };
    for (const auto& c : cases) {
        bits = {};
        bits.Set(0, 1, 1);
        holds = {};
        const PlcSide side = c.side == Quarel ? PlcSide::Quarel : PlcSide::Logo;
        int lastSent = Sent(side);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const Step& step = c.steps[i];
            PressHolds::Bytes inputs {};
            switch (step.action) {
            case StartDown:
            case StartUp:
                Operate({ { 0, step.action == StartDown ? 1 : 0 } }, c.side);
                break;
            case StopDown:
            case StopUp:
                Operate({ { 1, step.action == StopDown ? 0 : 1 } }, c.side);
                break;
            case BothDown:
                Operate({ { 0, 1 }, { 1, 0 } }, c.side);
                break;
            case SelectorTo3:
                Operate({ { 3, 1 } }, c.side);
                break;
            case SelectorTo2:
                Operate({ { 2, 1 }, { 3, 0 } }, c.side);
                break;
            case Reads:
                inputs[0] = lastSent;
                holds.Echoed(side, inputs, now);
                break;
            case EchoesRest:
            case EchoesStart:
                inputs[0] = step.action == EchoesRest ? 2 : 3;
                holds.Echoed(side, inputs, now);
                break;
            case Acknowledges:
                Acknowledged(side);
                break;
            }
            if (step.sent < 0)
                continue;
            lastSent = Sent(side);
            EXPECT_EQ(lastSent, step.sent) << c.name << ", step " << i;
        }
        EXPECT_FALSE(holds.Holds(side)) << c.name;
        EXPECT_EQ(Sent(PlcSide::Ppi), bits.Pack(0)) << c.name << ": nothing was held for a side not in use";
    }
}

TEST_F(PressHoldsTest, AChangeNotReadWithinTwoSecondsIsDroppedWithThoseHeldAfterIt)
{
    // Steps at a time, each followed by what the side is sent then.
    enum Action {
        ClickStart, // START clicked, held for Quarel and the LOGO
        ClickStop,
        PressStop, // and kept down
        ClickStartPastCapacity, // START clicked until the holds are full, then STOP pressed
        Reads, // Quarel's text shows what it was sent
        EchoesRest, // Quarel's text shows the buttons at rest, what its program last read
        Silent, // no Quarel text
        LogoAcknowledges,
    };
    struct Step {
        std::int64_t ms;
        Action action;
        int quarel; // IB0 sent to Quarel after the step
        int logo = 2;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        { "read in time, STOP clicked later goes with START's release",
            { { 0, ClickStart, 3, 3 }, { 1000, EchoesRest, 3, 3 }, { 1500, Reads, 2, 3 },
                { 1600, ClickStop, 0, 3 }, { 1650, Reads, 2, 3 }, { 1700, Reads, 2, 3 },
                { 2000, Reads, 2, 2 } } },
        { "not read in two seconds while the side answers",
            { { 0, ClickStart, 3, 3 }, { 1999, EchoesRest, 3, 3 }, { 2000, EchoesRest, 2, 2 },
                { 2100, Reads, 2, 2 }, { 5000, Reads, 2, 2 } } },
        { "answering again after a silence does not lengthen the wait",
            { { 0, Silent, 2 }, { 1000, ClickStart, 3, 3 }, { 1500, EchoesRest, 3, 3 },
                { 2999, EchoesRest, 3, 3 }, { 3000, EchoesRest, 2, 2 } } },
        { "not read while silent",
            { { 0, ClickStart, 3, 3 }, { 100, Silent, 3, 3 }, { 1999, Silent, 3, 3 }, { 2000, Silent, 2, 2 },
                { 2100, Reads, 2, 2 } } },
        { "changes held after a dropped one go with it, a button still down is sent down",
            { { 0, ClickStart, 3, 3 }, { 1000, ClickStart, 3, 3 }, { 1900, PressStop, 3, 3 },
                { 2000, EchoesRest, 0, 0 }, { 2100, Reads, 0, 0 } } },
        { "a PLC that takes every write, sent a press too late for it",
            { { 0, ClickStart, 3, 3 }, { 0, ClickStart, 3, 3 }, { 1000, LogoAcknowledges, 3, 2 },
                { 2000, LogoAcknowledges, 2, 2 }, { 2100, LogoAcknowledges, 2, 2 } } },
        { "past the capacity nothing waits longer than those held",
            { { 0, ClickStartPastCapacity, 3, 3 }, { 1000, Reads, 2, 3 }, { 1999, Reads, 3, 3 },
                { 2000, EchoesRest, 0, 0 }, { 2001, LogoAcknowledges, 0, 0 } } },
    };
    for (const auto& c : cases) {
        bits = {};
        bits.Set(0, 1, 1);
        holds = {};
        for (const Step& step : c.steps) {
            now = step.ms;
            switch (step.action) {
            case ClickStart:
                Click(0, Quarel | Logo);
                break;
            case ClickStop:
                Click(1, Quarel | Logo);
                break;
            case PressStop:
                Operate({ { 1, 0 } }, Quarel | Logo);
                break;
            case ClickStartPastCapacity:
                for (int i = 0; i < PressHolds::Capacity / 2; ++i)
                    Click(0, Quarel | Logo);
                Operate({ { 1, 0 } }, Quarel | Logo);
                break;
            case Reads:
                QuarelReads();
                break;
            case EchoesRest:
                QuarelEchoesRest();
                break;
            case Silent:
                holds.Unanswered(PlcSide::Quarel, now);
                break;
            case LogoAcknowledges:
                Acknowledged(PlcSide::Logo);
                break;
            }
            const std::string when = std::string(c.name) + " at " + std::to_string(step.ms);
            EXPECT_EQ(Sent(PlcSide::Quarel), step.quarel) << when;
            EXPECT_EQ(Sent(PlcSide::Logo), step.logo) << when;
        }
    }
}

TEST_F(PressHoldsTest, ASideSilentForTwoSecondsHoldsNoClickMadeWhileItIsSilent)
{
    // An answer restarts the count: what counts is two seconds without one.
    holds.Unanswered(PlcSide::Quarel, 0);
    holds.Unanswered(PlcSide::Quarel, Limit - 1);
    now = Limit - 1;
    QuarelReads();
    // Quarel's exchange ends: no text from 3000 on. The S7-200 answers on.
    holds.Unanswered(PlcSide::Quarel, 3000);
    EXPECT_FALSE(holds.Silent(PlcSide::Quarel));
    now = 4000;
    Click(0, Quarel | Ppi);
    EXPECT_EQ(Sent(PlcSide::Quarel), 3) << "held: not silent for two seconds yet";
    holds.Unanswered(PlcSide::Quarel, 3000 + Limit);
    EXPECT_TRUE(holds.Silent(PlcSide::Quarel));
    EXPECT_FALSE(holds.Holds(PlcSide::Quarel));

    // Clicks while it stays silent are not held: the START press below is sent only while the
    // button is down.
    now = 3000 + Limit + 100;
    Click(0, Quarel | Ppi);
    Click(0, Quarel | Ppi);
    EXPECT_FALSE(holds.Holds(PlcSide::Quarel));
    Operate({ { 0, 1 } }, Quarel | Ppi);
    EXPECT_EQ(Sent(PlcSide::Quarel), 3);
    Operate({ { 0, 0 } }, Quarel | Ppi);
    EXPECT_EQ(Sent(PlcSide::Quarel), 2);

    // The S7-200, which answered, keeps its own: the four clicks in turn.
    EXPECT_TRUE(holds.Holds(PlcSide::Ppi));
    EXPECT_FALSE(holds.Silent(PlcSide::Ppi));
    for (const int sent : { 3, 2, 3, 2, 3, 2, 3, 2, 2 }) {
        EXPECT_EQ(Sent(PlcSide::Ppi), sent);
        Acknowledged(PlcSide::Ppi);
    }

    // Quarel back: nothing old comes, and a click from now on is held again.
    QuarelReads();
    EXPECT_FALSE(holds.Silent(PlcSide::Quarel));
    EXPECT_EQ(Sent(PlcSide::Quarel), 2);
    Click(0, Quarel);
    EXPECT_EQ(Sent(PlcSide::Quarel), 3);

    // Clear (out of RUN) forgets the silence too.
    holds.Unanswered(PlcSide::Logo, 0);
    holds.Unanswered(PlcSide::Logo, Limit);
    ASSERT_TRUE(holds.Silent(PlcSide::Logo));
    holds.Clear();
    EXPECT_FALSE(holds.Silent(PlcSide::Logo));
    EXPECT_FALSE(holds.Holds(PlcSide::Quarel));
    holds.Unanswered(PlcSide::Logo, 10 * Limit);
    Click(0, Logo);
    EXPECT_EQ(Sent(PlcSide::Logo), 3);
}

TEST_F(PressHoldsTest, PastTheCapacityNoOperationIsSentAheadOfThoseHeld)
{
    // Each click is two changes: the holds fill with START clicks.
    for (int i = 0; i < PressHolds::Capacity / 2; ++i)
        Click(0, Logo);
    // Past the capacity: STOP pressed and held down, then START pressed again and held down.
    Operate({ { 1, 0 } }, Logo);
    Operate({ { 0, 1 } }, Logo);
    ASSERT_EQ(bits.Pack(0), 1);
    // Every held click in turn, STOP never pressed with START; then the bits as they stand.
    for (int i = 0; i < PressHolds::Capacity / 2; ++i) {
        ASSERT_EQ(Sent(PlcSide::Logo), 3) << "press " << i;
        Acknowledged(PlcSide::Logo);
        ASSERT_EQ(Sent(PlcSide::Logo), 2) << "release " << i;
        // An operation that finds room again is not held ahead of those that found none.
        if (i == 0) {
            Operate({ { 0, 0 } }, Logo);
            Operate({ { 0, 1 } }, Logo);
        }
        Acknowledged(PlcSide::Logo);
    }
    EXPECT_FALSE(holds.Holds(PlcSide::Logo));
    EXPECT_EQ(Sent(PlcSide::Logo), 1);
    Click(0, Logo); // START let go and pressed again
    EXPECT_EQ(Sent(PlcSide::Logo), 0) << "held again once the side has caught up";
}

TEST_F(PressHoldsTest, ABitNoOperationChangedIsSentAsItIs)
{
    // A sensor on I0.5 moves by itself while START's click is held, and while operations past the
    // capacity wait.
    Click(0, Quarel);
    for (const int sensor : { 1, 0, 1 }) {
        bits.Set(0, 5, sensor);
        EXPECT_EQ(Sent(PlcSide::Quarel), 3 | sensor << 5);
    }
    for (int i = 0; i < PressHolds::Capacity; ++i)
        Click(0, Quarel);
    Click(1, Quarel);
    for (const int sensor : { 0, 1 }) {
        bits.Set(0, 5, sensor);
        EXPECT_EQ(Sent(PlcSide::Quarel), 3 | sensor << 5);
    }
    // Bytes other than the held ones pass as they are.
    PressHolds::Bytes packed = PressHolds::Packed(bits);
    packed[4] = 0x5A;
    EXPECT_EQ(holds.Send(PlcSide::Quarel, packed, now)[4], 0x5A);
}

} // namespace
