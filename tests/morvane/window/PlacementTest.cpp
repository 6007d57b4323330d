/*
 * Places elements through the frame's place commands and the view's mouse input. Each command
 * shows a property dialog answered from the fixture's script and, on OK, arms a kind in
 * PlacementKind. The next press, or a drag, writes the element into the element table and disarms.
 * The tests cover default-size clicks on the grid, drags in a scrolled view, cancel, the extras
 * each command sets, the scene limit, pictures decoded from .bmp files with their refusal
 * messages, greying by mode and the preview's repaint.
 */
#include "MorvaneFixture.h"

#include "morvane/render/CDIB.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/SceneLoader.h"
#include "platform/drawing/Dc.h"
#include "platform/testing/FrameProbe.h"
#include "platform/testing/InputInjector.h"
#include "platform/windows/InputCodes.h"

using namespace morvanetest;
using namespace platform::testing;
using morvane::scene::PropertyDialog;
namespace ElementType = morvane::scene::ElementType;
namespace Id = morvane::scene::CommandId;

namespace {

// An element's corners in scene coordinates, compared whole so a failure prints all four.
struct Rectangle {
    int x1, y1, x2, y2;
    bool operator==(const Rectangle&) const = default;
};

// Reads the four corner columns of one slot.
Rectangle RectOf(const morvane::scene::ElementTable& t, int slot)
{
    return { t.X1.Get(slot), t.Y1.Get(slot), t.X2.Get(slot), t.Y2.Get(slot) };
}

} // namespace

class Placing : public MorvaneFixture {
protected:
    InputInjector input;

    void SetUp() override { StartQuietly(); }

    // The answer is queued before the command because the dialog pops the front of the script when
    // it is shown. With nothing queued, the scripted runner answers cancel and nothing is armed.
    void Arm(int command, std::function<int(morvane::scene::MorvaneState&)> dialog = {})
    {
        if (dialog)
            properties.Push(std::move(dialog));
        else
            properties.PushOk();
        // An ASSERT here ends only this helper, not the test that called it.
        ASSERT_TRUE(Frame().SendCommand(command));
    }
};

TEST_F(Placing, ACommandArmsItsKindAndAClickPlacesItWithItsDefaultSize)
{
    Arm(Id::PlaceToggleSwitch, [](auto& state) {
        state.EditBuffer.Name = "Start";
        state.EditBuffer.Byte = 1;
        return platform::IDOK;
    });
    EXPECT_EQ(properties.shown, (std::vector<PropertyDialog> { PropertyDialog::ToggleSwitch }));
    EXPECT_EQ(State().PlacementKind, ElementType::ToggleSwitch);

    // On the grid the click lands on the middle of its cell.
    input.Click(View(), MouseButton::Left, { 33, 47 });
    const morvane::scene::ElementTable& t = State().Elements;
    // The click at 33,47 becomes the corner 35,45, and the toggle switch's default size adds 25 to
    // each coordinate, giving 60,70.
    EXPECT_EQ(RectOf(t, 0), (Rectangle { 35, 45, 60, 70 }));
    EXPECT_EQ(t.Type.Get(0), ElementType::ToggleSwitch);
    EXPECT_EQ(t.Name.Get(0), "Start");
    EXPECT_EQ(t.Byte.Get(0), 1);
    EXPECT_EQ(t.ElementCount, 1);
    // Placing one element disarms the kind and hides the preview, so the next click below is a
    // plain click.
    EXPECT_EQ(State().PlacementKind, 0);
    EXPECT_EQ(State().Edit.PreviewHiddenFlag, 1);

    // The next click places nothing; a drag places the dragged rectangle, here with the view
    // scrolled and the grid off.
    input.Click(View(), MouseButton::Left, { 200, 200 });
    EXPECT_EQ(t.ElementCount, 1);
    State().Edit.GridSnapOff = 1;
    Frame().Resize({ 600, 500 });
    app.ProcessEvents();
    View().ScrollToPosition({ 40, 30 });
    ASSERT_EQ(View().GetScrollPosition(), (platform::Point { 40, 30 }));
    Arm(Id::PlaceLamp);
    input.MouseDown(View(), MouseButton::Left, { 100, 100 });
    input.MouseMove(View(), { 180, 120 }, platform::MK_LBUTTON);
    // The drag size is taken at the move: 180 - 100 = 80 and 120 - 100 = 20.
    EXPECT_EQ(State().Edit.PlacementDragSize, (morvane::scene::ScenePoint { 80, 20 }));
    input.MouseUp(View(), MouseButton::Left, { 250, 130 });
    // The rectangle takes the release point, not the last move, and both corners carry the scroll:
    // 100,100 + 40,30 = 140,130 and 250,130 + 40,30 = 290,160.
    EXPECT_EQ(RectOf(t, 1), (Rectangle { 140, 130, 290, 160 }));
    EXPECT_EQ(t.Type.Get(1), ElementType::Lamp);
    EXPECT_EQ(t.ElementCount, 2);
}

