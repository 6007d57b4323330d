// Each kind through its life: a new element given values in its dialog and placed, the scene
// saved and opened again, the element edited without changes (it stays as it was), and edited
// again.
#include "DialogFixture.h"

#include "RoundTrips.h"

#include "morvane/scene/Placement.h"
#include "morvane/scene/SceneFile.h"
#include "morvane/scene/SceneLoader.h"

#include "platform/testing/ScriptedCommonDialogs.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace morvanetest {
namespace {

using morvane::scene::ElementColumn;
using morvane::scene::MorvaneState;

struct NoPictures : morvane::scene::PictureSource {
    morvane::scene::PictureLoad Load(const std::string&) override
    {
        return { morvane::scene::PictureLoad::Outcome::Loaded,
            std::make_shared<morvane::scene::UserPicture>(), {} };
    }
};

struct SceneMessages : morvane::scene::MessageSink {
    std::vector<std::string> Shown;
    void Message(std::string_view text) override { Shown.emplace_back(text); }
};

class RoundTripTest : public DialogFixture {
protected:
    platform::testing::ScriptedCommonDialogs files;
    std::filesystem::path started = std::filesystem::current_path();
    std::filesystem::path folder;

    RoundTripTest()
    {
        app.SetCommonDialogHandler(&files);
        std::string pattern = (std::filesystem::temp_directory_path() / "round-trip-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        for (const RoundTrip& trip : RoundTrips())
            for (const std::string& name : trip.Pictures)
                std::ofstream(folder / name) << "BM";
    }
    ~RoundTripTest() override
    {
        std::filesystem::current_path(started);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        app.SetCommonDialogHandler(nullptr);
    }

    int RunOn(MorvaneState& on, const RoundTrip& trip, Script script, bool editing)
    {
        on.IsEditingExisting = editing ? 1 : 0;
        dialogs.Push(std::move(script));
        return morvane::dialogs::RunPropertyDialog(app, trip.Dialog, on);
    }

    // As a double-click does: the slot's values into the buffer, the dialog, and on OK the
    // values back into the slot at its own corners.
    int Edit(MorvaneState& on, const RoundTrip& trip, Script script)
    {
        const morvane::scene::ElementTable& table = on.Elements;
        morvane::scene::ElementEditBuffer& buffer = on.EditBuffer;
        buffer.Name = table.Name.Get(0);
        for (const ElementColumn column : morvane::scene::ParameterColumns)
            buffer.Set(column, table.Get(column, 0));
        for (const ElementColumn column :
            { ElementColumn::ParamText, ElementColumn::FileText, ElementColumn::FileText2 })
            buffer.SetText(column, table.GetText(column, 0));
        buffer.Aux5 = table.Aux5.Get(0);
        const int result = RunOn(on, trip, std::move(script), true);
        if (result == platform::IDOK) {
            on.PlacementKind = trip.Kind;
            on.Edit.PlacementRect = { table.X1.Get(0), table.Y1.Get(0), 0, 0 };
            morvane::scene::PlaceElement(on, table.X2.Get(0), table.Y2.Get(0), 0);
        }
        return result;
    }
};

// The columns of a slot that a dialog's values reach.
std::vector<std::string> SlotValues(const morvane::scene::ElementTable& table)
{
    std::vector<std::string> values { table.Name.Get(0), table.ParamText.Get(0), table.FileText.Get(0),
        table.FileText2.Get(0), std::to_string(table.Type.Get(0)), std::to_string(table.Aux5.Get(0)) };
    for (const ElementColumn column : morvane::scene::ParameterColumns)
        values.push_back(std::to_string(table.Get(column, 0)));
    return values;
}

TEST_F(RoundTripTest, EveryKindKeepsWhatItsDialogGaveItThroughTheSceneFileAndAnEdit)
{
    for (const RoundTrip& trip : RoundTrips()) {
        SCOPED_TRACE(std::string(morvane::scene::PropertyDialogClass(trip.Dialog)));
        MorvaneState placed;
        for (const std::string& name : trip.Pictures)
            files.PushFile((folder / name).string());
        ASSERT_EQ(RunOn(placed, trip, trip.Change, false), platform::IDOK);
        placed.PlacementKind = trip.Kind;
        placed.Edit.PlacementRect = { 100, 120, 100, 120 };
        morvane::scene::PlaceElement(placed, 300, 320, 0);
        placed.Elements.AdvanceCount();
        trip.Check(placed.Elements);

        morvane::scene::SceneText read;
        ASSERT_EQ(
            morvane::scene::SceneFile::Read(morvane::scene::SceneFile::Write(placed.Elements, 1, 50), read),
            morvane::scene::SceneFile::ReadResult::Read);
        MorvaneState reopened;
        NoPictures pictures;
        SceneMessages messages;
        morvane::scene::LoadScene(reopened, read, pictures, messages);
        // (A kind-19 element saved without parameter text reads back with the default one.)
        trip.Check(reopened.Elements);
        const std::vector<std::string> before = SlotValues(reopened.Elements);

        ASSERT_EQ(
            Edit(reopened, trip, [](DialogDriver& user) { user.Click(platform::IDOK); }), platform::IDOK);
        EXPECT_EQ(SlotValues(reopened.Elements), before);

        ASSERT_EQ(Edit(reopened, trip,
                      [&](DialogDriver& user) {
                          user.Type(trip.NameId, "Again");
                          user.Click(platform::IDOK);
                      }),
            platform::IDOK);
        EXPECT_EQ(reopened.Elements.Name.Get(0), "Again");
        trip.Check(reopened.Elements);
        EXPECT_TRUE(messages.Shown.empty());
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

} // namespace
} // namespace morvanetest
