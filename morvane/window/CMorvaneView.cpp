#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/CommandEnabling.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/GridSnap.h"
#include "morvane/scene/MorvaneConfig.h"
#include "morvane/scene/PlaceCommands.h"
#include "morvane/scene/SceneEdits.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/simulation/PlantTick.h"
#include "morvane/window/CMorvaneSplashDlg.h"
#include "morvane/window/CS5ListDlg.h"
#include "morvane/window/MorvaneLinks.h"
#include "morvane/window/ToolWindows.h"
#include "platform/dialogs/ToolWindowPlace.h"
#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/sound/SoundPlayer.h"
#include "platform/windows/App.h"
#include "platform/windows/CommandTable.h"
#include "platform/windows/Frame.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

namespace morvane::window {
namespace {

namespace Id = morvane::scene::CommandId;

struct PaletteEntry {
    int Command;
    std::uint32_t Colour;
};

constexpr PaletteEntry Palette[]
    = { { Id::PaletteBlack, 0x000000 }, { Id::PaletteWhite, 0xFFFFFF }, { Id::PaletteGrey, 0x808080 },
          { Id::PaletteLightGrey, 0xC0C0C0 }, { Id::PaletteDarkRed, 0x000080 }, { Id::PaletteRed, 0x0000FF },
          { Id::PaletteOlive, 0x008080 }, { Id::PaletteYellow, 0x00FFFF }, { Id::PaletteGreen, 0x008000 },
          { Id::PaletteLightGreen, 0x00FF00 }, { Id::PaletteTeal, 0x808000 }, { Id::PaletteCyan, 0xFFFF00 } };

struct ToolEntry {
    int Command;
    int Tool;
};

constexpr ToolEntry DrawTools[] = { { Id::DrawLine, scene::DrawingTools::Line },
    { Id::DrawRectangle, scene::DrawingTools::Rectangle }, { Id::DrawEllipse, scene::DrawingTools::Ellipse },
    { Id::DrawFilledRectangle, scene::DrawingTools::FilledRectangle },
    { Id::DrawFilledEllipse, scene::DrawingTools::FilledEllipse },
    { Id::DrawFill, scene::DrawingTools::Fill }, { Id::DrawColourPick, scene::DrawingTools::ColourPick } };

} // namespace

CMorvaneView::CMorvaneView(platform::App& app, scene::MorvaneState& state, std::string startFolder)
    : ScrollView(app)
    , state_(state)
    , startFolder_(std::move(startFolder))
    , ownDialogs_(app)
{
    BindCommands();
}

CMorvaneView::~CMorvaneView() = default;

void CMorvaneView::SetHooks(ViewHooks* hooks)
{
    hooks_ = hooks ? hooks : &ownHooks_;
}

void CMorvaneView::SetPropertyDialogs(PropertyDialogRunner* dialogs)
{
    dialogs_ = dialogs ? dialogs : &ownDialogs_;
}

void CMorvaneView::SetPictureSource(scene::PictureSource* pictures)
{
    pictures_ = pictures ? pictures : &ownPictures_;
}

void CMorvaneView::BindCommands()
{
    platform::CommandTable commands {
        { Id::FileNew, [this] { OnFileNew(); } },
        { Id::FileOpen, [this] { OnFileOpen(); } },
        { Id::FileSave, [this] { OnFileSave(); } },
        { Id::FileSaveAs, [this] { OnFileSaveAs(); } },
        { Id::ImportS5, [this] { OnImportS5Program(); } },
        { Id::EditUndo, [this] { OnEditUndo(); } },
        { Id::EditRedo, [this] { OnEditRedo(); } },
        { Id::EditCut, [this] { OnEditCut(); } },
        { Id::EditCopy, [this] { OnEditCopy(); } },
        { Id::EditPaste, [this] { OnEditPaste(); } },
        { Id::SelectAll, [this] { OnSelectAll(); } },
        { Id::RotateLeft, [this] { OnRotateLeft(); } },
        { Id::RotateRight, [this] { OnRotateRight(); } },
        { Id::GridOn, [this] { OnGridOn(); } },
        { Id::GridOff, [this] { OnGridOff(); } },
        { Id::Refresh, [this] { OnRefresh(); } },
        { Id::DrawText, [this] { OnDrawText(); } },
        { Id::ChooseColour, [this] { OnChooseColor(); } },
        { Id::Settings, [this] { OnSettings(); } },
        { Id::ModeEdit, [this] { OnModeEdit(); } },
        { Id::ModeSimulation, [this] { OnModeSimulation(); } },
        { Id::ConnectPpi, [this] { Modes().OnConnectPpi(); } },
        { Id::ConnectLogo, [this] { Modes().OnConnectLogo(); } },
        { Id::ConnectS71200, [this] { Modes().OnConnectS71200(); } },
        { Id::ConnectS71500, [this] { Modes().OnConnectS71500(); } },
        { Id::Run, [this] { OnRun(); } },
        { Id::Stop, [this] { OnStop(); } },
        { Id::DigitalAnalyzer, [this] { OnDigitalAnalyzer(); } },
        { Id::AnalogAnalyzer, [this] { OnAnalogAnalyzer(); } },
    };
    for (const scene::PlaceCommand& place : scene::PlaceCommands())
        commands.Add({ place.Command, [this, &place] { OnPlaceElement(place); } });
    for (const PaletteEntry& entry : Palette)
        commands.Add({ entry.Command, [this, colour = entry.Colour] { OnPaletteColor(colour); } });
    for (const ToolEntry& entry : DrawTools)
        commands.Add({ entry.Command, [this, tool = entry.Tool] { OnDrawTool(tool); } });
    // Every command with a rule of its own follows it; the others stay enabled.
    std::vector<platform::CommandEntry> entries = commands.Entries();
    for (const platform::CommandEntry& entry : entries)
        if (scene::CommandEnabled(state_, entry.id))
            commands.Add({ entry.id, {}, [this, id = entry.id](platform::CmdUI& ui) {
                              ui.Enable(scene::CommandEnabled(state_, id).value_or(true));
                          } });
    commands.BindTo(*this);
}

void CMorvaneView::OnInitialUpdate(bool readConfiguration)
{
    SetScrollSizes({ 1024, 800 }, { 1024, 800 }, { 10, 8 });
    SetPaneText(1, scene::ModeTexts::Edit);
    SetPaneText(2, scene::ModeTexts::Stop);
    SetTimer(TimerId, TimerMilliseconds);
    digitalAnalyzer_ = CreateDigitalAnalyzerWindow(GetApp(), state_.Io);
    analogAnalyzer_ = CreateAnalogAnalyzerWindow(GetApp(), state_.Io);
    s5List_ = std::make_unique<CS5ListDlg>(GetApp());
    platform::OpenAsToolWindow(*s5List_, S5ListingReadableSize);
    if (readConfiguration)
        ReadConfiguration();
    state_.Links.Kind.Clear();
    // The empty scene with the speed and colour of the settings is nothing to save.
    scene::SceneSaved(state_);
}

void CMorvaneView::ReadConfiguration()
{
    std::optional<std::string> bytes;
    const std::filesystem::path path
        = std::filesystem::path(startFolder_) / std::string(scene::MorvaneConfig::FileName);
    // The settings take one short line; whatever follows it is never read.
    if (std::ifstream file(path, std::ios::binary); file) {
        std::string head(1024, '\0');
        file.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(file.gcount()));
        bytes = std::move(head);
    }
    const auto result = scene::MorvaneConfig::Read(bytes, state_.Settings);
    if (result != scene::MorvaneConfig::ReadResult::Read)
        Message(scene::MorvaneConfig::Message(result));
}