TEST_F(Placing, CancelArmsNothingAndKeepsTheBuffer)
{
    State().EditBuffer.Name = "kept";
    State().EditBuffer.Byte = 3;
    // The dialog answers cancel without touching the buffer.
    Arm(Id::PlaceLamp, [](auto&) { return platform::IDCANCEL; });
    EXPECT_EQ(State().PlacementKind, 0);
    EXPECT_EQ(State().EditBuffer.Name, "kept");
    EXPECT_EQ(State().EditBuffer.Byte, 3);
    input.Click(View(), MouseButton::Left, { 50, 50 });
    // With no kind armed, the click leaves every slot without a type.
    EXPECT_FALSE(State().Elements.HasAnyType());
}

TEST_F(Placing, CommandsSetTheirExtrasAndFeedersAskForTheirObjectsDetails)
{
    State().EditBuffer.Variant = 7;
    // Variant starts at 7 so that the value 1 can only come from the command.
    Arm(Id::PlacePicture);
    EXPECT_EQ(State().EditBuffer.Variant, 1);
    Arm(Id::PlaceCustomElement);
    EXPECT_EQ(State().EditBuffer.Variant, 0);
    // The picture and custom element commands differ only in Variant; both arm the picture kind.
    EXPECT_EQ(State().PlacementKind, ElementType::Picture);

    Arm(Id::PlaceElectricAxis);
    // The electric axis arms an actuator and also raises the conveyor default-size flag.
    EXPECT_EQ(State().ConveyorDefaultSizeFlag, 1);
    EXPECT_EQ(State().PlacementKind, ElementType::Actuator);

    struct Case {
        int objectKind;
        std::vector<PropertyDialog> dialogs;
    };
    // The first dialog's Shape decides the follow-up dialog. Shape 7 asks for a colour, 3 and 4
    // ask for a filling, and 0 asks for nothing more.
    for (const Case& c : { Case { 7, { PropertyDialog::MovingObject, PropertyDialog::ObjectColor } },
             Case { 3, { PropertyDialog::MovingObject, PropertyDialog::Filling } },
             Case { 4, { PropertyDialog::MovingObject, PropertyDialog::Filling } },
             Case { 0, { PropertyDialog::MovingObject } } }) {
        // Cleared so that each case compares only its own dialogs.
        properties.shown.clear();
        properties.Push([&](auto& state) {
            state.EditBuffer.Shape = c.objectKind;
            return platform::IDOK;
        });
        // The second dialog is cancelled: the feeder is armed all the same.
        properties.PushCancel();
        ASSERT_TRUE(Frame().SendCommand(Id::PlaceMovingObject));
        EXPECT_EQ(properties.shown, c.dialogs) << c.objectKind;
        EXPECT_EQ(State().PlacementKind, ElementType::Feeder) << c.objectKind;
        // Shape 0 leaves the queued cancel unused; dropping it keeps it from answering the next
        // case's first dialog.
        properties.script.clear();
    }
}

TEST_F(Placing, APlaceCommandClearsTheSelectionAndThePlacementUnderWay)
{
    morvane::scene::EditState& edit = State().Edit;
    edit.Selection.OneSelectedFlag = 1;
    edit.Selection.SelectedSlot = 7;
    edit.Selection.SelectionRect = { 10, 10, 40, 40 };
    edit.Selection.SelectAllFlag = 1;
    edit.Selection.GroupFlag = 1;
    edit.Selection.GroupModeFlag = 1;
    edit.Selection.RubberBandFlag = 1;
    edit.PlacementRect = { 1, 2, 3, 4 };
    edit.PlacementDragFlag = 1;
    edit.PreviewHiddenFlag = 1;
    edit.DrawingTool = 5;
    State().IsEditingExisting = 1;
    // One place command resets every selection and placement field set above. It also requests a
    // background repaint.
    Arm(Id::PlaceLamp);
    EXPECT_EQ(edit.Selection.OneSelectedFlag, 0);
    EXPECT_EQ(edit.Selection.SelectedSlot, 0);
    EXPECT_EQ(edit.Selection.SelectionRect, morvane::scene::SceneRect {});
    EXPECT_EQ(edit.Selection.SelectAllFlag, 0);
    EXPECT_EQ(edit.Selection.GroupFlag, 0);
    EXPECT_EQ(edit.Selection.GroupModeFlag, 0);
    EXPECT_EQ(edit.Selection.RubberBandFlag, 0);
    EXPECT_EQ(edit.PlacementRect, morvane::scene::SceneRect {});
    EXPECT_EQ(edit.PlacementDragFlag, 0);
    EXPECT_EQ(edit.PreviewHiddenFlag, 0);
    EXPECT_EQ(edit.DrawingTool, 0);
    EXPECT_EQ(State().IsEditingExisting, 0);
    EXPECT_EQ(State().PlacementKind, ElementType::Lamp);
    EXPECT_EQ(State().BackgroundRepaintFlag, 1);
}

