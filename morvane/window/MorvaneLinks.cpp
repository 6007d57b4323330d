#include "morvane/window/MorvaneLinks.h"

#include "morvane/links/ExchangeText.h"
#include "morvane/s5/S5Interpreter.h"
#include "morvane/scene/MorvaneConfig.h"
#include "morvane/window/CMorvaneView.h"
#include "morvane/window/CS5ListDlg.h"
#include "morvane/window/CSettingsDlg.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/services/Settings.h"
#include "platform/services/Trace.h"
#include "platform/timers/MonotonicClock.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"

#include <charconv>
#include <filesystem>

namespace morvane::window {
namespace {

constexpr int IsoTcpPort = 102;

// A port number from the settings store; the default when it holds none or no valid one.
int StoredTcpPort(const platform::Settings* store)
{
    if (!store)
        return IsoTcpPort;
    const std::optional<std::string> text = store->ReadText(LinkSettingsSection, TcpPortKey);
    int port = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), port).ec != std::errc {}
        || port < 1 || port > 65535)
        return IsoTcpPort;
    return port;
}

links::EthernetLinkOptions EthernetOptions(int tcpPort)
{
    links::EthernetLinkOptions options;
    options.Port = tcpPort;
    return options;
}

} // namespace

MorvaneLinks::MorvaneLinks(CMorvaneView& view, scene::MorvaneState& state, platform::Settings* store,
    platform::Clipboard* clipboard, std::string startFolder)
    : view_(view)
    , state_(state)
    , store_(store)
    , clipboard_(clipboard)
    , startFolder_(std::move(startFolder))
    , tcpPort_(StoredTcpPort(store))
    , plcs_(*this, serial_, state.Links, EthernetOptions(tcpPort_))
{
}

MorvaneLinks::~MorvaneLinks() = default;

platform::App& MorvaneLinks::App() const
{
    return view_.GetApp();
}

std::int64_t MorvaneLinks::NowMs() const
{
    return App().Clock().NowMicroseconds() / 1000;
}

std::string MorvaneLinks::SerialDevice(int port) const
{
    if (store_ && port >= 1 && port <= 4)
        if (const std::optional<std::string> device
            = store_->ReadText(LinkSettingsSection, "COM" + std::to_string(port));
            device && !device->empty())
            return *device;
    return links::SerialPortPath(port);
}

// The tick.

void MorvaneLinks::OnTimerTick()
{
    if (platform::Trace::Enabled() && state_.Modes.InRunMode())
        TraceWorkpieces();

    const int period = 200 - 2 * state_.Settings.SceneSpeed;
    view_.SetTimer(CMorvaneView::TimerId, static_cast<unsigned>(period > 0 ? period : 1));

    EndEthernetConnect();
    const scene::ModeFlags& modes = state_.Modes;
    const int s5 = state_.Links.S5ProgramFlag;
    // Out of RUN nothing is sent from the scene: a press held for a PLC side ends with it.
    if (scene::PlcSidesInUse(modes, state_.Links) == 0)
        state_.Io.Holds.Clear();
    if (modes.SimulationModeFlag == 1 && s5 == 0)
        ExchangeClipboard();
    if (modes.SimulationModeFlag == 1 && modes.RunFlag == 1 && s5 == 1)
        RunS5Scan();
    // A real PLC is exchanged with whatever was imported: the S5 program stands for Quarel only.
    if (modes.ConnectionModeFlag == 1 && modes.RunFlag == 1)
        ExchangeConnected();
}

void MorvaneLinks::TraceWorkpieces() const
{
    // The left edge of every workpiece on its way, as the last paint left them.
    std::string edges;
    const scene::WorkpieceTable& workpieces = state_.Workpieces;
    for (int slot = 0; slot < scene::WorkpieceTable::Count; ++slot)
        if (workpieces.WpKind.Get(slot) != scene::WorkpieceTable::EmptyKind)
            edges += (edges.empty() ? "" : ",") + std::to_string(workpieces.WpX1.Get(slot));
    platform::Trace::Line("workpieces", edges.empty() ? "-" : edges);
}

void MorvaneLinks::ExchangeClipboard()
{
    // Not this tick's turn: Quarel's exchange is under way or it has yet to read our last text.
    // Nothing is taken or sent, so nothing counts as unanswered either.
    if (clipboard_ && !clipboard_->BeginExchange())
        return;
    std::string peer;
    if (clipboard_)
        peer = clipboard_->ReadText().value_or(std::string());
    const std::string text = links::ExchangeStep(peer, state_.Io, state_.Modes.RunFlag == 1, NowMs());
    if (clipboard_ && !clipboard_->WriteText(text)) {
        // The plant stops before the box, so that the ticks inside it do not fail again.
        state_.Modes.RunFlag = 0;
        App().MessageBox(ExchangeFailedText);
    }
}

