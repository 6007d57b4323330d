/*
 * Checks how a parsed SceneText reaches the editor state. LoadScene writes the header values into
 * Settings and the records into consecutive slots from 0. Picture elements are given fresh indexes
 * in the PictureStore through LoadElementPictures. FakePictures chooses a load outcome from the
 * path and logs every path it is asked for, and Messages collects what the user is told, so each
 * test can compare both the state and the messages. ClearScene resets the table, and out-of-range
 * record numbers are clamped while they are loaded.
 */
#include "morvane/scene/SceneLoader.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace morvane::scene;

namespace {

// Holds the path it was loaded from, so PathOf can tell which picture ended up at a given index.
struct NamedPicture : UserPicture {
    explicit NamedPicture(std::string path)
        : Path(std::move(path))
    {
    }
    std::string Path;
};

// Pictures by path: a path it knows loads, "unreadable" ones fail to decode, the rest are missing.
struct FakePictures : PictureSource {
    // Paths in the order they were requested, including ones that fail.
    std::vector<std::string> asked;
    PictureLoad Load(const std::string& path) override
    {
        asked.push_back(path);
        // "unreadable" is checked before "missing", so a path containing both gives CannotRead.
        if (path.find("unreadable") != std::string::npos)
            return { PictureLoad::Outcome::CannotRead, nullptr, {} };
        if (path.find("missing") != std::string::npos)
            return { PictureLoad::Outcome::CannotOpen, nullptr, {} };
        return { PictureLoad::Outcome::Loaded, std::make_shared<NamedPicture>(path), {} };
    }
};

struct Messages : MessageSink {
    std::vector<std::string> shown;
    void Message(std::string_view text) override { shown.emplace_back(text); }
};

// Gives "-" both for an empty entry and for a picture that is not a NamedPicture.
std::string PathOf(const PictureStore::Entry& entry)
{
    const auto* picture = dynamic_cast<const NamedPicture*>(entry.get());
    return picture ? picture->Path : std::string("-");
}

SceneRecord Record(int type, std::string name)
{
    SceneRecord r;
    r.Type = type;
    r.Name = std::move(name);
    return r;
}

// Aux5 carries the file's picture index, which the loader replaces with an index of its own.
SceneRecord Photo(std::string path, int indexInFile = 0)
{
    SceneRecord r = Record(ElementType::Picture, "photo");
    r.Parameters[11] = 1; // column 2400: one picture
    r.FileText = std::move(path);
    r.Aux5 = indexInFile;
    return r;
}

// With parameter 11 at 0, both FileText and FileText2 name a picture, and the two are kept as
// First and Second at one index.
SceneRecord Custom(std::string first, std::string second)
{
    SceneRecord r = Record(ElementType::Picture, "custom");
    r.Parameters[11] = 0;
    r.FileText = std::move(first);
    r.FileText2 = std::move(second);
    return r;
}

} // namespace

TEST(SceneLoader, RecordsFillTheSlotsInFileOrder)
{
    MorvaneState state;
    // A deleted flag left over in slot 1 must be cleared when a record fills that slot.
    state.Elements.Deleted.Set(1, 1);
    SceneText scene { 4, 60, { Record(ElementType::ToggleSwitch, "S1"), Record(ElementType::Lamp, "H1") } };
    scene.Records[1].Counter = 3;
    // Parameter 1 is expected to land in the Byte column.
    scene.Records[1].Parameters[1] = 2; // column 1400
    FakePictures pictures;
    Messages messages;
    LoadScene(state, scene, pictures, messages);

    const ElementTable& t = state.Elements;
    EXPECT_EQ(state.Settings.BackgroundColour, 4);
    EXPECT_EQ(state.Settings.SceneSpeed, 60);
    EXPECT_EQ(t.ElementCount, 2);
    EXPECT_EQ(t.Id.Get(1), 1);
    EXPECT_EQ(t.Deleted.Get(1), 0);
    EXPECT_EQ(t.Type.Get(1), ElementType::Lamp);
    EXPECT_EQ(t.Byte.Get(1), 2);
    EXPECT_EQ(t.Counter.Get(1), 3);
    EXPECT_TRUE(messages.shown.empty());
}

