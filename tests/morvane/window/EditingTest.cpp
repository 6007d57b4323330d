// The edit-mode mouse and keyboard, the Edit menu and property editing by double-click, driven
// by real input events on the running view, with small scenes put straight into the table.
#include "MorvaneFixture.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/scene/SelectionGeometry.h"
#include "platform/drawing/Image.h"
#include "platform/testing/InputInjector.h"
#include "platform/timers/TimerScheduler.h"
#include "platform/windows/InputCodes.h"

#include <array>
#include <filesystem>
#include <string_view>

using namespace morvanetest;
using namespace platform::testing;
using morvane::scene::PropertyDialog;
using morvane::scene::SceneRect;
namespace ElementType = morvane::scene::ElementType;
namespace Id = morvane::scene::CommandId;

class Editing : public MouseFixture {
protected:
    morvane::scene::SelectionState& Selection() { return State().Edit.Selection; }
    SceneRect Rect(int slot) { return morvane::scene::SlotRect(T(), slot); }

    // A new element in the next slot.
    int Add(int type, SceneRect r)
    {
        const int slot = T().ElementCount;
        T().Type.Set(slot, type);
        T().Id.Set(slot, slot);
        morvane::scene::SetSlotRect(T(), slot, r);
        T().AdvanceCount();
        return slot;
    }
    bool Command(int id) { return Frame().OnCommand(id); }

    struct Press {
        const char* where;
        platform::Point p;
        int slot; // -1: nothing caught
    };
    // Each press on its own, and what it selects.
    void ExpectPresses(const std::vector<Press>& presses)
    {
        for (const Press& c : presses) {
            input.Click(View(), MouseButton::Left, c.p);
            EXPECT_EQ(Selection().OneSelectedFlag, c.slot >= 0 ? 1 : 0) << c.where;
            if (c.slot >= 0) {
                EXPECT_EQ(Selection().SelectedSlot, c.slot) << c.where;
            }
        }
    }
    // The push button at 120, 120 - 150, 150 dragged from its middle by 10, 20 and its dialog
    // opened by a double-click, through `under`, which stays where it is.
    void ExpectButtonDraggedAndEditedThrough(int button, int under)
    {
        const SceneRect kept = Rect(under);
        Drag({ 135, 135 }, { 145, 155 });
        EXPECT_EQ(Rect(button), (SceneRect { 130, 140, 160, 170 }));
        EXPECT_EQ(Rect(under), kept);
        properties.PushCancel();
        input.DoubleClick(View(), MouseButton::Left, { 145, 155 });
        EXPECT_EQ(properties.shown, (std::vector<PropertyDialog> { PropertyDialog::PushButton }));
    }
};

TEST_F(Editing, APressSelectsTheTopElementAndADragMovesOrResizesIt)
{
    Add(ElementType::Lamp, { 100, 100, 160, 120 });
    const int top = Add(ElementType::Lamp, { 140, 110, 200, 150 });
    input.Click(View(), MouseButton::Left, { 150, 115 });
    EXPECT_EQ(Selection().OneSelectedFlag, 1);
    EXPECT_EQ(Selection().SelectedSlot, top) << "the higher slot wins in the overlap";
    EXPECT_TRUE(Command(Id::EditCopy)) << "Copy is enabled with a selection";

    Drag({ 170, 130 }, { 200, 160 });
    EXPECT_EQ(Rect(top), (SceneRect { 170, 140, 230, 180 }));
    EXPECT_EQ(Selection().SelectionRect, Rect(top));
    EXPECT_EQ(Selection().HitZone, 0) << "the release ends the drag";

    // The pointer 5 px right of the right edge shows the sizing arrow, and the press resizes.
    input.MouseMove(View(), { 235, 160 });
    input.MouseDown(View(), MouseButton::Left, { 235, 160 });
    EXPECT_EQ(View().GetCursor(), platform::StandardCursor::SizeWE);
    EXPECT_EQ(Selection().HitZone, morvane::scene::Zone::Right);
    input.MouseMove(View(), { 260, 160 }, platform::MK_LBUTTON);
    EXPECT_EQ(Rect(top), (SceneRect { 170, 140, 255, 180 }));
    input.MouseMove(View(), { 175, 160 }, platform::MK_LBUTTON);
    EXPECT_EQ(Rect(top), (SceneRect { 170, 140, 255, 180 })) << "too near the left edge: ignored";
    input.MouseUp(View(), MouseButton::Left, { 175, 160 });
    EXPECT_EQ(Selection().HandleHoverFlag, 0);

    // Over the body the move cursor; 5 px beyond the top-right corner the diagonal one.
    input.MouseMove(View(), { 200, 160 });
    input.MouseMove(View(), { 260, 135 });
    input.MouseMove(View(), { 260, 136 });
    EXPECT_EQ(View().GetCursor(), platform::StandardCursor::SizeNESW);

    // A press on empty space lets the selection go.
    input.Click(View(), MouseButton::Left, { 600, 400 });
    EXPECT_EQ(Selection().OneSelectedFlag, 0);
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCopy));
}

TEST_F(Editing, ADiagonalLineIsCaughtOnlyNearItselfAndHidesTheShapesBelowItsBox)
{
    // The lamp takes a slot below the line's, but is painted over it.
    const int lamp = Add(ElementType::Lamp, { 180, 100, 200, 200 });
    Add(ElementType::FilledRectangle, { 100, 100, 200, 200 });
    const int diagonal = Add(ElementType::Line, { 100, 100, 200, 200 });
    T().Area.Set(diagonal, 1);
    const int flat = Add(ElementType::Line, { 300, 300, 400, 300 });

    ExpectPresses({
        { "off the line, and the shape below is not tried", { 150, 110 }, -1 },
        { "on the line", { 150, 151 }, diagonal },
        { "a flat line is caught within 5 px", { 350, 304 }, flat },
        { "the lamp off the line", { 190, 110 }, lamp },
        { "the lamp on the line", { 190, 190 }, lamp },
    });
}