void CMorvaneView::OnDraw(platform::Dc& dc)
{
    if (state_.SplashDoneFlag == 0) {
        CMorvaneSplashDlg splash(GetApp(), state_);
        splash.DoModal();
        SetPaneText(0, "Morvane");
        SetPaneText(1, scene::ModeTexts::Edit);
        SetPaneText(2, scene::ModeTexts::Stop);
        state_.SplashDoneFlag = 1;
    }

    // The visible part of the scene, composed off-screen in scene coordinates.
    const platform::Rect client = GetClientRect();
    const platform::Point scroll = GetScrollPosition();
    platform::Image composed(
        client.Width(), client.Height(), scene::BackgroundFill(state_.Settings.BackgroundColour));
    platform::Dc memory(composed);
    memory.SetViewportOrg({ -scroll.x, -scroll.y });
    hooks_->DrawScene(memory);
    // Where the preview draws, in window pixels: it may reach past its outline.
    platform::Rect previewDrawn;
    if (state_.PlacementKind > 0) {
        memory.TrackChanges(&previewDrawn);
        hooks_->DrawPlacementPreview(memory);
        memory.TrackChanges(nullptr);
    }
    hooks_->SimulateElements(memory);
    hooks_->SimulateWorkpieces(memory);
    // The selection rubber band, inverted dots over the scene.
    const scene::EditState& edit = state_.Edit;
    if (edit.Selection.RubberBandFlag == 1) {
        memory.SetRop2(platform::Rop2::NotXorPen);
        memory.SelectPen({ platform::PenStyle::Dot, 1, platform::Black });
        const int left = edit.DrawStartPoint.X + scroll.x;
        const int top = edit.DrawStartPoint.Y + scroll.y;
        const int right = edit.DrawEndPoint.X + scroll.x;
        const int bottom = edit.DrawEndPoint.Y + scroll.y;
        memory.MoveTo(left, top);
        memory.LineTo(right, top);
        memory.LineTo(right, bottom);
        memory.LineTo(left, bottom);
        memory.LineTo(left, top);
    }
    // The preview's parts past its outline (a sensor beyond an axis's end), and the whole of it
    // after a quick jump of the mouse, lie outside what its drag repainted: the copy also covers
    // where the preview was and where it is now.
    if (const std::optional<platform::Rect> clip = dc.GetClipRect()) {
        const auto join = [](const platform::Rect& a, const platform::Rect& b) {
            if (b.IsEmpty())
                return a;
            return platform::Rect { std::min(a.left, b.left), std::min(a.top, b.top),
                std::max(a.right, b.right), std::max(a.bottom, b.bottom) };
        };
        dc.SetClipRect(join(join(*clip, previewDrawn), previewShown_.Offset(-scroll.x, -scroll.y)));
    }
    previewShown_ = previewDrawn.IsEmpty() ? platform::Rect {} : previewDrawn.Offset(scroll.x, scroll.y);

    // While a drawing tool is armed its outlines are on the window, not in the composition.
    const bool show = state_.Edit.DrawingTool == scene::DrawingTools::None || showSceneUnderTool_;
    showSceneUnderTool_ = false;
    if (show && !composed.IsEmpty())
        dc.BitBlt(scroll.x, scroll.y, composed.Width(), composed.Height(), composed, 0, 0,
            platform::RasterOp::SrcCopy);
}