TEST(SceneLoader, AnActuatorWithoutParameterTextGetsTheDefaultOne)
{
    MorvaneState state;
    SceneRecord cylinder = Record(ElementType::Actuator, "C");
    // Parameter 13 holds the speed that the default parameter text is built from.
    cylinder.Parameters[13] = 35; // column 2600
    cylinder.FileText2 = "moved along";
    SceneRecord withText = cylinder;
    withText.ParamText = ".  1.000";
    FakePictures pictures;
    Messages messages;
    LoadScene(state, SceneText { 1, 50, { cylinder, withText } }, pictures, messages);
    EXPECT_EQ(state.Elements.ParamText.Get(0), ". 35.000.000.0.000.0.0");
    // When the default text is supplied, FileText2 is also replaced by a single space; the record
    // that carries its own ParamText keeps both texts.
    EXPECT_EQ(state.Elements.FileText2.Get(0), " ");
    EXPECT_EQ(state.Elements.ParamText.Get(1), ".  1.000");
    EXPECT_EQ(state.Elements.FileText2.Get(1), "moved along");
}

TEST(SceneLoader, AFullFileFillsAllHundredSlotsAndTheCountStaysAt99)
{
    MorvaneState state;
    SceneText scene;
    for (int k = 0; k < 100; ++k)
        scene.Records.push_back(Record(ElementType::Lamp, "L"));
    FakePictures pictures;
    Messages messages;
    LoadScene(state, scene, pictures, messages);
    // All hundred slots hold a record, yet ElementCount stops at 99 and CanCreate then refuses any
    // new element.
    EXPECT_EQ(state.Elements.ElementCount, 99);
    EXPECT_TRUE(state.Elements.IsLive(99));
    EXPECT_FALSE(state.Elements.CanCreate());
}

TEST(SceneLoader, PicturesLoadIntoFreshIndexesAndAFailedOneKeepsItsElement)
{
    MorvaneState state;
    // New indexes start at PictureCounter, so the four picture elements take 3, 4, 5 and 6, and
    // the counter ends at 7.
    state.Pictures.PictureCounter = 3; // pictures of earlier scenes
    SceneText scene { 1, 50,
        { Photo("a.bmp", 41), Custom("missing-1.bmp", "b.bmp"), Photo("unreadable.bmp"),
            Custom("c.bmp", "d.bmp") } };
    FakePictures pictures;
    Messages messages;
    LoadScene(state, scene, pictures, messages);

    const ElementTable& t = state.Elements;
    // The photo takes the counter's index, whatever the file said.
    EXPECT_EQ(t.Type.Get(0), ElementType::Picture);
    EXPECT_EQ(t.Aux5.Get(0), 3);
    EXPECT_EQ(PathOf(state.Pictures.First(3)), "a.bmp");
    // A photo holds one picture, so its Second stays empty.
    EXPECT_EQ(state.Pictures.Second(3), nullptr);
    // A picture that cannot be had leaves its place in the index empty; the element stays whole,
    // and a custom element keeps its other picture.
    EXPECT_EQ(t.Type.Get(1), ElementType::Picture);
    EXPECT_EQ(t.Name.Get(1), "custom");
    EXPECT_EQ(t.FileText.Get(1), "missing-1.bmp");
    EXPECT_EQ(t.Aux5.Get(1), 4);
    // The missing first picture leaves First(4) empty, while the second picture of the same
    // element still loads.
    EXPECT_EQ(state.Pictures.First(4), nullptr);
    EXPECT_EQ(PathOf(state.Pictures.Second(4)), "b.bmp");
    EXPECT_EQ(t.Type.Get(2), ElementType::Picture);
    EXPECT_EQ(t.Aux5.Get(2), 5);
    EXPECT_EQ(state.Pictures.First(5), nullptr);
    EXPECT_EQ(t.Type.Get(3), ElementType::Picture);
    EXPECT_EQ(t.Aux5.Get(3), 6);
    EXPECT_EQ(PathOf(state.Pictures.First(6)), "c.bmp");
    EXPECT_EQ(PathOf(state.Pictures.Second(6)), "d.bmp");
    EXPECT_EQ(state.Pictures.PictureCounter, 7);
    EXPECT_EQ(t.ElementCount, 4);

    // A failed first picture does not stop the request for the second, and every path is requested
    // once, in record order.
    EXPECT_EQ(pictures.asked,
        (std::vector<std::string> { "a.bmp", "missing-1.bmp", "b.bmp", "unreadable.bmp", "c.bmp", "d.bmp" }));
    // The failure to open and the failure to decode each produce their own message naming the
    // file; a successful load produces none.
    EXPECT_EQ(messages.shown,
        (std::vector<std::string> { "No se puede abrir el archivo \"missing-1.bmp\"",
            "No se puede leer el archivo \"unreadable.bmp\"" }));
}