TEST_F(Editing, AFrameIsCaughtOnItsOutlineAndWhatItSurroundsThroughIt)
{
    const int button = Add(ElementType::PushButton, { 120, 120, 150, 150 });
    const int lamp = Add(ElementType::Lamp, { 690, 190, 710, 210 });
    const int frame = Add(ElementType::RectangleOutline, { 100, 100, 300, 200 });
    const int ring = Add(ElementType::EllipseOutline, { 600, 100, 800, 300 });
    const int block = Add(ElementType::Lamp, { 400, 400, 420, 420 });
    const int cover = Add(ElementType::FilledRectangle, { 380, 380, 440, 440 });

    ExpectPresses({
        { "the button inside the frame", { 135, 135 }, button },
        { "the frame's left edge", { 100, 170 }, frame },
        { "3 px outside the frame's right edge", { 303, 150 }, frame },
        { "3 px inside the frame's bottom edge", { 250, 197 }, frame },
        { "inside the frame, away from its edges", { 250, 170 }, -1 },
        { "the lamp inside the ring", { 700, 200 }, lamp },
        { "the ring's top", { 700, 102 }, ring },
        { "inside the ring, away from it", { 650, 200 }, -1 },
        { "the ring's box corner, off the ring", { 603, 103 }, -1 },
        { "a filled rectangle beside the lamp it lies over", { 385, 385 }, cover },
        { "the lamp, painted over the filled rectangle", { 410, 410 }, block },
    });
    EXPECT_EQ(Rect(block), (SceneRect { 400, 400, 420, 420 }));

    // The framed button is dragged and edited through the frame; the frame by its edge.
    ExpectButtonDraggedAndEditedThrough(button, frame);
    Drag({ 300, 150 }, { 310, 150 });
    EXPECT_EQ(Rect(frame), (SceneRect { 110, 100, 310, 200 }));

    // A press inside the frame away from everything starts a band, which groups the button.
    Drag({ 118, 118 }, { 170, 175 });
    EXPECT_EQ(Selection().GroupFlag, 1);
    EXPECT_EQ(T().GroupMark.Get(button), 1);
    EXPECT_EQ(T().GroupMark.Get(frame), 0);
}

TEST_F(Editing, AnElementIsCaughtBeforeTheShapesPaintedUnderIt)
{
    // A panel drawn after the buttons on it is painted under them.
    const int start = Add(ElementType::PushButton, { 120, 120, 150, 150 });
    const int stop = Add(ElementType::PushButton, { 170, 120, 200, 150 });
    const int lamp = Add(ElementType::Lamp, { 185, 135, 205, 155 });
    const int panel = Add(ElementType::FilledRectangle, { 100, 100, 300, 200 });
    const int disc = Add(ElementType::FilledEllipse, { 250, 150, 290, 190 });

    ExpectPresses({
        { "the start button on the panel", { 135, 135 }, start },
        { "the panel away from its buttons", { 230, 120 }, panel },
        { "between two elements the higher slot", { 190, 140 }, lamp },
        { "the stop button beside the lamp", { 172, 145 }, stop },
        { "between two shapes the higher slot", { 270, 170 }, disc },
    });
    ExpectButtonDraggedAndEditedThrough(start, panel);
}

TEST_F(Editing, TheExampleScenesFramedButtonsOpenTheirDialogs)
{
    files.PushFile(Example("conveyor-line.sim"));
    ASSERT_TRUE(Command(Id::FileOpen));
    ASSERT_EQ(T().Type.Get(9), ElementType::RectangleOutline) << "the frame around the buttons and lamps";
    properties.PushCancel();
    properties.PushCancel();
    input.DoubleClick(View(), MouseButton::Left, { 55, 55 });
    input.DoubleClick(View(), MouseButton::Left, { 105, 55 });
    EXPECT_EQ(properties.shown,
        (std::vector<PropertyDialog> { PropertyDialog::PushButton, PropertyDialog::PushButton }));
    EXPECT_EQ(Selection().SelectedSlot, 1);
    input.Click(View(), MouseButton::Left, { 32, 75 });
    EXPECT_EQ(Selection().OneSelectedFlag, 1);
    EXPECT_EQ(Selection().SelectedSlot, 9);
}

TEST_F(Editing, ARubberBandMakesAGroupThatMovesTogether)
{
    const int a = Add(ElementType::Lamp, { 100, 100, 120, 120 });
    const int b = Add(ElementType::Lamp, { 150, 100, 170, 120 });
    const int c = Add(ElementType::Lamp, { 300, 300, 320, 320 });
    Drag({ 90, 90 }, { 180, 130 });
    EXPECT_EQ(Selection().GroupFlag, 1);
    EXPECT_EQ(Selection().RubberBandRect, (SceneRect { 90, 90, 180, 130 }));
    EXPECT_EQ(T().GroupMark.Get(a), 1);
    EXPECT_EQ(T().GroupMark.Get(b), 1);
    EXPECT_EQ(T().GroupMark.Get(c), 0);
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCut)) << "the clipboard holds one element, not a group";

    // Arrow keys move the group.
    input.KeyDown(View(), platform::VK_UP);
    EXPECT_EQ(Rect(a).Top, 99);
    EXPECT_EQ(Rect(b).Top, 99);
    EXPECT_EQ(Rect(c).Top, 300);

    Drag({ 110, 110 }, { 130, 140 });
    EXPECT_EQ(Rect(a), (SceneRect { 120, 129, 140, 149 }));
    EXPECT_EQ(Rect(b), (SceneRect { 170, 129, 190, 149 }));
    EXPECT_EQ(Rect(c), (SceneRect { 300, 300, 320, 320 }));

    // A press elsewhere dissolves the group and selects singly; the marks stay.
    input.Click(View(), MouseButton::Left, { 310, 310 });
    EXPECT_EQ(Selection().GroupFlag, 0);
    EXPECT_EQ(Selection().SelectedSlot, c);
    EXPECT_EQ(T().GroupMark.Get(a), 1);

    // A band released above and left of its start makes an empty group.
    Drag({ 500, 500 }, { 400, 400 });
    EXPECT_EQ(Selection().GroupFlag, 1);
    EXPECT_EQ(T().GroupMark.Get(a), 0);
    EXPECT_EQ(T().GroupMark.Get(c), 0);
}

TEST_F(Editing, AGroupIsDeletedNeverCutAndTheClipboardKeepsWhatWasCopied)
{
    const int a = Add(ElementType::Lamp, { 100, 100, 120, 120 });
    const int b = Add(ElementType::Lamp, { 150, 100, 170, 120 });
    const int kept = Add(ElementType::PushButton, { 300, 300, 330, 330 });
    T().Name.Set(kept, "Start");
    input.Click(View(), MouseButton::Left, { 310, 310 });
    input.KeyDown(View(), 'C', platform::MK_CONTROL, "\x03");
    input.KeyUp(View(), 'C', platform::MK_CONTROL);
    ASSERT_EQ(State().Clipboard.Name, "Start");
    input.Click(View(), MouseButton::Left, { 110, 110 }); // the last single selection: a member

    // Grey as a whole group and with a member caught; Ctrl+X does nothing.
    Drag({ 80, 80 }, { 180, 130 });
    ASSERT_EQ(Selection().GroupFlag, 1);
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCut));
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCopy));
    input.KeyDown(View(), 'X', platform::MK_CONTROL, "\x18");
    input.KeyUp(View(), 'X', platform::MK_CONTROL);
    EXPECT_TRUE(T().IsLive(a));
    EXPECT_TRUE(T().IsLive(b));
    input.MouseDown(View(), MouseButton::Left, { 110, 110 });
    ASSERT_EQ(Selection().OneSelectedFlag, 1);
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCut));
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCopy));
    input.MouseUp(View(), MouseButton::Left, { 110, 110 });

    // Delete still removes the group; Paste brings back what was copied.
    input.KeyDown(View(), platform::VK_DELETE);
    input.KeyUp(View(), platform::VK_DELETE);
    EXPECT_FALSE(T().IsLive(a));
    EXPECT_FALSE(T().IsLive(b));
    EXPECT_TRUE(T().IsLive(kept));
    EXPECT_EQ(State().Clipboard.Name, "Start");
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(T().Type.Get(3), ElementType::PushButton);
    EXPECT_EQ(T().Name.Get(3), "Start");

    // A single selection cuts as before.
    input.Click(View(), MouseButton::Left, { 310, 310 });
    EXPECT_TRUE(Frame().UpdateCommand(Id::EditCut));
    EXPECT_TRUE(Frame().UpdateCommand(Id::EditCopy));
}

