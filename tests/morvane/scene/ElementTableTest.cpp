#include "morvane/scene/ElementTable.h"
#include "morvane/scene/BitImage.h"
#include "morvane/scene/GridSnap.h"
#include "morvane/scene/PlantIo.h"
#include "morvane/scene/WorkpieceTable.h"

#include <gtest/gtest.h>

using namespace morvane::scene;

TEST(ElementTable, EveryLabelReachesItsOwnColumn)
{
    ElementTable table;
    for (int label = 0; label <= 3200; label += 100) {
        const ElementColumn column = *ColumnFromLabel(label);
        if (IsTextColumn(column)) {
            table.SetText(column, 7, "t" + std::to_string(label));
            EXPECT_EQ(table.Ints(column), nullptr);
        } else {
            table.Set(column, 7, label + 1);
            EXPECT_EQ(table.Texts(column), nullptr);
        }
    }
    for (int label = 0; label <= 3200; label += 100) {
        const ElementColumn column = *ColumnFromLabel(label);
        if (IsTextColumn(column))
            EXPECT_EQ(table.GetText(column, 7), "t" + std::to_string(label)) << label;
        else
            EXPECT_EQ(table.Get(column, 7), label + 1) << label;
    }
    EXPECT_EQ(table.X2.Get(7), 601);
    EXPECT_EQ(table.FileText2.Get(7), "t3000");
    EXPECT_FALSE(ColumnFromLabel(150));
    EXPECT_FALSE(ColumnFromLabel(3300));
}

TEST(ElementTable, SlotsOutsideTheTableReadNothingAndTakeNoWrites)
{
    ElementTable table;
    for (const int slot : { -1, 100, 1 << 30 }) {
        table.Set(ElementColumn::Type, slot, 5);
        table.SetText(ElementColumn::Name, slot, "x");
        table.ExtendLatch.Set(slot, 1);
        EXPECT_EQ(table.Get(ElementColumn::Type, slot), 0);
        EXPECT_EQ(table.GetText(ElementColumn::Name, slot), "");
        EXPECT_FALSE(table.IsLive(slot));
    }
    table.ClearSlot(-5);
    EXPECT_FALSE(table.HasAnyType());
}

TEST(ElementTable, LiveMeansATypeAndNoDeletedMark)
{
    ElementTable table;
    table.Type.Set(3, 2);
    table.Type.Set(4, 1);
    table.Deleted.Set(4, 1);
    table.Deleted.Set(5, 0); // type 0: empty whatever its mark
    table.Type.Set(6, 1008);
    EXPECT_TRUE(table.IsLive(3));
    EXPECT_FALSE(table.IsLive(4));
    EXPECT_FALSE(table.IsLive(5));
    EXPECT_TRUE(table.IsLive(6));

    ElementTable onlyDeleted;
    onlyDeleted.Type.Set(0, 7);
    onlyDeleted.Deleted.Set(0, 1);
    EXPECT_TRUE(onlyDeleted.HasAnyType());
    EXPECT_FALSE(onlyDeleted.HasLiveElement());
}

TEST(ElementTable, TheCountStopsAtTheLastSlotAndAFullSceneTakesNothingMore)
{
    ElementTable table;
    for (int n = 0; n < 99; ++n) {
        ASSERT_TRUE(table.CanCreate());
        table.Type.Set(table.ElementCount, 1);
        table.AdvanceCount();
    }
    EXPECT_EQ(table.ElementCount, 99);
    ASSERT_TRUE(table.CanCreate()); // the hundredth goes into slot 99
    table.Type.Set(99, 1);
    table.AdvanceCount();
    EXPECT_EQ(table.ElementCount, 99);
    EXPECT_FALSE(table.CanCreate()); // a further one would replace it

    // Slot 99 removed: it may be taken again.
    table.Deleted.Set(99, 1);
    EXPECT_TRUE(table.CanCreate());
}

TEST(ElementTable, ClearingASlotResetsEveryColumnAndItsLatches)
{
    ElementTable table;
    table.Type.Set(2, 19);
    table.ParamText.Set(2, ".50.000");
    table.Counter.Set(2, 110);
    table.ExtendLatch.Set(2, 1);
    table.LiftDoorPosition.Set(2, 9);
    table.Type.Set(3, 1);
    table.ClearSlot(2);
    EXPECT_EQ(table.Type.Get(2), 0);
    EXPECT_EQ(table.ParamText.Get(2), "");
    EXPECT_EQ(table.Counter.Get(2), 0);
    EXPECT_EQ(table.ExtendLatch.Get(2), 0);
    EXPECT_EQ(table.LiftDoorPosition.Get(2), 0);
    EXPECT_EQ(table.Type.Get(3), 1);
}