TEST(PictureStore, IndexesStayWithinTheArraysAndFreeOnesAreTakenAgain)
{
    MorvaneState state;
    FakePictures pictures;
    Messages messages;
    ElementTable& t = state.Elements;
    // A hundred pictures in a row, each kept by an element.
    for (int k = 0; k < 100; ++k) {
        // The 1 and the empty second path ask for one picture; further down, 0 is passed together
        // with two paths, and a Second picture is filled.
        const auto index = LoadElementPictures(state, 1, "p" + std::to_string(k), "", pictures, messages);
        ASSERT_EQ(index, k);
        t.Type.Set(k, ElementType::Picture);
        // Storing the index in a Picture slot's Aux5 is what keeps that index taken.
        t.Aux5.Set(k, *index);
    }
    EXPECT_EQ(state.Pictures.PictureCounter, 100);
    // The hundred-and-first is refused with a message.
    EXPECT_EQ(LoadElementPictures(state, 1, "more", "", pictures, messages), std::nullopt);
    EXPECT_EQ(messages.shown.size(), 1u);

    // A deleted element may come back by redo: its index stays taken. An element gone from the
    // table (another kind now in its slot) frees its index, and its picture goes with it.
    t.Deleted.Set(10, 1);
    t.Type.Set(20, ElementType::Lamp);
    std::weak_ptr<UserPicture> old = state.Pictures.First(20);
    const auto index = LoadElementPictures(state, 0, "x1", "x2", pictures, messages);
    EXPECT_EQ(index, 20);
    // Reusing index 20 drops the old picture, and the weak pointer expires because nothing else
    // held it.
    EXPECT_TRUE(old.expired());
    // The counter now stands one past the index just given, 21, not at its earlier 100.
    EXPECT_EQ(state.Pictures.PictureCounter, 21);
    EXPECT_EQ(PathOf(state.Pictures.Second(20)), "x2");

    // Pictures shared by a pasted copy stay while either holds the index.
    EXPECT_TRUE(state.Pictures.IsUsedBy(t, 30));
    t.Type.Set(31, ElementType::Lamp);
    t.Type.Set(99, ElementType::Picture);
    t.Aux5.Set(99, 31);
    // Slot 31 is no longer a picture, but slot 99 now points at index 31, so the index stays in
    // use.
    EXPECT_TRUE(state.Pictures.IsUsedBy(t, 31));
    // Out-of-range indexes hold nothing.
    EXPECT_EQ(state.Pictures.First(100), nullptr);
    EXPECT_EQ(state.Pictures.First(-1), nullptr);
}

TEST(SceneLoader, ClearingTheSceneResetsTheTableAndTheHeaderValues)
{
    MorvaneState state;
    ElementTable& t = state.Elements;
    t.Type.Set(4, 1);
    t.ElementCount = 5;
    t.RunSavedFlag.Set(4, 1);
    state.Workpieces.WpColour.Set(9, 3);
    state.Settings.BackgroundColour = 7;
    // Besides the element columns, ClearScene also resets run flags and workpiece colours;
    // background 1 and speed 0 are the values expected afterwards.
    ClearScene(state, 0);
    EXPECT_FALSE(t.HasAnyType());
    EXPECT_EQ(t.ElementCount, 0);
    EXPECT_EQ(t.RunSavedFlag.Get(4), 0);
    EXPECT_EQ(state.Workpieces.WpColour.Get(9), 0);
    EXPECT_EQ(state.Settings.BackgroundColour, 1);
    EXPECT_EQ(state.Settings.SceneSpeed, 0);
}