TEST_F(Editing, EverythingSelectedIsDeletedNeverCutAndTheClipboardKeepsWhatWasCopied)
{
    const int a = Add(ElementType::Lamp, { 100, 100, 120, 120 });
    const int kept = Add(ElementType::PushButton, { 300, 300, 330, 330 });
    T().Name.Set(kept, "Start");
    input.Click(View(), MouseButton::Left, { 310, 310 });
    ASSERT_TRUE(Command(Id::EditCopy));
    T().Name.Set(kept, "Renamed");

    // Grey with nothing caught and with an element caught by a press; Ctrl+X and Shift+Delete
    // do nothing.
    ASSERT_TRUE(Command(Id::SelectAll));
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCut));
    input.MouseDown(View(), MouseButton::Left, { 110, 110 });
    ASSERT_EQ(Selection().OneSelectedFlag, 1);
    ASSERT_EQ(Selection().SelectAllFlag, 1);
    EXPECT_FALSE(Frame().UpdateCommand(Id::EditCut));
    input.MouseUp(View(), MouseButton::Left, { 110, 110 });
    input.KeyDown(View(), 'X', platform::MK_CONTROL, "\x18");
    input.KeyUp(View(), 'X', platform::MK_CONTROL);
    input.KeyDown(View(), platform::VK_DELETE, platform::MK_SHIFT);
    input.KeyUp(View(), platform::VK_DELETE, platform::MK_SHIFT);
    EXPECT_TRUE(T().IsLive(a));
    EXPECT_TRUE(T().IsLive(kept));
    EXPECT_EQ(State().Clipboard.Name, "Start");

    // Delete removes everything and leaves the clipboard; Paste brings back what was copied,
    // in a slot of its own.
    input.KeyDown(View(), platform::VK_DELETE);
    input.KeyUp(View(), platform::VK_DELETE);
    EXPECT_FALSE(T().HasLiveElement());
    EXPECT_EQ(State().Clipboard.Name, "Start");
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(T().Type.Get(2), ElementType::PushButton);
    EXPECT_EQ(T().Name.Get(2), "Start");
    EXPECT_EQ(T().Name.Get(kept), "Renamed");
}

// Select all and Delete, then a paste or a LED placed: nothing the Delete removed is given up to
// what follows, and Undo, right after the Delete or once what followed is undone, brings the
// scene back.
TEST_F(Editing, NothingTheDeleteOfEverythingRemovedIsLostToWhatFollows)
{
    const auto key = [&](unsigned code, unsigned modifiers, const char* text) {
        input.KeyDown(View(), code, modifiers, text);
        input.KeyUp(View(), code, modifiers);
    };
    const auto deleteAll = [&] {
        ASSERT_TRUE(Command(Id::SelectAll));
        key(platform::VK_DELETE, 0, "");
    };
    const auto undo = [&] { key('Z', platform::MK_CONTROL, "\x1a"); };
    const auto redo = [&] { key('Y', platform::MK_CONTROL, "\x19"); };
    for (const bool paste : { true, false }) {
        SCOPED_TRACE(paste ? "a paste" : "a LED placed");
        morvane.reset();
        StartQuietly();
        State().Edit.GridSnapOff = 1;
        const std::string scene = Example("conveyor-line.sim");
        const std::string original = ReadFile(scene);
        files.PushFile(scene);
        ASSERT_TRUE(Command(Id::FileOpen));
        ASSERT_EQ(T().ElementCount, 10);
        std::vector<std::string> names;
        for (int slot = 0; slot < 10; ++slot)
            names.push_back(T().Name.Get(slot));
        const auto sceneIsBack = [&] {
            for (int slot = 0; slot < 10; ++slot) {
                EXPECT_TRUE(T().IsLive(slot)) << slot;
                EXPECT_EQ(T().Name.Get(slot), names[static_cast<std::size_t>(slot)]);
            }
        };
        input.Click(View(), MouseButton::Left, { 300, 240 });
        ASSERT_EQ(Selection().SelectedSlot, 6);
        key('C', platform::MK_CONTROL, "\x03");

        deleteAll();
        ASSERT_FALSE(T().HasLiveElement());
        undo();
        sceneIsBack();

        deleteAll();
        if (paste) {
            ASSERT_TRUE(Command(Id::EditPaste));
        } else {
            properties.PushOk();
            ASSERT_TRUE(Command(Id::PlaceLamp));
            input.Click(View(), MouseButton::Left, { 600, 100 });
        }
        EXPECT_EQ(T().Type.Get(10), paste ? ElementType::Conveyor : ElementType::Lamp);
        EXPECT_EQ(T().ElementCount, 11);
        undo();
        for (int k = 0; k < 10; ++k)
            redo();
        // Save writes what is shown: the new element alone.
        ASSERT_TRUE(Command(Id::FileSave));
        const std::string saved = ReadFile(scene);
        EXPECT_EQ(saved.find("#START I0.0*"), std::string::npos);
        EXPECT_NE(saved.find(paste ? "*10*20#Belt Q0.0*0*0*400*21*" : "*10*11#"), std::string::npos) << saved;

        undo();
        undo();
        sceneIsBack();
        EXPECT_FALSE(T().IsLive(10));
        ASSERT_TRUE(Command(Id::FileSave));
        EXPECT_EQ(ReadFile(scene), original);
        EXPECT_TRUE(boxes.Shown().empty());
    }
}

constexpr std::string_view SceneFullOfDeleted
    = "La escena está completa: no caben más de 100 elementos.\n"
      "Los elementos borrados conservan su sitio para Deshacer (Ctrl+Z). Deshacer lo último colocado, "
      "o guardar la escena y volver a abrirla, deja sitio libre.";