TEST_F(Placing, AFullSceneRefusesTheNextElement)
{
    morvane::scene::SceneText scene;
    // One hundred lamp records, named L0 to L99.
    for (int k = 0; k < 100; ++k) {
        morvane::scene::SceneRecord lamp;
        lamp.Type = ElementType::Lamp;
        lamp.Name = "L" + std::to_string(k);
        scene.Records.push_back(lamp);
    }
    // NoPictures answers every load with an empty PictureLoad; the lamps need no picture.
    struct NoPictures : morvane::scene::PictureSource {
        morvane::scene::PictureLoad Load(const std::string&) override { return {}; }
    } none;
    morvane::scene::LoadScene(State(), scene, none, View());
    // As the asserts show, the loaded scene counts 99 while slot 99 already holds the last lamp.
    ASSERT_EQ(State().Elements.ElementCount, 99);

    Arm(Id::PlaceToggleSwitch);
    input.Click(View(), MouseButton::Left, { 300, 300 });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "La escena está completa: no caben más de 100 elementos");
    // The refused click disarms the kind, and slot 99 keeps its lamp instead of being overwritten.
    EXPECT_EQ(State().PlacementKind, 0);
    EXPECT_EQ(State().Elements.Type.Get(99), ElementType::Lamp);
    EXPECT_EQ(State().Elements.Name.Get(99), "L99");
}

TEST_F(Placing, PicturesAreDecodedIntoThePictureStoreWhenThePlacementBegins)
{
    // A 3 by 2 picture, all red.
    WriteFile(Path("photo.bmp"), SmallBmp(3, 2, 255, 0, 0));
    Arm(Id::PlacePicture, [&](auto& state) {
        state.EditBuffer.FileText = Path("photo.bmp");
        return platform::IDOK;
    });
    input.Click(View(), MouseButton::Left, { 60, 60 });
    const morvane::scene::ElementTable& t = State().Elements;
    ASSERT_EQ(t.Type.Get(0), ElementType::Picture);
    // The element refers to the store by Aux5, here 0, and the store's first entry is the decoded
    // picture.
    EXPECT_EQ(t.Aux5.Get(0), 0);
    EXPECT_EQ(State().Pictures.PictureCounter, 1);
    const auto* picture = dynamic_cast<const morvane::render::CDIB*>(State().Pictures.First(0).get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 3);
    // Column 2 is the last of the 3, so the check reaches the far edge of the decoded row.
    EXPECT_EQ(picture->Picture().Pixel(2, 1), platform::Rgb(255, 0, 0));

    // A picture that has gone: its message, nothing placed, nothing kept.
    Arm(Id::PlacePicture, [&](auto& state) {
        state.EditBuffer.FileText = Path("gone.bmp");
        return platform::IDOK;
    });
    input.Click(View(), MouseButton::Left, { 160, 60 });
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].Text, "No se puede abrir el archivo \"" + Path("gone.bmp") + "\"");
    EXPECT_EQ(State().PlacementKind, 0);
    // The missing file leaves the count at 1 and store index 1 empty.
    EXPECT_EQ(t.ElementCount, 1);
    EXPECT_EQ(State().Pictures.First(1), nullptr);

    // No picture chosen (or only the extension): disarmed without a word.
    for (const char* second : { "", ".bmp" }) {
        Arm(Id::PlaceCustomElement, [&](auto& state) {
            state.EditBuffer.FileText = Path("photo.bmp");
            state.EditBuffer.FileText2 = second;
            return platform::IDOK;
        });
        input.Click(View(), MouseButton::Left, { 160, 60 });
        EXPECT_EQ(State().PlacementKind, 0);
    }
    // The loop added no box to the one from the missing file.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(t.ElementCount, 1);
}