TEST(SceneLoader, NumbersBeyondWhatTheEditorMakesAreKeptInRange)
{
    // Coordinates within +-32767, other numbers within +-(2^24 - 1); keypad, BCD and display
    // counts outside 1-4 read as 0. What the dialogs make stays as it is, the lift's packed addresses too.
    SceneRecord far = Record(ElementType::ProximitySensor, "far");
    far.X1 = -2147483647 - 1;
    far.Y1 = 40000;
    far.X2 = 2147483647;
    far.Y2 = 1000;
    far.Parameters[9] = 2147483647; // column 2200, the sensing distance
    far.Counter = -2147483647 - 1;
    SceneRecord pot = Record(ElementType::Potentiometer, "pot");
    pot.Parameters[3] = -99999; // column 1600
    SceneRecord caption = Record(ElementType::Caption, "");
    caption.Parameters[11] = 0xFFFFFF; // column 2400, the colour
    SceneRecord keypad = Record(ElementType::Keypad, "keys");
    keypad.Parameters[6] = 1000000; // column 1900, rows
    keypad.Parameters[7] = 4; // column 2000, columns
    SceneRecord bcd = Record(ElementType::BcdSwitch, "bcd");
    bcd.Parameters[7] = 5; // column 2000, digits
    SceneRecord lift = Record(ElementType::Lift, "lift");
    lift.Parameters[6] = 2 << 28 | 1 << 16; // column 1900, a floor address per nibble
    SceneRecord display = Record(ElementType::SevenSegment, "digits");
    display.Parameters[6] = 1; // column 1900, rows
    display.Parameters[7] = 16000000; // column 2000, digits
    MorvaneState state;
    FakePictures pictures;
    Messages messages;
    LoadScene(state, SceneText { 1, 2147483647, { far, pot, caption, keypad, bcd, lift, display } }, pictures,
        messages);

    const ElementTable& t = state.Elements;
    // The header speed is clamped like any other number, so the int maximum becomes 16777215,
    // which is 2^24 - 1.
    EXPECT_EQ(state.Settings.SceneSpeed, 16777215);
    // The clamp is symmetric: the int minimum becomes -32767, not -32768.
    EXPECT_EQ(t.X1.Get(0), -32767);
    EXPECT_EQ(t.Y1.Get(0), 32767);
    EXPECT_EQ(t.X2.Get(0), 32767);
    EXPECT_EQ(t.Y2.Get(0), 1000);
    // Parameter 9, the sensing distance, goes to Aux4, clamped to 16777215.
    EXPECT_EQ(t.Aux4.Get(0), 16777215);
    EXPECT_EQ(t.Counter.Get(0), -16777215);
    // -99999 lies within the range, so the value is kept as it is.
    EXPECT_EQ(t.Bit.Get(1), -99999);
    EXPECT_EQ(t.Variant.Get(2), 0xFFFFFF);
    // The keypad's rows go to Aux1 and its columns to Aux2; the value 1000000 lies outside 1-4 and
    // becomes 0, while 4 is kept.
    EXPECT_EQ(t.Aux1.Get(3), 0);
    EXPECT_EQ(t.Aux2.Get(3), 4);
    EXPECT_EQ(t.Aux2.Get(4), 0);
    // The lift value lies outside 1-4 but passes unchanged, because its nibbles are addresses.
    EXPECT_EQ(t.Aux1.Get(5), 2 << 28 | 1 << 16);
    EXPECT_EQ(t.Aux1.Get(6), 1);
    // A display's digit count outside 1-4 becomes 0, while its row count of 1 is kept.
    EXPECT_EQ(t.Aux2.Get(6), 0);
}