// Sixty elements deleted whole keep their slots: forty more fill the scene, and the box that
// refuses the next says why fewer than a hundred show. Saved and opened again, the scene has room.
TEST_F(Editing, TheBoxOfASceneFullOfDeletedElementsSaysWhatFreesTheirSlots)
{
    for (int k = 0; k < 60; ++k)
        Add(ElementType::Lamp, { 10 * (k % 50), 20 * (k / 50), 10 * (k % 50) + 8, 20 * (k / 50) + 8 });
    ASSERT_TRUE(Command(Id::SelectAll));
    input.KeyDown(View(), platform::VK_DELETE);
    input.KeyUp(View(), platform::VK_DELETE);
    State().Clipboard.FilledFlag = 1;
    State().Clipboard.Type = ElementType::ToggleSwitch;
    for (int k = 0; k < 40; ++k)
        ASSERT_TRUE(Command(Id::EditPaste));
    ASSERT_TRUE(boxes.Shown().empty());
    ASSERT_TRUE(Command(Id::EditPaste));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, SceneFullOfDeleted);

    // Undo takes back the element pasted last, and its slot takes the next one.
    ASSERT_TRUE(Command(Id::EditUndo));
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(boxes.Shown().size(), 1u);

    files.PushFile(Path("forty.sim"));
    ASSERT_TRUE(Command(Id::FileSaveAs));
    files.PushFile(Path("forty.sim"));
    ASSERT_TRUE(Command(Id::FileOpen));
    EXPECT_EQ(T().ElementCount, 40);
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(boxes.Shown().size(), 1u) << "no box: the scene was saved, and has room";
    EXPECT_TRUE(T().IsLive(40));

    // With a hundred elements shown the box says no more than that.
    for (int slot = 41; slot <= 100; ++slot)
        ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_TRUE(T().IsLive(99));
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].Text, "La escena está completa: no caben más de 100 elementos");
}

// A full scene deleted whole keeps its hundred slots for Undo: a paste finds no room.
TEST_F(Editing, AFullSceneDeletedWholeTakesNothingNewUntilUndoBringsItBack)
{
    for (int k = 0; k < 100; ++k)
        T().Name.Set(
            Add(ElementType::Lamp, { 10 * (k % 50), 20 * (k / 50), 10 * (k % 50) + 8, 20 * (k / 50) + 8 }),
            "L" + std::to_string(k));
    ASSERT_TRUE(Command(Id::SelectAll));
    input.KeyDown(View(), platform::VK_DELETE);
    input.KeyUp(View(), platform::VK_DELETE);
    ASSERT_FALSE(T().HasLiveElement());
    State().Clipboard.FilledFlag = 1;
    State().Clipboard.Type = ElementType::ToggleSwitch;
    ASSERT_TRUE(Command(Id::EditPaste));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, SceneFullOfDeleted);
    input.KeyDown(View(), 'Z', platform::MK_CONTROL, "\x1a");
    input.KeyUp(View(), 'Z', platform::MK_CONTROL);
    for (int k = 0; k < 100; ++k) {
        ASSERT_TRUE(T().IsLive(k)) << k;
        ASSERT_EQ(T().Name.Get(k), "L" + std::to_string(k));
    }
}

TEST_F(Editing, WithTheGridOnThePointerBesideAnEdgeShowsAndDoesTheResize)
{
    // Edges on the grid's points: a pointer up to 4 px beyond one lands on it when snapped.
    struct Case {
        const char* Where;
        platform::Point At;
        platform::StandardCursor Cursor;
        int Zone;
    };
    const Case cases[] = {
        { "2 px right of the right edge", { 167, 110 }, platform::StandardCursor::SizeWE,
            morvane::scene::Zone::Right },
        { "4 px below the bottom edge", { 130, 129 }, platform::StandardCursor::SizeNS,
            morvane::scene::Zone::Bottom },
        { "1 px beyond the bottom-right corner", { 166, 126 }, platform::StandardCursor::SizeNWSE,
            morvane::scene::Zone::BottomRight },
        { "the body", { 130, 110 }, platform::StandardCursor::SizeAll, morvane::scene::Zone::Body },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Where);
        morvane.reset();
        Start();
        ASSERT_EQ(State().Edit.GridSnapOff, 0);
        const int lamp = Add(ElementType::Lamp, { 105, 105, 165, 125 });
        input.Click(View(), MouseButton::Left, { 130, 110 });
        ASSERT_EQ(Selection().OneSelectedFlag, 1);
        // Come from outside, the cursor shows at once what a press there does.
        input.MouseMove(View(), { 40, 40 });
        input.MouseMove(View(), c.At);
        EXPECT_EQ(View().GetCursor(), c.Cursor) << "after the move";
        input.MouseDown(View(), MouseButton::Left, c.At);
        EXPECT_EQ(View().GetCursor(), c.Cursor);
        EXPECT_EQ(Selection().OneSelectedFlag, 1);
        EXPECT_EQ(Selection().HitZone, c.Zone);
        input.MouseMove(View(), { c.At.x + 30, c.At.y + 30 }, platform::MK_LBUTTON);
        input.MouseUp(View(), MouseButton::Left, { c.At.x + 30, c.At.y + 30 });
        EXPECT_NE(Rect(lamp), (SceneRect { 105, 105, 165, 125 })) << "the press took hold of it";
    }
}

TEST_F(Editing, SelectAllMovesTheWholeSceneUntilAPressOnNothing)
{
    const int a = Add(ElementType::Lamp, { 100, 100, 120, 120 });
    const int b = Add(ElementType::Lamp, { 300, 300, 320, 320 });
    State().PlacementKind = ElementType::Lamp;
    ASSERT_TRUE(Command(Id::SelectAll));
    EXPECT_EQ(State().PlacementKind, 0);
    Drag({ 110, 110 }, { 120, 130 });
    EXPECT_EQ(Rect(a), (SceneRect { 110, 120, 130, 140 }));
    EXPECT_EQ(Rect(b), (SceneRect { 310, 320, 330, 340 }));
    EXPECT_EQ(Selection().SelectAllFlag, 1);
    input.KeyDown(View(), platform::VK_LEFT);
    EXPECT_EQ(Rect(b).Left, 309);
    input.Click(View(), MouseButton::Left, { 700, 500 });
    EXPECT_EQ(Selection().SelectAllFlag, 0);
}