TEST_F(Placing, AFileThatIsNoPictureIsRefusedAtThePressWithTheReadersMessage)
{
    const std::string good = SmallBmp(4, 4, 0, 0, 255);
    WriteFile(Path("text.bmp"), "Esto es un texto con otra extension.\n");
    // Cut 5 bytes short, so the pixel data ends early.
    WriteFile(Path("cut.bmp"), good.substr(0, good.size() - 5));
    // Only 20 bytes, shorter than the 54-byte header that SmallBmp writes.
    WriteFile(Path("header.bmp"), good.substr(0, 20));
    {
        // Larger than any picture the reader takes: refused before it is read.
        std::ofstream huge(Path("huge.bmp"), std::ios::binary);
        huge << good;
        // 64 << 20 is 64 MiB. Seeking past the end and writing one byte makes a file of 64 MiB
        // plus 11 bytes without writing the bytes between.
        huge.seekp((64 << 20) + 10);
        huge.put('\0');
    }
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        { "text.bmp", "Tipo del fichero no válido. Debe ser BM" },
        { "cut.bmp", "Error al leer el fichero .bmp" },
        { "header.bmp", "Error al leer el fichero .bmp" },
        { "huge.bmp", "Error al leer el fichero .bmp" },
    };
    // Collects the box texts from index first onward, so each case checks only the messages it
    // caused.
    const auto shownSince = [this](std::size_t first) {
        std::vector<std::string> texts;
        for (std::size_t i = first; i < boxes.Shown().size(); ++i)
            texts.push_back(boxes.Shown()[i].Text);
        return texts;
    };
    for (const auto& c : cases) {
        const std::size_t before = boxes.Shown().size();
        Arm(Id::PlacePicture, [&](auto& state) {
            state.EditBuffer.FileText = Path(c.file);
            return platform::IDOK;
        });
        input.Click(View(), MouseButton::Left, { 160, 60 });
        // Each refusal shows the reader's own message first, then a message naming the file.
        EXPECT_EQ(shownSince(before),
            (std::vector<std::string> { c.message, "No se puede leer el archivo \"" + Path(c.file) + "\"" }))
            << c.file;
        EXPECT_EQ(State().PlacementKind, 0) << c.file;
        // Slot 0 stays untyped and the count stays 0, so nothing from a refused press remains in
        // the table.
        EXPECT_EQ(State().Elements.Type.Get(0), ElementType::None) << c.file;
        EXPECT_EQ(State().Elements.ElementCount, 0) << c.file;
    }
    // A custom element whose second picture is bad keeps neither.
    WriteFile(Path("good.bmp"), good);
    const std::size_t before = boxes.Shown().size();
    Arm(Id::PlaceCustomElement, [&](auto& state) {
        state.EditBuffer.FileText = Path("good.bmp");
        state.EditBuffer.FileText2 = Path("text.bmp");
        return platform::IDOK;
    });
    input.Click(View(), MouseButton::Left, { 160, 60 });
    // The first picture is good, yet the messages name the second file, and nothing is placed.
    EXPECT_EQ(shownSince(before),
        (std::vector<std::string> { "Tipo del fichero no válido. Debe ser BM",
            "No se puede leer el archivo \"" + Path("text.bmp") + "\"" }));
    EXPECT_EQ(State().PlacementKind, 0);
    EXPECT_EQ(State().Elements.Type.Get(0), ElementType::None);
}

