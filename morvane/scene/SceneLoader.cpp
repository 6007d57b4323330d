#include "morvane/scene/SceneLoader.h"

#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"

#include <algorithm>

namespace morvane::scene {
namespace {

// A file's numbers are kept within what the editor can make, so that the sums and differences
// the painters, the simulation and the mouse work with stay inside an int: coordinates within
// +-32767 (no element is placed beyond), every other number within +-(2^24 - 1) (colours and the
// potentiometer's +-99999 included), but for the lift's columns of packed 4-bit addresses, which
// keep all their 32 bits.
constexpr int CoordinateLimit = 32767;
constexpr int ValueLimit = (1 << 24) - 1;

int Coordinate(int value)
{
    return std::clamp(value, -CoordinateLimit, CoordinateLimit);
}

int Value(int value)
{
    return std::clamp(value, -ValueLimit, ValueLimit);
}

bool HoldsPackedAddresses(int type, ElementColumn column)
{
    return type == ElementType::Lift
        && (column == ElementColumn::Aux1 || column == ElementColumn::Aux2
            || column == ElementColumn::Option);
}

// The key and digit counts that the painters and the mouse loop over come from dialogs that allow
// 1 to 4: a file's count outside that reads as 0, so the element does nothing (as for a divisor
// of 0) instead of walking millions of keys or digits.
void KeepCountsInRange(ElementTable& table, int slot)
{
    const auto keep = [&](ElementTable::IntColumn& column) {
        if (column.Get(slot) < 1 || column.Get(slot) > 4)
            column.Set(slot, 0);
    };
    if (table.Type.Get(slot) == ElementType::Keypad) {
        keep(table.Aux1);
        keep(table.Aux2);
    } else if (table.Type.Get(slot) == ElementType::BcdSwitch) {
        keep(table.Aux2);
    } else if (table.Type.Get(slot) == ElementType::SevenSegment) {
        keep(table.Aux1);
        keep(table.Aux2);
    }
}

// A picture message with the file it is about.
std::string Naming(std::string_view message, const std::string& path)
{
    return path.empty() ? std::string(message) : std::string(message) + " \"" + path + "\"";
}

// One picture into an entry; false (after the message) when it could not be had.
bool LoadOne(
    const std::string& path, PictureSource& pictures, MessageSink& messages, PictureStore::Entry& into)
{
    PictureLoad load = pictures.Load(path);
    switch (load.Result) {
    case PictureLoad::Outcome::Loaded:
        if (load.Picture) {
            into = std::move(load.Picture);
            return true;
        }
        messages.Message(Naming(SceneMessages::CannotReadPicture, path));
        return false;
    case PictureLoad::Outcome::CannotOpen: {
        std::string text = Naming(SceneMessages::CannotOpenPicture, path);
        // So that the user knows where to copy it.
        const std::vector<std::string> folders = pictures.FoldersLookedIn(path);
        if (!folders.empty()) {
            text += '\n';
            text += SceneMessages::LookedInFolders;
            for (const std::string& folder : folders)
                text += '\n' + folder;
        }
        messages.Message(text);
        return false;
    }
    case PictureLoad::Outcome::CannotRead:
        if (!load.ReaderMessage.empty())
            messages.Message(load.ReaderMessage);
        messages.Message(Naming(SceneMessages::CannotReadPicture, path));
        return false;
    }
    return false;
}

// The pictures of a picture element into a fresh index. Nothing when no index is free, or when
// a picture cannot be had and `keepFailed` is off; with it on, what cannot be had stays empty
// and the element keeps its index all the same, as one read from a file does.
std::optional<int> LoadPicturesIntoFreshIndex(MorvaneState& state, int variant, const std::string& first,
    const std::string& second, PictureSource& pictures, MessageSink& messages, bool keepFailed)
{
    const std::optional<int> index = state.Pictures.TakeIndex(state.Elements);
    if (!index) {
        messages.Message(SceneMessages::PicturesFull);
        return std::nullopt;
    }
    PictureStore::Entry firstPicture;
    PictureStore::Entry secondPicture;
    bool loaded = LoadOne(first, pictures, messages, firstPicture);
    // A custom element tries its second picture whatever happened to the first.
    if (variant != 1)
        loaded = LoadOne(second, pictures, messages, secondPicture) && loaded;
    if (!loaded && !keepFailed)
        return std::nullopt;
    state.Pictures.SetFirst(*index, std::move(firstPicture));
    state.Pictures.SetSecond(*index, std::move(secondPicture));
    return index;
}

} // namespace

void ClearScene(MorvaneState& state, int sceneSpeed)
{
    state.Elements.Clear();
    state.Workpieces.WpColour.Fill(0);
    state.Settings.BackgroundColour = 1;
    state.Settings.SceneSpeed = sceneSpeed;
}

std::optional<int> LoadElementPictures(MorvaneState& state, int variant, const std::string& first,
    const std::string& second, PictureSource& pictures, MessageSink& messages)
{
    return LoadPicturesIntoFreshIndex(state, variant, first, second, pictures, messages, false);
}

bool ReloadElementPictures(MorvaneState& state, int index, int variant,
    const std::optional<std::string>& first, const std::optional<std::string>& second,
    PictureSource& pictures, MessageSink& messages)
{
    PictureStore::Entry firstPicture = state.Pictures.First(index);
    PictureStore::Entry secondPicture = state.Pictures.Second(index);
    if (first && !LoadOne(*first, pictures, messages, firstPicture))
        return false;
    if (variant != 1 && second && !LoadOne(*second, pictures, messages, secondPicture))
        return false;
    state.Pictures.SetFirst(index, std::move(firstPicture));
    if (variant != 1)
        state.Pictures.SetSecond(index, std::move(secondPicture));
    return true;
}

void LoadScene(MorvaneState& state, const SceneText& scene, PictureSource& pictures, MessageSink& messages)
{
    ElementTable& table = state.Elements;
    state.Settings.BackgroundColour = Value(scene.BackgroundColour);
    state.Settings.SceneSpeed = Value(scene.SceneSpeed);

    const int count = static_cast<int>(std::min<std::size_t>(scene.Records.size(), ElementTable::SlotCount));
    for (int slot = 0; slot < count; ++slot) {
        const SceneRecord& record = scene.Records[static_cast<std::size_t>(slot)];
        // The pictures take their index before this slot holds the record, so that the index
        // written in the file does not count as taken.
        std::optional<int> pictureIndex;
        bool picturesFailed = false;
        if (record.Type == ElementType::Picture) {
            const int variant = record.Parameters[11]; // column 2400
            table.Type.Set(slot, 0);
            pictureIndex = LoadPicturesIntoFreshIndex(
                state, variant, record.FileText, record.FileText2, pictures, messages, true);
            picturesFailed = !pictureIndex;
        }

        table.Deleted.Set(slot, 0);
        table.Id.Set(slot, slot);
        table.Type.Set(slot, picturesFailed ? 0 : record.Type);
        table.Name.Set(slot, record.Name);
        table.X1.Set(slot, Coordinate(record.X1));
        table.Y1.Set(slot, Coordinate(record.Y1));
        table.X2.Set(slot, Coordinate(record.X2));
        table.Y2.Set(slot, Coordinate(record.Y2));
        for (std::size_t p = 0; p < ParameterColumns.size(); ++p) {
            const int value = record.Parameters[p];
            const bool packed = HoldsPackedAddresses(record.Type, ParameterColumns[p]);
            table.Set(ParameterColumns[p], slot, packed ? value : Value(value));
        }
        table.ParamText.Set(slot, record.ParamText);
        table.FileText.Set(slot, record.FileText);
        table.FileText2.Set(slot, record.FileText2);
        table.Aux5.Set(slot, pictureIndex ? *pictureIndex : record.Aux5);
        table.Counter.Set(slot, Value(record.Counter));

        KeepCountsInRange(table, slot);
        if (record.Type == ElementType::Actuator && record.ParamText.empty()) {
            table.ParamText.Set(slot, SceneFile::DefaultActuatorParams(record.Parameters[13]));
            table.FileText2.Set(slot, " ");
        }
        table.ElementCount = std::min(slot + 1, ElementTable::LastSlot);
    }
}

} // namespace morvane::scene