TEST_F(Editing, KeysNudgeCutAndDisarm)
{
    const int a = Add(ElementType::Lamp, { 100, 100, 120, 120 });
    input.KeyDown(View(), platform::VK_RIGHT);
    EXPECT_EQ(Rect(a), (SceneRect { 100, 100, 120, 120 })) << "nothing selected, nothing moves";
    input.Click(View(), MouseButton::Left, { 110, 110 });
    input.KeyDown(View(), platform::VK_RIGHT);
    input.KeyDown(View(), platform::VK_RIGHT, 0, {}, true);
    input.KeyDown(View(), platform::VK_UP);
    EXPECT_EQ(Rect(a), (SceneRect { 102, 99, 122, 119 }));
    EXPECT_EQ(Selection().SelectionRect, Rect(a));

    input.KeyDown(View(), platform::VK_DELETE);
    EXPECT_EQ(T().Deleted.Get(a), 1);
    EXPECT_EQ(State().Clipboard.FilledFlag, 1);
    EXPECT_TRUE(Frame().UpdateCommand(Id::EditPaste));

    // Esc disarms an element kind, not a drawing tool.
    State().PlacementKind = ElementType::Lamp;
    input.KeyDown(View(), platform::VK_ESCAPE);
    EXPECT_EQ(State().PlacementKind, 0);
    EXPECT_EQ(View().GetCursor(), platform::StandardCursor::Arrow);
    ASSERT_TRUE(Command(Id::DrawLine));
    input.KeyDown(View(), platform::VK_ESCAPE);
    EXPECT_EQ(State().Edit.DrawingTool, morvane::scene::DrawingTools::Line);

    // Ctrl held over a press keeps the band from replacing the group's marks.
    const int b = Add(ElementType::Lamp, { 200, 100, 220, 120 });
    const int c = Add(ElementType::Lamp, { 300, 100, 320, 120 });
    input.MouseDown(View(), MouseButton::Right, { 10, 10 });
    input.MouseUp(View(), MouseButton::Right, { 10, 10 });
    EXPECT_EQ(State().Edit.DrawingTool, 0) << "the right button disarms the tool";
    input.Click(View(), MouseButton::Left, { 210, 110 });
    // Started 10 px off its top-left corner the press would resize it; further off, a band.
    Drag({ 185, 85 }, { 230, 130 });
    EXPECT_EQ(T().GroupMark.Get(b), 1);
    Drag({ 290, 90 }, { 330, 130 }, platform::MK_CONTROL);
    EXPECT_EQ(T().GroupMark.Get(b), 1);
    EXPECT_EQ(T().GroupMark.Get(c), 0);

    // Ctrl going down while a member is caught flips the mark of the element last selected
    // singly; releasing Ctrl ends the Ctrl state.
    input.MouseDown(View(), MouseButton::Left, { 210, 110 });
    ASSERT_EQ(Selection().OneSelectedFlag, 1);
    input.KeyDown(View(), platform::VK_CONTROL);
    EXPECT_EQ(State().Edit.CtrlDownFlag, 1);
    EXPECT_EQ(T().GroupMark.Get(b), 0);
    input.KeyDown(View(), 'Q', platform::MK_CONTROL);
    input.KeyUp(View(), platform::VK_CONTROL);
    EXPECT_EQ(State().Edit.CtrlDownFlag, 0);
    input.MouseUp(View(), MouseButton::Left, { 210, 110 });
}