TEST_F(Placing, MenusAndButtonsGreyOrEnableByMode)
{
    const auto enabled = [&](int toolbar, int id) {
        // Refreshes the command state before each read so the button reflects the flags just
        // changed.
        Frame().UpdateCommandUI();
        return IsToolbarButtonEnabled(Frame(), toolbar, id);
    };
    EXPECT_TRUE(enabled(1, Id::PlaceToggleSwitch));
    EXPECT_TRUE(enabled(0, Id::FileNew));
    EXPECT_FALSE(enabled(0, Id::Run));
    EXPECT_FALSE(enabled(0, Id::EditPaste));
    EXPECT_TRUE(enabled(0, Id::ModeEdit));
    EXPECT_TRUE(IsMenuItemEnabled(Frame(), Id::FileSaveAs));

    // The flags are set directly, without a command, so only the refreshed update handlers can see
    // them.
    State().Modes.EditModeFlag = 0;
    State().Modes.SimulationModeFlag = 1;
    // A filled clipboard is what enables paste in the checks below.
    State().Clipboard.FilledFlag = 1;
    EXPECT_FALSE(enabled(1, Id::PlaceToggleSwitch));
    EXPECT_FALSE(enabled(2, Id::PlaceBuilding));
    EXPECT_FALSE(enabled(0, Id::FileNew));
    EXPECT_FALSE(enabled(3, Id::DrawLine));
    EXPECT_FALSE(enabled(4, Id::PaletteRed));
    EXPECT_TRUE(enabled(0, Id::Run));
    EXPECT_TRUE(enabled(0, Id::Stop));
    EXPECT_TRUE(enabled(0, Id::ModeSimulation));
    // Connecting is greyed while simulation runs, like the editing commands.
    EXPECT_FALSE(enabled(0, Id::ConnectPpi));
    EXPECT_TRUE(enabled(0, Id::EditPaste));
    EXPECT_FALSE(IsMenuItemEnabled(Frame(), Id::FileSaveAs));
    EXPECT_TRUE(IsMenuItemEnabled(Frame(), Id::AppExit));
    EXPECT_TRUE(IsMenuItemEnabled(Frame(), Id::DigitalAnalyzer));

    // A greyed command does nothing when it comes anyway (an accelerator, say).
    EXPECT_FALSE(Frame().OnCommand(Id::PlaceToggleSwitch));
    // The greyed command showed no property dialog.
    EXPECT_TRUE(properties.shown.empty());
}

TEST_F(Placing, ThePreviewIsRepaintedWholeAtEveryMoveAlsoWhereItReachesPastItsOutline)
{
    // The preview as an outline of the drag and a part 100 px right of it, as a sensor past
    // an axis's end.
    struct PreviewHooks : morvane::window::ViewHooks {
        // Set below before the hooks are installed, since the draw reads through it.
        const morvane::scene::MorvaneState* state = nullptr;
        void DrawPlacementPreview(platform::Dc& dc) override
        {
            const morvane::scene::SceneRect& r = state->Edit.PlacementRect;
            const platform::Brush red = platform::Brush::SolidBrush(platform::Rgb(255, 0, 0));
            // The right and bottom are widened by one so that the outline covers column Right and
            // row Bottom themselves.
            dc.FrameRect({ r.Left, r.Top, r.Right + 1, r.Bottom + 1 }, red);
            dc.FillRect({ r.Right + 100, r.Top, r.Right + 110, r.Top + 10 }, red);
        }
    } hooks;
    hooks.state = &State();
    View().SetHooks(&hooks);
    State().Edit.GridSnapOff = 1;
    // Processes events before each read so that the paint invalidated by the last input has run.
    const auto pixel = [&](int x, int y) {
        app.ProcessEvents();
        return View().Surface().Pixel(x, y);
    };
    const platform::Colour red = platform::Rgb(255, 0, 0);
    // Read before any preview, at a point that neither preview reaches.
    const platform::Colour background = pixel(700, 500);
    ASSERT_NE(background, red);

    Arm(Id::PlaceLamp);
    input.MouseDown(View(), MouseButton::Left, { 100, 100 });
    input.MouseMove(View(), { 150, 120 }, platform::MK_LBUTTON);
    // The press at 100,100 and the move to 150,120 put the far edge at x 150, and row 110 lies
    // between top and bottom.
    EXPECT_EQ(pixel(150, 110), red) << "the outline's far edge";
    // The part spans 250 to 260 across and 100 to 110 down, so 255,105 lies inside it.
    EXPECT_EQ(pixel(255, 105), red) << "the part past the outline";

    // A quick jump: the whole new preview shows and nothing of the old one stays.
    input.MouseMove(View(), { 400, 300 }, platform::MK_LBUTTON);
    EXPECT_EQ(pixel(400, 250), red);
    // After the jump the far edge is at 400 and the part moves to 500 to 510.
    EXPECT_EQ(pixel(505, 105), red);
    // The old part's pixels are back to the background.
    EXPECT_EQ(pixel(255, 105), background);

    // The release takes the preview away, its far part included.
    input.MouseUp(View(), MouseButton::Left, { 400, 300 });
    // Once the release has placed the lamp, no preview is drawn, so the far part is gone too.
    EXPECT_EQ(pixel(505, 105), background);
    View().SetHooks(nullptr);
}