void MorvaneLinks::RunS5Scan()
{
    scene::PlantIo& io = state_.Io;
    s5::PrepareS5Scan(io.InputBitImage, io.OutputBitImage);
    s5::RunS5Scan(s5_, state_.Links.S5RestartFlag, io.InputBitImage, io.OutputBitImage);
}

void MorvaneLinks::ExchangeConnected()
{
    scene::PlantIo& io = state_.Io;
    io.PackInputBytes();
    plcs_.ExchangeConnected(state_.Links.Kind, io, state_.Settings, NowMs());
    io.UnpackOutputBytes();
}

// The mode commands' calls.

bool MorvaneLinks::OpenSerialPort(scene::MorvaneState& state)
{
    return plcs_.ConnectPpi(SerialDevice(state.Settings.ComPort), state.Settings.BaudFlag);
}

bool MorvaneLinks::ConnectEthernet(scene::EthernetPlc plc, scene::MorvaneState& state)
{
    // The tick ends the command once the connect has (EndEthernetConnect).
    plcs_.BeginConnectEthernetFromSettings(plc, state.Settings);
    return true;
}

bool MorvaneLinks::ConnectPending() const
{
    return plcs_.ConnectPending();
}

void MorvaneLinks::EndEthernetConnect()
{
    // Only Szerkesztés leaves connection mode while a connect is under way, and it ends that.
    if (const std::optional<links::PlcLinks::ConnectEnd> end = plcs_.TakeConnectEnd())
        view_.Modes().EthernetConnectEnded(end->Plc, end->Connected);
}

void MorvaneLinks::PpiEndSession(scene::MorvaneState&)
{
    plcs_.PpiEndSession();
}

void MorvaneLinks::CloseSerialPort()
{
    plcs_.CloseSerialPort();
}

void MorvaneLinks::CloseSocket()
{
    plcs_.CloseSockets();
}

bool MorvaneLinks::Run(scene::MorvaneState& state)
{
    return plcs_.Run(state.Links.Kind);
}

bool MorvaneLinks::RunOutcomePending(const scene::MorvaneState& state) const
{
    return plcs_.RunOutcomePending(state.Links.Kind);
}

void MorvaneLinks::Stop(scene::MorvaneState& state)
{
    plcs_.Stop(state.Links.Kind);
}

void MorvaneLinks::ResetS5Memory()
{
    s5_.ClearForRun();
}

int MorvaneLinks::RunSettingsDialog(scene::MorvaneState& state)
{
    // config.cfg belongs to the folder the program started in, whatever folder a file dialog
    // made current since.
    const std::string config
        = (std::filesystem::path(startFolder_) / std::string(scene::MorvaneConfig::FileName)).string();
    CSettingsDlg dialog(App(), state.Settings, config);
    return dialog.DoModal();
}

// What the serial link asks of the view.

void MorvaneLinks::SetPaneText(int pane, const std::string& text)
{
    view_.SetPaneText(pane, text);
}

void MorvaneLinks::Beep()
{
    view_.Beep();
}

void MorvaneLinks::ShowMessage(const std::string& text)
{
    App().MessageBox(text);
}

void MorvaneLinks::ReturnToEditMode()
{
    // A link lost for good ends RUN and the connection as Szerkesztés does; the next Kapcsolat
    // opens a new session, shown and drawn as any connect is.
    view_.Modes().OnModeEdit();
    state_.Links.LinkReopenFlag = 0;
}

// The S5 import.

void MorvaneLinks::OnImportS5Program()
{
    const s5::S5ImportOutcome outcome
        = s5::ImportS5Program(*this, s5_, s5FilePath_, state_.Links.S5ProgramFlag);
    // A kept program, an unreadable or invalid file end the command where they happen.
    if (outcome != s5::S5ImportOutcome::Cancelled && outcome != s5::S5ImportOutcome::Loaded)
        return;
    state_.Edit.DrawingTool = scene::DrawingTools::None;
    state_.Edit.Selection.OneSelectedFlag = 0;
    state_.Edit.Selection.SelectAllFlag = 0;
    state_.BackgroundRepaintFlag = 1;
    view_.Invalidate(false);
}

std::optional<std::string> MorvaneLinks::ChooseS5File(const std::string& initialPath)
{
    platform::FileDialog dialog(App(), true, {}, initialPath,
        platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT, s5::S5FileFilter);
    if (dialog.DoModal() != platform::IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

bool MorvaneLinks::AskReplaceProgram()
{
    return App().MessageBox(s5::S5ReplaceQuestion, "Morvane", platform::MessageButtons::YesNo,
               platform::MessageIcon::Exclamation)
        == platform::IDYES;
}

std::optional<std::vector<std::uint8_t>> MorvaneLinks::ReadS5File(const std::string& path)
{
    return s5::ReadS5FileBytes(path);
}

void MorvaneLinks::ShowListing(const std::vector<std::string>& lines)
{
    if (CS5ListDlg* listing = view_.S5ListWnd())
        listing->ShowListing(lines);
}

} // namespace morvane::window
