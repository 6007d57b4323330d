#include "morvane/window/CMorvaneView.h"

#include "morvane/scene/BackgroundPalette.h"
#include "morvane/scene/CommandEnabling.h"
#include "morvane/scene/CommandIds.h"
#include "morvane/scene/ElementType.h"
#include "morvane/scene/GridSnap.h"
#include "morvane/scene/MorvaneConfig.h"
#include "morvane/scene/PlaceCommands.h"
#include "morvane/scene/SceneLoader.h"
#include "morvane/simulation/PlantTick.h"
#include "morvane/window/CMorvaneSplashDlg.h"
#include "morvane/window/ToolWindows.h"
#include "platform/App.h"
#include "platform/CommandTable.h"
#include "platform/Dc.h"
#include "platform/Frame.h"
#include "platform/Image.h"
#include "platform/SoundPlayer.h"

#include <filesystem>
#include <fstream>

namespace morvane::window {
namespace {

namespace Id = morvane::scene::CommandId;

// Commands of the editing, drawing, mode and link parts of the program: they do nothing until
// their handlers take these places, but they are enabled and greyed by their rules already.
constexpr int CommandsWithoutHandlers[] = { Id::EditUndo, Id::EditRedo, Id::EditCut, Id::EditCopy,
    Id::EditPaste, Id::SelectAll, Id::RotateLeft, Id::RotateRight, Id::GridOn, Id::GridOff, Id::ImportS5, Id::Refresh, Id::DrawLine, Id::DrawRectangle, Id::DrawEllipse, Id::DrawFilledRectangle,
    Id::DrawFilledEllipse, Id::DrawFill, Id::DrawColourPick, Id::DrawText, Id::PaletteBlack, Id::PaletteWhite,
    Id::PaletteGrey, Id::PaletteLightGrey, Id::PaletteDarkRed, Id::PaletteRed, Id::PaletteOlive,
    Id::PaletteYellow, Id::PaletteGreen, Id::PaletteLightGreen, Id::PaletteTeal, Id::PaletteCyan,
    Id::ChooseColour };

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
    for (const int id : CommandsWithoutHandlers)
        commands.Add({ id, [] {} });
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
    digitalAnalyzer_ = CreateDigitalAnalyzerWindow(GetApp());
    analogAnalyzer_ = CreateAnalogAnalyzerWindow(GetApp());
    s5List_ = CreateS5ListWindow(GetApp());
    if (readConfiguration)
        ReadConfiguration();
    state_.Links.Kind.Clear();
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
    if (state_.PlacementKind > 0)
        hooks_->DrawPlacementPreview(memory);
    hooks_->SimulateElements(memory);
    hooks_->SimulateWorkpieces(memory);
    // While a drawing tool is armed its outlines are on the window, not in the composition.
    if (state_.Edit.DrawingTool == scene::DrawingTools::None && !composed.IsEmpty())
        dc.BitBlt(scroll.x, scroll.y, composed.Width(), composed.Height(), composed, 0, 0,
            platform::RasterOp::SrcCopy);
}

void CMorvaneView::OnTimer(int id)
{
    if (id != TimerId)
        return;
    // The exchange with the PLC side, then the plant's step in the repaint it asks for.
    hooks_->OnTimerTick();
    if (simulation::AllowPlantStep(state_))
        Invalidate(false);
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
    const platform::Point scroll = GetScrollPosition();
    InvalidateRect(platform::Rect { rect.Left - scroll.x, rect.Top - scroll.y, rect.Right - scroll.x,
                       rect.Bottom - scroll.y }
                       .Normalized(),
        erase);
}

void CMorvaneView::OnLButtonDown(unsigned, platform::Point point)
{
    scene::EditState& edit = state_.Edit;
    edit.PotDragState = 0;
    const bool armed = state_.PlacementKind >= 1 || edit.DrawingTool >= 1 || edit.Selection.SelectAllFlag == 1
        || edit.Selection.GroupFlag == 1;
    const scene::ScenePoint p = ScenePointOf(point, armed);
    const platform::Point scroll = GetScrollPosition();
    edit.Selection.LastPointer = { p.X + scroll.x, p.Y + scroll.y };
    PlacementPress(p);
}

void CMorvaneView::OnMouseMove(unsigned, platform::Point point)
{
    const scene::ScenePoint p = ScenePointOf(point, true);
    const platform::Point scroll = GetScrollPosition();
    state_.Edit.Selection.LastPointer = { p.X + scroll.x, p.Y + scroll.y };
    PlacementDrag(p);
}

void CMorvaneView::OnLButtonUp(unsigned, platform::Point point)
{
    state_.Edit.Selection.HandleHoverFlag = 0;
    const scene::ScenePoint p = ScenePointOf(point, true);
    state_.Edit.PotDragState = 0;
    PlacementRelease(p);
    Invalidate(false);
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
    if (state_.Elements.CanCreate())
        return false;
    Message(scene::SceneMessages::SceneFull);
    return true;
}

} // namespace morvane::window