void CMorvaneView::OnTimer(int id)
{
    // A tick that comes while one runs (inside a box it opened) is skipped.
    if (id != TimerId || inTick_)
        return;
    inTick_ = true;
    // Short clicks the previous tick sent go back to rest before this one reads the inputs.
    ApplyHeldReleases(true);
    // The exchange with the PLC side, then the plant's step in the repaint it asks for.
    if (plcLinks_)
        plcLinks_->OnTimerTick();
    hooks_->OnTimerTick();
    if (simulation::AllowPlantStep(state_))
        Invalidate(false);
    ++ticksRun_;
    inTick_ = false;
}

scene::ScenePoint CMorvaneView::ScenePointOf(platform::Point point, bool snap) const
{
    const platform::Point scroll = GetScrollPosition();
    if (snap && state_.Edit.GridSnapOff == 0) {
        point.x = scene::GridSnap(point.x);
        point.y = scene::GridSnap(point.y);
    }
    return { point.x + scroll.x, point.y + scroll.y };
}

void CMorvaneView::InvalidateScene(const scene::SceneRect& rect, bool erase)
{
    // Scene edges are inclusive; a rectangle from a scene file may lie anywhere.
    const platform::Point scroll = GetScrollPosition();
    const auto window = [](long long v, int offset) {
        return static_cast<int>(std::clamp<long long>(v - offset, -(1 << 20), 1 << 20));
    };
    const long long left = std::min(rect.Left, rect.Right);
    const long long top = std::min(rect.Top, rect.Bottom);
    const long long right = std::max(rect.Left, rect.Right) + 1LL;
    const long long bottom = std::max(rect.Top, rect.Bottom) + 1LL;
    InvalidateRect(platform::Rect { window(left, scroll.x), window(top, scroll.y), window(right, scroll.x),
                       window(bottom, scroll.y) },
        erase);
}

void CMorvaneView::SetLinks(MorvaneLinks* links)
{
    plcLinks_ = links;
    SetModeLinks(links);
}

void CMorvaneView::OnImportS5Program()
{
    if (plcLinks_)
        plcLinks_->OnImportS5Program();
}

void CMorvaneView::OnDigitalAnalyzer()
{
    if (digitalAnalyzer_)
        digitalAnalyzer_->ShowWindow(true);
}

void CMorvaneView::OnAnalogAnalyzer()
{
    if (analogAnalyzer_)
        analogAnalyzer_->ShowWindow(true);
}

void CMorvaneView::Message(std::string_view text)
{
    GetApp().MessageBox(text);
}

void CMorvaneView::SetPaneText(int index, std::string_view text)
{
    if (platform::Frame* frame = GetParentFrame())
        frame->SetPaneText(index, text);
}

void CMorvaneView::SetTitle(const std::string& title)
{
    if (platform::Frame* frame = GetParentFrame())
        frame->SetWindowText(title);
}

bool CMorvaneView::RefuseWhenFull()
{
    const scene::ElementTable& table = state_.Elements;
    if (table.CanCreate())
        return false;
    // Slots are never compacted: a scene that shows fewer than 100 elements is full of deleted ones.
    bool deletedHoldSlots = false;
    for (int slot = 0; slot < scene::ElementTable::SlotCount; ++slot)
        deletedHoldSlots = deletedHoldSlots || (table.Type.Get(slot) >= 1 && table.Deleted.Get(slot) == 1);
    Message(deletedHoldSlots ? scene::SceneMessages::SceneFullOfDeleted : scene::SceneMessages::SceneFull);
    return true;
}

} // namespace morvane::window
