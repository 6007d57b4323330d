/*
 * Tests PanelMouse's hit tests and its handling of the module dialog's answer. SwitchAt maps a
 * click to an input byte and bit from the CPU type and slot codes. TargetAt finds what a
 * double-click falls on and the next free input and output bytes. Apply turns ModuleDialogResult
 * into a change of slots, controls and analog words, and reports it as a ModuleChange. The last
 * test paints a Station first, so Apply removes windows that a paint made.
 */
#include "tests/quarel/panel/PanelRecorders.h"

#include "quarel/panel/PanelControlSets.h"
#include "quarel/panel/PanelMouse.h"

#include <gtest/gtest.h>

namespace {

using namespace panelcoretest;
using Target = DoubleClickTarget::Kind;

// Fills slots 0, 1, … in the order given; slots past the list are not set.
SlotCodes Slots(std::vector<int> codes)
{
    SlotCodes slots;
    for (std::size_t k = 0; k < codes.size(); ++k)
        slots.Set(static_cast<int>(k), codes[k]);
    return slots;
}

TEST(PanelMouse, ASwitchIsHitWithinItsRectangle)
{
    struct Case {
        const char* what;
        int cpu;
        std::vector<int> slots;
        int x;
        int y;
        std::optional<SwitchBit> hit;
    };
    // On a CPU 214 each switch is 16 pixels wide from x 60 and spans rows 297 to 322; a gap after
    // byte 0 puts I1.5 at 284. A CPU 221 stops at I0.5, so 204 hits nothing. Module bytes follow
    // the CPU's: an EM223 4/4 in slot 0 of a 214 is byte 2 and stops after four bits. Output
    // modules have no switches, and a CPU 212 has none past slot 1.
    const std::vector<Case> cases {
        { "I0.0 top-left", 214, {}, 60, 297, SwitchBit { 0, 0 } },
        { "I0.0 bottom-right", 214, {}, 75, 322, SwitchBit { 0, 0 } },
        { "I0.1 touches it", 214, {}, 76, 297, SwitchBit { 0, 1 } },
        { "above", 214, {}, 60, 296, std::nullopt },
        { "below", 214, {}, 60, 323, std::nullopt },
        { "I1.5 after the gap", 214, {}, 204 + 80, 300, SwitchBit { 1, 5 } },
        { "in the gap", 214, {}, 190, 300, std::nullopt },
        { "CPU 221 I0.4", 221, {}, 172, 310, SwitchBit { 0, 4 } },
        { "CPU 221 I0.5", 221, {}, 188, 310, SwitchBit { 0, 5 } },
        { "CPU 221 past its inputs", 221, {}, 204, 310, std::nullopt },
        { "EM223 4/4 in slot 0 of a CPU 214", 214, { 2234 }, 747, 300, SwitchBit { 2, 3 } },
        { "no fifth switch on an EM223 4/4", 214, { 2234 }, 763, 300, std::nullopt },
        { "EM221 on a CPU 226 from x 607", 226, { 21 }, 607, 300, SwitchBit { 3, 0 } },
        { "... to x 622", 226, { 21 }, 622, 300, SwitchBit { 3, 0 } },
        { "second byte of an EM223 16/16", 224, { 2316 }, 383 + 179 + 16, 300, SwitchBit { 3, 1 } },
        { "an output module has no switch", 214, { 222 }, 866 + 16, 300, std::nullopt },
        { "a CPU 212 stops after slot 1", 212, { 22, 221, 221, 221 }, 1030 + 71, 300, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PanelMouse::SwitchAt(c.cpu, Slots(c.slots), c.x, c.y), c.hit) << c.what;
    // The band the view sends to the switches, and not to the double-click, has the same rows.
    for (const int y : { 296, 297, 322, 323 })
        EXPECT_EQ(PanelMouse::InSwitchBand(y), y >= 297 && y <= 322) << y;
}

TEST(PanelMouse, SwitchesPastByte15AreNotThere)
{
    // Seven EM223 16/16 on a CPU 226 count to byte 17; the last module's second byte is 16.
    const SlotCodes slots = Slots({ 2316, 2316, 2316, 2316, 2316, 2316, 2316 });
    // Each EM223 16/16 on a 22X CPU takes 416 pixels, so the seventh starts 6×416 past the first.
    // Its first byte, 15, has switches and its second, 16, does not.
    const int last = 598 + 6 * 416 + 9;
    EXPECT_EQ(PanelMouse::SwitchAt(226, slots, last + 35, 300), (SwitchBit { 15, 0 }));
    EXPECT_FALSE(PanelMouse::SwitchAt(226, slots, last + 179, 300));
}

TEST(PanelMouse, ADoubleClickFindsTheCpuOrASlot)
{
    const SlotCodes slots = Slots({ 221, 222 });
    // On a CPU 214 the CPU reaches x 595 and slots start at 596, each 271 wide; rows count only
    // through 253.
    const DoubleClickTarget cpu = PanelMouse::TargetAt(214, slots, 595, 100);
    EXPECT_EQ(cpu.What, Target::Cpu);
    EXPECT_EQ(PanelMouse::TargetAt(214, slots, 595, 254).What, Target::Nothing);

    const DoubleClickTarget first = PanelMouse::TargetAt(214, slots, 596, 10);
    EXPECT_EQ(first.What, Target::Slot);
    EXPECT_EQ(first.Slot, 0);
    // The counts run through the slot hit: the 214's two input and two output bytes plus the
    // EM221's input byte give 3 and 2.
    EXPECT_EQ(first.NextInputByte, 3); // the bytes after the slot
    EXPECT_EQ(first.NextOutputByte, 2);

    const DoubleClickTarget empty = PanelMouse::TargetAt(214, slots, 596 + 2 * 271 + 270, 253);
    EXPECT_EQ(empty.What, Target::Slot);
    EXPECT_EQ(empty.Slot, 2);
    EXPECT_EQ(empty.NextInputByte, 3); // where a new module would start
    EXPECT_EQ(empty.NextOutputByte, 3);

    // A slot after an empty one gives MissingPredecessor. A CPU 212 has no slot 2, a CPU 221 has
    // no slots, and type 300 finds nothing.
    EXPECT_EQ(PanelMouse::TargetAt(214, slots, 596 + 3 * 271 + 5, 100).What, Target::MissingPredecessor);
    EXPECT_EQ(PanelMouse::TargetAt(212, slots, 488 + 2 * 271 + 5, 100).What, Target::Nothing);
    EXPECT_EQ(PanelMouse::TargetAt(221, slots, 200, 100).What, Target::Cpu);
    EXPECT_EQ(PanelMouse::TargetAt(221, slots, 300, 100).What, Target::Nothing);
    EXPECT_EQ(PanelMouse::TargetAt(300, slots, 100, 100).What, Target::Nothing);
    // A 22X slot is as wide as its module: 213 for an EM223 8/8, 138 when empty.
    const SlotCodes wide = Slots({ 238 });
    // On a CPU 224 slots start at x 375 and their width follows the module. At 375+215+138 the
    // click is still in the empty slot 1; one pixel further is slot 2, with nothing before it.
    EXPECT_EQ(PanelMouse::TargetAt(224, wide, 375 + 213, 100).Slot, 0);
    EXPECT_EQ(PanelMouse::TargetAt(224, wide, 375 + 215 + 138, 100).Slot, 1);
    EXPECT_EQ(PanelMouse::TargetAt(224, wide, 375 + 215 + 139, 100).What, Target::MissingPredecessor);
}

TEST(PanelMouse, TheModuleDialogsAnswerKeepsTheChainWhole)
{
    struct Case {
        const char* what;
        int cpu;
        std::vector<int> slots;
        int slot;
        int result;
        int removedIsAnalog;
        int nextIn;
        int nextOut;
        ModuleChange change;
        std::vector<int> after;
    };
    // Result −1 removes, 0 refuses, the slot's own code accepts unchanged, and another code fills
    // an empty slot. Removing slot 0 before a filled slot 1 gives LaterModulesExist and keeps
    // both. An addition gives None when it would be a fifth analog module on a 224, when input
    // bytes have passed 8, or when the code belongs to the other family.
    const std::vector<Case> cases {
        { "add a digital module", 214, { 221, 222 }, 2, 221, 0, 3, 3, ModuleChange::Changed,
            { 221, 222, 221 } },
        { "remove a module before another", 214, { 221, 222 }, 0, -1, 0, 3, 2,
            ModuleChange::LaterModulesExist, { 221, 222 } },
        { "remove the last module", 214, { 221, 222 }, 1, -1, 0, 3, 3, ModuleChange::Changed, { 221 } },
        { "Accept on a filled slot", 214, { 221, 222 }, 1, 222, 0, 3, 3, ModuleChange::None, { 221, 222 } },
        { "a refused choice", 214, { 221 }, 1, 0, 0, 3, 2, ModuleChange::None, { 221 } },
        { "a fifth analog module", 224, { 31, 32, 35, 31 }, 4, 32, 0, 2, 2, ModuleChange::None,
            { 31, 32, 35, 31 } },
        { "digital bytes past 8", 214, { 22316, 22316, 22316 }, 3, 221, 0, 9, 8, ModuleChange::None,
            { 22316, 22316, 22316 } },
        { "a code of the other family", 224, {}, 0, 221, 0, 2, 2, ModuleChange::None, {} },
    };
    for (const Case& c : cases) {
        quarel::engine::PlcState plc;
        plc.CpuType = c.cpu;
        QuarelState quarel;
        RecordingControls controls;
        for (std::size_t k = 0; k < c.slots.size(); ++k)
            quarel.ModuleSlots.Set(static_cast<int>(k), c.slots[k]);
        quarel.ModuleDialogResult = c.result;
        quarel.RemovedModuleIsAnalog = c.removedIsAnalog;
        quarel.NextInputByte = c.nextIn;
        quarel.NextOutputByte = c.nextOut;
        EXPECT_EQ(PanelMouse::Apply(plc, quarel, controls, c.slot), c.change) << c.what;
        std::vector<int> after;
        // Reads slots up to the first empty one, at most 7, so a removal shows as a shorter list.
        for (int k = 0; k < 7 && quarel.ModuleSlots.Get(k) != 0; ++k)
            after.push_back(quarel.ModuleSlots.Get(k));
        EXPECT_EQ(after, c.after) << c.what;
    }
}

TEST(PanelMouse, RemovingTheLastAnalogModuleTakesItsSetAndRanges)
{
    // The EM235 in slot 1 gets ranges other than the 10000 and 10 that its removal restores.
    Station s(224, { 31, 35 });
    s.quarel.ModuleInputRanges.Set(1, -50.0f);
    s.quarel.Em235OutputRanges.Set(1, 20);
    s.Paint();
    ASSERT_EQ(s.controls.Live.count(panel_ids::FirstInputModuleButton + 1), 1u);
    // AIW0 to AIW14 cover both modules: the EM231's channels at words 0 to 6 and the EM235's at 8
    // to 14.
    for (int word = 0; word <= 14; word += 2)
        s.plc.Memory.SetCell(quarel::engine::Area::AIW, word, 9600);
    s.quarel.ModuleDialogResult = -1;
    s.quarel.RemovedModuleIsAnalog = 1;
    EXPECT_EQ(PanelMouse::Apply(s.plc, s.quarel, s.controls, 1), ModuleChange::Changed);
    EXPECT_EQ(s.quarel.ModuleSlots.Get(1), 0);
    EXPECT_EQ(s.quarel.InputSetFlags.Get(1), 0);
    EXPECT_EQ(s.quarel.ModuleInputRanges.Get(1), 10000.0f);
    EXPECT_EQ(s.quarel.Em235OutputRanges.Get(1), 10);
    // The EM235's channel bars, readouts such as 538 and 541, its bar 520, window 554 and its
    // button 569 are all gone.
    for (int id : { 504, 505, 506, 507, 538, 541, 520, 554, 569 })
        EXPECT_EQ(s.controls.Live.count(id), 0u) << id;
    EXPECT_EQ(s.controls.Live.count(500), 1u); // the EM231's set stays
    // No bar is left to set the EM235's input words: they read 0; the EM231's keep their values.
    for (int word = 0; word <= 14; word += 2)
        EXPECT_EQ(s.plc.Memory.Cell(quarel::engine::Area::AIW, word), word < 8 ? 9600 : 0) << word;

    // While the exchange runs the plant's values stay.
    s.quarel.ModuleDialogResult = -1;
    // RemovedModuleIsAnalog is still 1; removing the EM231, now the last module, while the
    // exchange flag is set leaves AIW0 at 9600.
    s.plc.ExchangeModeFlag = 1;
    EXPECT_EQ(PanelMouse::Apply(s.plc, s.quarel, s.controls, 0), ModuleChange::Changed);
    EXPECT_EQ(s.plc.Memory.Cell(quarel::engine::Area::AIW, 0), 9600);
}

} // namespace