TEST_F(Editing, UndoAndRedoStepOverThePlacementOrder)
{
    // Each script is played on a fresh scene with the user's own keys and mouse:
    //   P  draw the next line with the line tool (the n-th one from x = 60 n)
    //   C  click with the rectangle tool (stores nothing)
    //   U  Ctrl+Z          R  Ctrl+Y
    //   A  select all and delete everything
    //   S  select the last line shown     X  Delete (cuts the selection)
    //   M  simulation mode
    // The outcome: the count, and which line each of the first five slots shows (0: none).
    struct Case {
        const char* Script;
        int Count;
        std::array<int, 5> Shown;
    };
    const Case cases[] = {
        { "PPPUU", 1, { 1, 0, 0, 0, 0 } },
        { "PPPUURR", 3, { 1, 2, 3, 0, 0 } },
        { "PPPUURRR", 3, { 1, 2, 3, 0, 0 } }, // nothing more to bring back
        // A line drawn after Undo takes the second one's slot; Redo brings the third back behind it.
        { "PPPUUP", 2, { 1, 4, 0, 0, 0 } },
        { "PPPUUPR", 3, { 1, 4, 3, 0, 0 } },
        // Down to nothing: the count stays at 0 and slot 0 is marked.
        { "PPUUUU", 0, { 0, 0, 0, 0, 0 } },
        { "PPUUUR", 1, { 1, 0, 0, 0, 0 } },
        // Deleting everything is one step: Undo brings it all back, and what is drawn after it
        // takes new slots, so Undo still brings the scene back once that is undone.
        { "PPPA", 3, { 0, 0, 0, 0, 0 } },
        { "PPPAR", 3, { 0, 0, 0, 0, 0 } },
        { "PPPAU", 3, { 1, 2, 3, 0, 0 } },
        { "PPPAP", 4, { 0, 0, 0, 4, 0 } },
        { "PPPAPU", 3, { 0, 0, 0, 0, 0 } },
        { "PPPAPUU", 3, { 1, 2, 3, 0, 0 } },
        { "PPPAPUUR", 4, { 1, 2, 3, 4, 0 } },
        { "PPPAPAUUU", 3, { 1, 2, 3, 0, 0 } },
        // A line undone before the Delete is taken by the next one as ever.
        { "PPPUAPUU", 2, { 1, 2, 0, 0, 0 } },
        // A cut is not undone: Undo marks the cut slot again and lowers the count, and Redo then
        // brings the cut line back with the others.
        { "PPPSXUU", 1, { 1, 0, 0, 0, 0 } },
        { "PPPSXUUR", 2, { 1, 2, 0, 0, 0 } },
        { "PPPSXUURR", 3, { 1, 2, 3, 0, 0 } },
        // Nothing while a line is selected or outside edit mode.
        { "PPPSU", 3, { 1, 2, 3, 0, 0 } },
        { "PPPUSR", 2, { 1, 2, 0, 0, 0 } },
        { "PPPMU", 3, { 1, 2, 3, 0, 0 } },
        // Clicks with a shape tool leave nothing for Undo to step over.
        { "PPPCCCCCUU", 1, { 1, 0, 0, 0, 0 } },
        { "PPPCCUURR", 3, { 1, 2, 3, 0, 0 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        morvane.reset();
        Start();
        State().Edit.GridSnapOff = 1;
        int drawn = 0;
        for (const char* step = c.Script; *step != '\0'; ++step) {
            switch (*step) {
            case 'P':
                ++drawn;
                ASSERT_TRUE(Command(Id::DrawLine));
                Drag({ 60 * drawn, 100 }, { 60 * drawn + 40, 140 });
                break;
            case 'C':
                ASSERT_TRUE(Command(Id::DrawRectangle));
                input.Click(View(), MouseButton::Left, { 500, 400 });
                break;
            case 'U':
                input.KeyDown(View(), 'Z', platform::MK_CONTROL, "\x1a");
                input.KeyUp(View(), 'Z', platform::MK_CONTROL);
                break;
            case 'R':
                input.KeyDown(View(), 'Y', platform::MK_CONTROL, "\x19");
                input.KeyUp(View(), 'Y', platform::MK_CONTROL);
                break;
            case 'A':
                ASSERT_TRUE(Command(Id::SelectAll));
                input.KeyDown(View(), platform::VK_DELETE);
                input.KeyUp(View(), platform::VK_DELETE);
                break;
            case 'S': {
                int last = 4;
                while (last > 0 && !T().IsLive(last))
                    --last;
                ASSERT_TRUE(Command(Id::Refresh));
                input.Click(View(), MouseButton::Left, { T().X1.Get(last) + 20, 120 });
                ASSERT_EQ(Selection().OneSelectedFlag, 1);
                break;
            }
            case 'X':
                input.KeyDown(View(), platform::VK_DELETE);
                input.KeyUp(View(), platform::VK_DELETE);
                break;
            case 'M':
                ASSERT_TRUE(Command(Id::ModeSimulation));
                break;
            default:
                FAIL() << *step;
            }
        }
        EXPECT_EQ(T().ElementCount, c.Count);
        std::array<int, 5> shown {};
        for (int slot = 0; slot < 5; ++slot)
            shown[static_cast<std::size_t>(slot)] = T().IsLive(slot) ? T().X1.Get(slot) / 60 : 0;
        EXPECT_EQ(shown, c.Shown);
        if (c.Count == 0 && std::string_view(c.Script).back() == 'U') {
            EXPECT_EQ(T().Deleted.Get(0), 1);
        }
    }
}

TEST_F(Editing, TheKeysTheMenusNameWorkBesideTheirOwnBindings)
{
    // Ctrl+A and Ctrl+O open, Ctrl+G and Ctrl+S save (an untitled scene asks for a name).
    const struct {
        unsigned key;
        const char* text;
        bool open;
    } fileKeys[]
        = { { 'A', "\x01", true }, { 'O', "\x0f", true }, { 'G', "\x07", false }, { 'S', "\x13", false } };
    for (const auto& c : fileKeys) {
        SCOPED_TRACE(static_cast<char>(c.key));
        const std::size_t asked = files.FileRequests().size();
        files.PushFileCancel();
        input.KeyDown(View(), c.key, platform::MK_CONTROL, c.text);
        input.KeyUp(View(), c.key, platform::MK_CONTROL);
        ASSERT_EQ(files.FileRequests().size(), asked + 1);
        EXPECT_EQ(files.FileRequests().back().open, c.open);
    }

    // Ctrl+Y redoes what Ctrl+Z undid.
    Add(ElementType::Lamp, { 0, 0, 20, 20 });
    input.KeyDown(View(), 'Z', platform::MK_CONTROL, "\x1a");
    EXPECT_EQ(T().Deleted.Get(0), 1);
    input.KeyDown(View(), 'Y', platform::MK_CONTROL, "\x19");
    EXPECT_EQ(T().Deleted.Get(0), 0);
    EXPECT_EQ(T().ElementCount, 1);
}

TEST_F(Editing, CutCopyPasteAndRotateActOnTheSelection)
{
    const int cylinder = Add(ElementType::Actuator, { 100, 100, 160, 120 });
    T().Variant.Set(cylinder, 11);
    T().Name.Set(cylinder, "Henger");
    input.Click(View(), MouseButton::Left, { 130, 110 });
    ASSERT_TRUE(Command(Id::RotateLeft));
    EXPECT_EQ(T().Orientation.Get(cylinder), 2);
    EXPECT_EQ(Rect(cylinder), (SceneRect { 100, 100, 120, 160 }));
    EXPECT_EQ(Selection().SelectionRect, Rect(cylinder));

    ASSERT_TRUE(Command(Id::EditCopy));
    Frame().Resize({ 600, 500 });
    app.ProcessEvents();
    View().ScrollToPosition({ 200, 300 });
    ASSERT_EQ(View().GetScrollPosition(), (platform::Point { 200, 300 }));
    ASSERT_TRUE(Command(Id::GridOn));
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(T().ElementCount, 2);
    EXPECT_EQ(Rect(1), (SceneRect { 205, 305, 225, 365 }));
    EXPECT_EQ(T().Name.Get(1), "Henger");
    EXPECT_EQ(Selection().OneSelectedFlag, 0) << "the copy is not selected";
    EXPECT_FALSE(Frame().UpdateCommand(Id::GridOn));
    ASSERT_TRUE(Command(Id::GridOff));
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(Rect(2), (SceneRect { 200, 300, 220, 360 }));

    // Everything deleted, the count left where it was; Undo brings it all back.
    ASSERT_TRUE(Command(Id::SelectAll));
    input.KeyDown(View(), platform::VK_DELETE);
    EXPECT_EQ(T().ElementCount, 3);
    EXPECT_FALSE(T().HasLiveElement());
    ASSERT_TRUE(Command(Id::EditUndo));
    EXPECT_TRUE(T().IsLive(0));
    EXPECT_TRUE(T().IsLive(2));

    // Paste is enabled in simulation mode but pastes nothing there.
    ASSERT_TRUE(Command(Id::ModeSimulation));
    EXPECT_TRUE(Frame().UpdateCommand(Id::EditPaste));
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(T().ElementCount, 3);
}

TEST_F(Editing, ADoubleClickEditsTheElementInPlace)
{
    const int toggle = Add(ElementType::ToggleSwitch, { 100, 100, 130, 130 });
    T().Byte.Set(toggle, 1);
    const int motor = Add(ElementType::Motor, { 300, 100, 325, 140 });
    const int caption = Add(ElementType::Caption, { 100, 300, 124, 317 });
    T().ParamText.Set(caption, "abc");
    const int rectangle = Add(ElementType::RectangleOutline, { 400, 300, 450, 350 });

    properties.Push([](auto& state) {
        EXPECT_EQ(state.EditBuffer.Byte, 1) << "the dialog opens on the element's values";
        state.EditBuffer.Byte = 4;
        return platform::IDOK;
    });
    input.DoubleClick(View(), MouseButton::Left, { 110, 110 });
    EXPECT_EQ(properties.shown, (std::vector<PropertyDialog> { PropertyDialog::ToggleSwitch }));
    EXPECT_EQ(T().Byte.Get(toggle), 4);
    EXPECT_EQ(Rect(toggle), (SceneRect { 100, 100, 130, 130 }));
    EXPECT_EQ(State().PlacementKind, 0);
    EXPECT_EQ(Selection().OneSelectedFlag, 1) << "it stays selected";

    properties.PushCancel();
    input.DoubleClick(View(), MouseButton::Left, { 110, 110 });
    EXPECT_EQ(T().Byte.Get(toggle), 4);

    // Stood upright a motor grows from 40 to 70 px.
    properties.Push([](auto& state) {
        state.EditBuffer.Orientation = 1;
        return platform::IDOK;
    });
    input.DoubleClick(View(), MouseButton::Left, { 310, 110 });
    EXPECT_EQ(Rect(motor), (SceneRect { 300, 100, 325, 170 }));

    // A caption grows 8 px a character and takes the drawing colour; nothing stays selected.
    State().Edit.DrawingColour = 0x0000FF;
    properties.Push([](auto& state) {
        EXPECT_EQ(state.EditBuffer.ParamText, "abc");
        state.Edit.CaptionText = "abcdef";
        return platform::IDOK;
    });
    input.DoubleClick(View(), MouseButton::Left, { 105, 305 });
    EXPECT_EQ(T().ParamText.Get(caption), "abcdef");
    EXPECT_EQ(Rect(caption), (SceneRect { 100, 300, 148, 317 }));
    EXPECT_EQ(T().Variant.Get(caption), 0x0000FF);
    EXPECT_EQ(Selection().OneSelectedFlag, 0);

    // A drawn rectangle has no dialog.
    properties.shown.clear();
    input.DoubleClick(View(), MouseButton::Left, { 400, 310 });
    EXPECT_EQ(Selection().SelectedSlot, rectangle);
    EXPECT_TRUE(properties.shown.empty());
    EXPECT_EQ(T().Type.Get(rectangle), ElementType::RectangleOutline);
}

TEST_F(Editing, InSimulationTheMouseOperatesThePlant)
{
    const int button = Add(ElementType::PushButton, { 100, 100, 125, 125 });
    T().Byte.Set(button, 2);
    T().Bit.Set(button, 3);
    const int selector = Add(ElementType::SelectorSwitch, { 200, 100, 225, 125 });
    T().Option.Set(selector, 3);
    const int slide = Add(ElementType::Potentiometer, { 300, 100, 340, 180 });
    T().Byte.Set(slide, 20);
    ASSERT_TRUE(Command(Id::ModeSimulation));
    const morvane::scene::BitImage& inputs = State().Io.InputBitImage;

    // A click shorter than a tick stays pressed until a tick has sent it.
    const auto tick = [&] {
        clock.AdvanceTo(*app.Timers().DueTime(View(), morvane::window::CMorvaneView::TimerId));
        app.Timers().DispatchDue();
    };
    input.MouseDown(View(), MouseButton::Left, { 110, 110 });
    EXPECT_EQ(inputs.Get(2, 3), 1);
    input.MouseUp(View(), MouseButton::Left, { 110, 110 });
    EXPECT_EQ(inputs.Get(2, 3), 1);
    tick();
    EXPECT_EQ(inputs.Get(2, 3), 1);
    tick();
    EXPECT_EQ(inputs.Get(2, 3), 0);

    input.Click(View(), MouseButton::Left, { 210, 110 });
    EXPECT_EQ(T().Counter.Get(selector), 1);
    input.MouseDown(View(), MouseButton::Right, { 210, 110 });
    input.MouseUp(View(), MouseButton::Right, { 210, 110 });
    EXPECT_EQ(T().Counter.Get(selector), 0);

    input.MouseDown(View(), MouseButton::Left, { 310, 140 });
    input.MouseMove(View(), { 310, 100 }, platform::MK_LBUTTON);
    EXPECT_EQ(State().Io.AnalogInputWords.Get(20), 32760);
    input.MouseUp(View(), MouseButton::Left, { 310, 100 });
    input.MouseMove(View(), { 310, 180 });
    EXPECT_EQ(State().Io.AnalogInputWords.Get(20), 32760) << "the slide follows only while held";

    // Nothing of the scene is selected or moved in simulation mode.
    Drag({ 110, 110 }, { 150, 150 });
    EXPECT_EQ(Rect(button), (SceneRect { 100, 100, 125, 125 }));
    EXPECT_EQ(Selection().OneSelectedFlag, 0);
}

TEST_F(Editing, AFullSceneRefusesPastesDrawingsAndCaptions)
{
    morvane::scene::SceneText scene;
    for (int k = 0; k < 100; ++k) {
        morvane::scene::SceneRecord lamp;
        lamp.Type = ElementType::Lamp;
        lamp.Name = "L" + std::to_string(k);
        lamp.X1 = lamp.X2 = 900;
        lamp.Y1 = lamp.Y2 = 500;
        scene.Records.push_back(lamp);
    }
    struct NoPictures : morvane::scene::PictureSource {
        morvane::scene::PictureLoad Load(const std::string&) override { return {}; }
    } none;
    morvane::scene::LoadScene(State(), scene, none, View());
    ASSERT_EQ(T().ElementCount, 99);
    State().Clipboard.FilledFlag = 1;
    State().Clipboard.Type = ElementType::ToggleSwitch;

    ASSERT_TRUE(Command(Id::EditPaste));
    ASSERT_TRUE(Command(Id::DrawLine));
    Drag({ 100, 100 }, { 150, 150 });
    properties.Push([](auto& state) {
        state.Edit.CaptionText = "abc";
        return platform::IDOK;
    });
    ASSERT_TRUE(Command(Id::DrawText));
    input.Click(View(), MouseButton::Left, { 300, 300 });
    ASSERT_EQ(boxes.Shown().size(), 3u);
    for (const platform::MessageBoxRequest& box : boxes.Shown())
        EXPECT_EQ(box.Text, "La escena está completa: no caben más de 100 elementos");
    EXPECT_EQ(T().Type.Get(99), ElementType::Lamp);
    EXPECT_EQ(T().Name.Get(99), "L99");
    EXPECT_EQ(State().Edit.DrawingTool, 0) << "the refused caption disarms its tool";
}

TEST_F(Editing, InAFullSceneUndoTakesTheElementPlacedLast)
{
    for (int k = 0; k < 100; ++k) {
        const int slot
            = Add(ElementType::Lamp, { 10 * (k % 50), 20 * (k / 50), 10 * (k % 50) + 8, 20 * (k / 50) + 8 });
        T().Name.Set(slot, "L" + std::to_string(k));
    }
    ASSERT_EQ(T().ElementCount, 99);
    ASSERT_TRUE(T().IsLive(99));
    const auto undo = [&] {
        input.KeyDown(View(), 'Z', platform::MK_CONTROL, "\x1a");
        input.KeyUp(View(), 'Z', platform::MK_CONTROL);
    };
    const auto redo = [&] {
        input.KeyDown(View(), 'Y', platform::MK_CONTROL, "\x19");
        input.KeyUp(View(), 'Y', platform::MK_CONTROL);
    };
    undo();
    EXPECT_FALSE(T().IsLive(99));
    EXPECT_TRUE(T().IsLive(98));
    EXPECT_EQ(T().ElementCount, 99);
    undo();
    EXPECT_FALSE(T().IsLive(98));
    EXPECT_TRUE(T().IsLive(97));
    EXPECT_EQ(T().ElementCount, 98);
    redo();
    redo();
    EXPECT_TRUE(T().IsLive(98));
    EXPECT_TRUE(T().IsLive(99));
    EXPECT_EQ(T().Name.Get(99), "L99");
    redo();
    EXPECT_EQ(T().ElementCount, 99);
    undo();
    EXPECT_FALSE(T().IsLive(99)) << "and again";
    EXPECT_TRUE(T().IsLive(98));
    // Its slot takes the next element.
    State().Clipboard.FilledFlag = 1;
    State().Clipboard.Type = ElementType::ToggleSwitch;
    ASSERT_TRUE(Command(Id::EditPaste));
    EXPECT_EQ(T().Type.Get(99), ElementType::ToggleSwitch);
    EXPECT_TRUE(boxes.Shown().empty());
}

// A pasted photo has a picture of its own, the original's from the paste on: another picture
// chosen for the copy leaves the original as it was, on screen and in the file.
TEST_F(Editing, APastedPictureElementTakesAPictureOfItsOwn)
{
    WriteFile(Path("red.bmp"), SmallBmp(4, 4, 255, 0, 0));
    WriteFile(Path("blue.bmp"), SmallBmp(4, 4, 0, 0, 255));
    std::filesystem::current_path(folder);
    // Placed by `command` with the pictures named, from `at` to 60 x 50 further, copied and
    // pasted into the next slot at 0, 0.
    const auto placeCopyAndPaste
        = [&](int command, const char* first, const char* second, platform::Point at) {
              properties.Push([=](morvane::scene::MorvaneState& state) {
                  state.EditBuffer.FileText = first;
                  state.EditBuffer.FileText2 = second;
                  return platform::IDOK;
              });
              const int slot = T().ElementCount;
              ASSERT_TRUE(Command(command));
              Drag(at, { at.x + 60, at.y + 50 });
              ASSERT_EQ(T().Type.Get(slot), ElementType::Picture);
              input.Click(View(), MouseButton::Left, { at.x + 30, at.y + 25 });
              ASSERT_TRUE(Command(Id::EditCopy));
              ASSERT_TRUE(Command(Id::EditPaste));
              ASSERT_EQ(T().Type.Get(slot + 1), ElementType::Picture);
              ASSERT_EQ(Rect(slot + 1), (SceneRect { 0, 0, 60, 50 }));
          };
    placeCopyAndPaste(Id::PlacePicture, "red.bmp", "", { 100, 100 });
    EXPECT_NE(T().Aux5.Get(1), T().Aux5.Get(0));
    app.ProcessEvents();
    EXPECT_EQ(View().Surface().Pixel(30, 25), platform::Rgb(255, 0, 0));

    input.Click(View(), MouseButton::Left, { 30, 25 });
    properties.Push([](morvane::scene::MorvaneState& state) {
        state.EditBuffer.FileText = "blue.bmp";
        return platform::IDOK;
    });
    input.DoubleClick(View(), MouseButton::Left, { 30, 25 });
    EXPECT_EQ(T().FileText.Get(1), "blue.bmp");
    app.ProcessEvents();
    EXPECT_EQ(View().Surface().Pixel(30, 25), platform::Rgb(0, 0, 255));
    EXPECT_EQ(View().Surface().Pixel(130, 125), platform::Rgb(255, 0, 0));
    EXPECT_EQ(T().FileText.Get(0), "red.bmp");
    EXPECT_TRUE(boxes.Shown().empty());

    // A custom element's copy has both its pictures, that for its bit's 1 too.
    placeCopyAndPaste(Id::PlaceCustomElement, "red.bmp", "blue.bmp", { 300, 100 });
    const morvane::scene::PictureStore& store = State().Pictures;
    const int original = T().Aux5.Get(2);
    const int copy = T().Aux5.Get(3);
    EXPECT_NE(copy, original);
    ASSERT_TRUE(store.First(original) && store.Second(original));
    EXPECT_EQ(store.First(copy), store.First(original));
    EXPECT_EQ(store.Second(copy), store.Second(original));
}

// A Delete of everything is a step of its own scene alone: after New or Open, Undo steps over
// what was placed since, however many, and never brings back what the old scene lost.
TEST_F(Editing, ADeleteOfEverythingBeforeNewOrOpenIsNoStepOfTheNewScene)
{
    const std::string opened = Path("two.sim");
    WriteFile(opened,
        "Morvane*  1* 50*0*11#A*500*300*520*320*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*"
        "*1*11#B*540*300*560*320*0*0*0*0*0*0*0*0*0*0*0*0*0*0###*0*0*$$$");
    for (const bool open : { false, true }) {
        SCOPED_TRACE(open ? "Open" : "New");
        morvane.reset();
        Start();
        State().Edit.GridSnapOff = 1;
        for (int k = 0; k < 3; ++k)
            Add(ElementType::Lamp, { 300 + 40 * k, 400, 320 + 40 * k, 420 });
        ASSERT_TRUE(Command(Id::SelectAll));
        input.KeyDown(View(), platform::VK_DELETE);
        input.KeyUp(View(), platform::VK_DELETE);
        boxes.Push(open ? platform::IDNO : platform::IDYES);
        if (open)
            files.PushFile(opened);
        ASSERT_TRUE(Command(open ? Id::FileOpen : Id::FileNew));
        const int first = T().ElementCount;
        // Placed up to the count the Delete left.
        for (int slot = first; slot < 3; ++slot) {
            ASSERT_TRUE(Command(Id::DrawLine));
            Drag({ 60 + 60 * slot, 100 }, { 100 + 60 * slot, 140 });
        }
        ASSERT_EQ(T().ElementCount, 3);
        ASSERT_TRUE(Command(Id::EditUndo));
        EXPECT_EQ(T().ElementCount, 2);
        EXPECT_FALSE(T().IsLive(2));
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_TRUE(T().IsLive(slot)) << slot;
            EXPECT_NE(T().Y1.Get(slot), 400) << "an element of the old scene";
        }
    }
}

// A full scene deleted whole leaves nothing to Redo; deleted again, one Undo brings it all back.
TEST_F(Editing, AFullSceneDeletedTwiceWithARedoBetweenComesBackWithOneUndo)
{
    for (int k = 0; k < 100; ++k)
        Add(ElementType::Lamp, { 10 * (k % 50), 20 * (k / 50), 10 * (k % 50) + 8, 20 * (k / 50) + 8 });
    const auto deleteAll = [&] {
        ASSERT_TRUE(Command(Id::SelectAll));
        input.KeyDown(View(), platform::VK_DELETE);
        input.KeyUp(View(), platform::VK_DELETE);
    };
    deleteAll();
    ASSERT_TRUE(Command(Id::EditRedo));
    EXPECT_FALSE(T().HasLiveElement()) << "a Delete is no Undo for Redo to take back";
    deleteAll();
    ASSERT_TRUE(Command(Id::EditUndo));
    for (int k = 0; k < 100; ++k)
        ASSERT_TRUE(T().IsLive(k)) << k;
    EXPECT_EQ(T().ElementCount, 99);
}