TEST(PlantIo, BitsRunOnIntoTheNextByteAndStopAtTheImagesEnd)
{
    struct Case {
        int byte, bit, offset, wantByte, wantBit;
    };
    for (const Case c : { Case { 0, 6, 0, 0, 6 }, Case { 0, 6, 4, 1, 2 }, Case { 0, 7, 1, 1, 0 },
             Case { 3, 0, 15, 4, 7 }, Case { 127, 7, 0, 127, 7 } }) {
        int byte = c.byte, bit = c.bit;
        BitImage::Step(byte, bit, c.offset);
        EXPECT_EQ(byte, c.wantByte) << c.byte << "." << c.bit << "+" << c.offset;
        EXPECT_EQ(bit, c.wantBit) << c.byte << "." << c.bit << "+" << c.offset;
    }

    BitImage image;
    image.SetAfter(127, 7, 1, 1); // past the last bit: dropped
    image.SetAfter(0, 9, 0, 1); // a start bit beyond 7: dropped
    image.SetAfter(-1, 0, 8, 1); // lands on byte 0 only by arithmetic: still dropped
    image.Set(128, 0, 1);
    image.Set(5, -1, 1);
    EXPECT_EQ(image, BitImage {});
    EXPECT_EQ(image.Get(200, 3), 0);

    image.SetAfter(0, 6, 4, 1);
    EXPECT_EQ(image.Get(1, 2), 1);
    image.Set(1, 0, 1);
    image.Set(1, 7, 2); // only exact ones count when packing
    EXPECT_EQ(image.Pack(1), 0b101);
    image.Unpack(2, 0x1A5);
    EXPECT_EQ(image.Pack(2), 0xA5);

    PlantIo io;
    io.AnalogInputWords.Set(86, 1234);
    io.AnalogOutputWords.Set(87, -5);
    io.AnalogInputWords.Set(88, 7);
    io.InputByteImage.Set(15, 1); // IB15 of the S7-1200/1500 exchanges
    io.InputByteImage.Set(16, 1);
    EXPECT_EQ(io.AnalogInputWords.Get(86), 1234);
    EXPECT_EQ(io.AnalogOutputWords.Get(87), -5);
    EXPECT_EQ(io.AnalogInputWords.Get(88), 0);
    EXPECT_EQ(io.InputByteImage.Get(15), 1);
    EXPECT_EQ(io.InputByteImage.Get(16), 0);

    // The tick's packing covers bytes 0-7 only.
    io.InputBitImage.Set(7, 3, 1);
    io.InputBitImage.Set(8, 0, 1);
    io.PackInputBytes();
    EXPECT_EQ(io.InputByteImage.Get(7), 8);
    EXPECT_EQ(io.InputByteImage.Get(8), 0);
    io.OutputByteImage.Set(0, 0x105);
    io.OutputByteImage.Set(8, 0xFF);
    io.UnpackOutputBytes();
    EXPECT_EQ(io.OutputBitImage.Pack(0), 5);
    EXPECT_EQ(io.OutputBitImage.Pack(8), 0);
}

TEST(GridSnap, ValuesLandOnTheMiddleOfTheirCellAsTheOriginalComputedIt)
{
    struct Case {
        int v, want;
    };
    for (const Case c : { Case { 0, -5 }, Case { 3, -5 }, Case { 4, -5 }, Case { 5, 5 }, Case { 9, 5 },
             Case { 10, 15 }, Case { 19, 15 }, Case { 20, 25 }, Case { 23, 25 }, Case { -3, -5 },
             Case { -15, -15 }, Case { 1000, 1005 } })
        EXPECT_EQ(GridSnap(c.v), c.want) << c.v;
}

TEST(WorkpieceTable, StartsEmptyAndKeepsEachQuantityInItsOwnArray)
{
    WorkpieceTable workpieces;
    ElementTable elements;
    for (int i = 0; i < WorkpieceTable::Count; ++i) {
        EXPECT_FALSE(workpieces.IsPresent(i));
        EXPECT_EQ(workpieces.WpCarrier.Get(i), WorkpieceTable::NoCarrier);
    }
    EXPECT_FALSE(workpieces.IsPresent(-1));
    EXPECT_FALSE(workpieces.IsPresent(100));

    // A lift's door in slot 3, a gripper in slot 3 holding workpiece 5, workpiece 3 being
    // filled: none of them touches another.
    elements.LiftDoorPosition.Set(3, 40);
    elements.HeldWorkpiece.Set(3, 5);
    workpieces.WpFillLimit.Set(3, 80);
    workpieces.WpFilled.Set(3, 1);
    workpieces.WpCarryOffsetX.Set(3, -7);
    EXPECT_EQ(elements.LiftDoorPosition.Get(3), 40);
    EXPECT_EQ(elements.HeldWorkpiece.Get(3), 5);
    EXPECT_EQ(workpieces.WpFillLimit.Get(3), 80);
    EXPECT_EQ(workpieces.WpFilled.Get(3), 1);
    EXPECT_EQ(workpieces.WpCarryOffsetX.Get(3), -7);

    workpieces.WpKind.Set(4, 7);
    EXPECT_TRUE(workpieces.IsPresent(4));
    workpieces.Remove(4);
    EXPECT_FALSE(workpieces.IsPresent(4));
    workpieces.WpKind.Set(4, 2);
    workpieces.Empty();
    EXPECT_FALSE(workpieces.IsPresent(4));
}
