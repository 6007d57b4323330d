/*
 * Edits a lift with thirteen address rows, a converter word, a speed slider and a choice between
 * an inner level sensor and floor sensors. The up, down, open-door and close-door rows each map to
 * their own buffer fields. The other nine rows' bytes and bits, the level choice and two used
 * flags are packed four bits per number into Aux1, Aux2 and Option. ShowElement unpacks them with
 * Group in the same order WriteBuffer packs them with Pack. SetUpDowns runs after every load to
 * reset the area texts and the spin ranges.
 */
#include "morvane/dialogs/CLiftDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {

namespace I = res::LiftIds;

// The order here must match the Row enum below, because one row index selects the entry in Rows,
// Bytes, Bits and Areas alike.
constexpr std::array<I::Row, CLiftDlg::RowCount> Rows
    = { I::Up, I::Down, I::OpenDoor, I::CloseDoor, I::DoorOpen, I::DoorClosed, I::Inner, I::Ground, I::First,
          I::Second, I::Third, I::DoorsClosed, I::EndPosition };
// The enumerators give each row's index. End is the end-position row, index 12, the last of the
// RowCount rows.
enum Row {
    Up,
    Down,
    OpenDoor,
    CloseDoor,
    DoorOpen,
    DoorClosed,
    Inner,
    Ground,
    First,
    Second,
    Third,
    DoorsClosed,
    End
};

// Group k of a packed field: bits 4k to 4k+3, the top group read without its sign.
int Group(int field, int k)
{
    // The value is shifted as unsigned, so a set top bit does not spread into the result. For
    // example, in 0xF0000000 group 7 is 15 and group 0 is 0.
    return static_cast<int>((static_cast<unsigned>(field) >> (4 * k)) & 15u);
}

// A field built from 0 with each number in its group.
int Pack(std::initializer_list<int> numbers)
{
    // Each number is cut to its low four bits and placed at bits 4k. For example, Pack({3, 5})
    // gives 0x53, which is 83.
    unsigned field = 0;
    int k = 0;
    for (const int number : numbers)
        field |= (static_cast<unsigned>(number) & 15u) << (4 * k++);
    return static_cast<int>(field);
}

} // namespace

CLiftDlg::CLiftDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::Lift), state)
    , levelSensors_(AddChoice({ { I::InnerSensor, 0 }, { I::FloorSensors, 1 } }))
{
    for (int row = 0; row < RowCount; ++row) {
        BindUpDown(Rows[row].ByteSpin, Rows[row].Byte, Bytes[row]);
        BindUpDown(Rows[row].BitSpin, Rows[row].Bit, Bits[row]);
    }
    // SetUpDowns sets this spin to Word / 2 within 0..43, so its positions cover words 0 to 86,
    // the upper limit MinMaxWord checks.
    BindUpDown(I::WordSpin, I::Word, Word, 2);
    // The slider sets whole tenths of the speed.
    BindSlider(I::Slider, LiftSpeedValue, 1, 11, 1);
}

void CLiftDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (int row = 0; row < RowCount; ++row) {
        dx.Text(Rows[row].Bit, Bits[row]);
        dx.MinMaxInt(Bits[row], 0, 7);
        dx.Text(Rows[row].Byte, Bytes[row]);
        dx.MinMaxInt(Bytes[row], 0, 7);
    }
    dx.Text(I::Word, Word);
    MinMaxWord(dx, Word, 86);
    dx.Check(I::Converter, Converter);
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
    for (int row = 0; row < RowCount; ++row) {
        dx.Text(Rows[row].Area, Areas[row]);
        // The Down row's area accepts two characters, and every other row accepts one.
        dx.MaxChars(Areas[row], row == Down ? 2 : 1);
    }
    dx.Text(I::WordArea, WordArea);
    dx.MaxChars(WordArea, 2);
    dx.Check(I::EndPositionBox, EndPositionUsed);
    dx.Check(I::DoorsClosedBox, DoorsClosedUsed);
}

void CLiftDlg::SetUpDowns()
{
    for (int row = 0; row < RowCount; ++row) {
        // The first four rows, up to CloseDoor, show "Q" and the rest show "I". The texts are
        // reset on each load and are never read from the buffer.
        Areas[row] = row <= CloseDoor ? "Q" : "I";
        SetUpDown(Rows[row].ByteSpin, 0, 7, Bytes[row]);
        SetUpDown(Rows[row].BitSpin, 0, 7, Bits[row]);
    }
    WordArea = "QW";
    SetUpDown(I::WordSpin, 0, 43, Word / 2);
    SetSlider(I::Slider, LiftSpeedValue, 1, 1);
}

void CLiftDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    const auto set = [&](int row, int byte, int bit) {
        Bytes[row] = byte;
        Bits[row] = bit;
    };
    set(Up, buffer.Byte, buffer.Bit);
    set(Down, buffer.Byte2, buffer.Bit2);
    set(OpenDoor, buffer.Area, buffer.Orientation);
    set(CloseDoor, buffer.Aux3, buffer.Shape);
    // Aux1 holds the door-open and door-closed rows, the level choice, the inner row and the
    // ground byte. Aux2 holds the ground bit through the doors-closed byte. Option holds the
    // doors-closed bit, the end row and the two flags.
    const int e1 = buffer.Aux1;
    const int e2 = buffer.Aux2;
    const int option = buffer.Option;
    set(DoorOpen, Group(e1, 0), Group(e1, 1));
    set(DoorClosed, Group(e1, 2), Group(e1, 3));
    Choose(levelSensors_, Group(e1, 4));
    set(Inner, Group(e1, 5), Group(e1, 6));
    set(Ground, Group(e1, 7), Group(e2, 0));
    set(First, Group(e2, 1), Group(e2, 2));
    set(Second, Group(e2, 3), Group(e2, 4));
    set(Third, Group(e2, 5), Group(e2, 6));
    set(DoorsClosed, Group(e2, 7), Group(option, 0));
    set(End, Group(option, 1), Group(option, 2));
    // A flag is set only when its group equals exactly 1.
    DoorsClosedUsed = Group(option, 3) == 1 ? 1 : 0;
    EndPositionUsed = Group(option, 4) == 1 ? 1 : 0;
    Word = buffer.Variant;
    Converter = buffer.Speed == 1 ? 1 : 0;
    // A Speed of 1 means the converter is on, and the slider then shows 6. Otherwise the slider
    // shows the speed in tenths: 70 shows 7, and WriteBuffer writes 7 back as 70.
    LiftSpeedValue = buffer.Speed == 1 ? 6 : buffer.Speed / 10;
    SetUpDowns();
}

void CLiftDlg::ShowDefaults()
{
    NameText = "Lift";
    // Outputs Q0.0 to Q0.3, inputs I0.0 to I1.0.
    for (int row = 0; row < RowCount; ++row) {
        // Outputs count from bit 0 by row index. Input rows count again from 0 starting at
        // DoorOpen. For example, DoorOpen is I0.0 and End, row 12, is 12 − 4 = 8, which is I1.0.
        const int first = row <= CloseDoor ? row : row - DoorOpen;
        Bytes[row] = first / 8;
        Bits[row] = first % 8;
    }
    Converter = 0;
    Word = 0;
    Choose(levelSensors_, 0);
    DoorsClosedUsed = EndPositionUsed = 0;
    LiftSpeedValue = 6;
    SetUpDowns();
}

void CLiftDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Byte = Bytes[Up];
    buffer.Bit = Bits[Up];
    buffer.Byte2 = Bytes[Down];
    buffer.Bit2 = Bits[Down];
    buffer.Area = Bytes[OpenDoor];
    buffer.Orientation = Bits[OpenDoor];
    buffer.Aux3 = Bytes[CloseDoor];
    buffer.Shape = Bits[CloseDoor];
    buffer.Variant = Word;
    // When the converter is on, Speed is written as 1 and the slider value is not stored.
    buffer.Speed = Converter != 0 ? 1 : LiftSpeedValue * 10;
    // Any choice other than floor sensors, including no choice, packs a 0.
    const int levels = Chosen(levelSensors_) == 1 ? 1 : 0;
    buffer.Aux1 = Pack({ Bytes[DoorOpen], Bits[DoorOpen], Bytes[DoorClosed], Bits[DoorClosed], levels,
        Bytes[Inner], Bits[Inner], Bytes[Ground] });
    buffer.Aux2 = Pack({ Bits[Ground], Bytes[First], Bits[First], Bytes[Second], Bits[Second], Bytes[Third],
        Bits[Third], Bytes[DoorsClosed] });
    buffer.Option = Pack({ Bits[DoorsClosed], Bytes[End], Bits[End], DoorsClosedUsed != 0 ? 1 : 0,
        EndPositionUsed != 0 ? 1 : 0 });
}

} // namespace morvane::dialogs
