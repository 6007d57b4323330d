/*
 * Serves both as the panel's view and as the engine's host. Menu and toolbar commands go through
 * the table built in BindCommands to handlers. These forward to files_, to engine_.Run and
 * engine_.Exchange, or to a StatusCommands made over the status table. Timer 1 drives the engine,
 * and while a tick runs, status texts wait in pendingPanes_ until it ends. The engine reaches the
 * frame, message boxes, the clock and the clipboard through the host methods at the end.
 */
#include "quarel/window/CQuarelView.h"

#include "quarel/monitor/core/StatusCommands.h"

#include "platform/dialogs/ToolWindowPlace.h"
#include "platform/drawing/Dc.h"
#include "platform/timers/MonotonicClock.h"
#include "platform/windows/CommandTable.h"
#include "quarel/panel/PanelControlSets.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/CAboutBoxDlg.h"
#include "quarel/window/CClockDlg.h"
#include "quarel/window/CRunCyclesDlg.h"
#include "quarel/window/CSimSpeedDlg.h"
#include "quarel/window/CSplashDlg.h"
#include "quarel/window/DialogOpenGuard.h"
#include "quarel/window/QuarelTexts.h"

namespace quarel::window {

using namespace res;
using platform::CmdUI;
using platform::MessageButtons;
using platform::MessageIcon;

CQuarelView::CQuarelView(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel,
    platform::Clipboard& clipboard, platform::PictureRegistry& pictures, const QuarelServices& services)
    : ScrollView(app)
    , app_(app)
    , plc_(plc)
    , quarel_(quarel)
    , clipboard_(clipboard)
    , pictures_(pictures)
    , services_(services)
    , engine_(plc, *this)
{
    BindCommands();
}

CQuarelView::~CQuarelView()
{
    // Stops the PLC tick so that no tick reaches the view while it is being destroyed.
    KillTimer(1);
}

void CQuarelView::BindCommands()
{
    // A stop-only command is greyed whenever PlcRunFlag is not 0.
    const auto stopOnly = [this](CmdUI& ui) { ui.Enable(plc_.PlcRunFlag == 0); };
    // A View item is ticked while its window is open, however the window was hidden (the close
    // box, Escape, Enter).
    const auto open = [](const auto& window) {
        // The lambda captures the owning pointer member by reference, not the window itself. The
        // tick therefore follows windows made later in OnInitialUpdate or replaced by
        // ReplaceLadder, and a null pointer shows no tick.
        return [&window](CmdUI& ui) { ui.SetCheck(window && window->IsWindowVisible() ? 1 : 0); };
    };
    // Each menu id and its ID_TB_ twin run the same handler. The View toolbar twins carry no
    // update handler, so only the menu items show ticks.
    platform::CommandTable commands {
        { ID_DELETE_PROGRAM, [this] { OnDeleteProgram(); }, stopOnly },
        { ID_TB_DELETE_PROGRAM, [this] { OnDeleteProgram(); }, stopOnly },
        { ID_LOAD_PROGRAM, [this] { OnLoadProgram(); }, stopOnly },
        { ID_TB_LOAD_PROGRAM, [this] { OnLoadProgram(); }, stopOnly },
        { ID_PASTE_PROGRAM, [this] { OnPasteProgram(); }, stopOnly },
        { ID_TB_PASTE_PROGRAM, [this] { OnPasteProgram(); }, stopOnly },
        { ID_PASTE_DATA, [this] { OnPasteData(); }, stopOnly },
        { ID_TB_PASTE_DATA, [this] { OnPasteData(); }, stopOnly },
        { ID_SAVE_CONFIGURATION, [this] { OnSaveConfiguration(); }, stopOnly },
        { ID_LOAD_CONFIGURATION, [this] { OnLoadConfiguration(); }, stopOnly },
        { ID_APP_EXIT, [this] { OnAppExit(); } },
        { ID_VIEW_PROGRAM_AWL, [this] { OnViewProgramAwl(); }, open(programList_) },
        { ID_TB_VIEW_PROGRAM_AWL, [this] { OnViewProgramAwl(); } },
        { ID_VIEW_PROGRAM_KOP, [this] { OnViewProgramKop(); }, open(ladder_) },
        { ID_TB_VIEW_PROGRAM_KOP, [this] { OnViewProgramKop(); } },
        { ID_VIEW_DATA, [this] { OnViewData(); }, open(dataList_) },
        { ID_TB_VIEW_DATA, [this] { OnViewData(); } },
        { ID_VIEW_STATE_TABLE, [this] { OnViewStateTable(); }, open(stateTable_) },
        { ID_TB_VIEW_STATE_TABLE, [this] { OnViewStateTable(); } },
        { ID_VIEW_TD200, [this] { OnViewTd200(); }, open(td200_) },
        { ID_TB_VIEW_TD200, [this] { OnViewTd200(); } },
        { ID_CPU_TYPE, [this] { OnCpuType(); }, stopOnly },
        { ID_CPU_INFORMATION, [this] { OnCpuInformation(); }, stopOnly },
        { ID_CURRENT_TIME, [this] { OnCurrentTime(); }, stopOnly },
        { ID_ADJUST_SPEED, [this] { OnAdjustSpeed(); } },
        { ID_PLC_RUN, [this] { OnPlcRun(); } },
        { ID_TB_PLC_RUN, [this] { OnPlcRun(); } },
        { ID_PLC_STOP, [this] { OnPlcStop(); } },
        { ID_TB_PLC_STOP, [this] { OnPlcStop(); } },
        { ID_EXECUTE_CYCLES, [this] { OnExecuteCycles(); } },
        { ID_UNFORCE_ALL, [this] { OnUnforceAll(); } },
        { ID_TB_UNFORCE_ALL, [this] { OnUnforceAll(); } },
        { ID_EXPORT_IO, [this] { OnExportIO(); } },
        { ID_INTERCHANGE_IO, [this] { OnInterchangeIO(); },
            [this](CmdUI& ui) { ui.Enable(plc_.ExchangeModeFlag == 0); } },
        { ID_TB_INTERCHANGE_IO, [this] { OnInterchangeIO(); },
            [this](CmdUI& ui) { ui.Enable(plc_.ExchangeModeFlag == 0); } },
        { ID_END_INTERCHANGE_IO, [this] { OnEndInterchangeIO(); },
            [this](CmdUI& ui) { ui.Enable(plc_.ExchangeModeFlag == 1); } },
        { ID_STATE_PROGRAM, [this] { OnStateProgram(); },
            [this](CmdUI& ui) { ui.SetCheck(quarel_.ProgramStatusFlag == 1 ? 1 : 0); } },
        { ID_STATUS_READ, [this] { OnStatusRead(); } },
        { ID_STATUS_WRITE_ALL, [this] { OnStatusWriteAll(); } },
        { ID_STATUS_FORCE, [this] { OnStatusForce(); } },
        { ID_STATUS_UNFORCE, [this] { OnStatusUnforce(); } },
        { ID_HELP_ABOUT, [this] { OnHelpAbout(); } },
        { panel::panel_ids::XpConfigure, [this] { OnXpConfigure(); } },
    };
    // Each panel control set gets one input-module button and one EM232 button, their ids counting
    // up from the first id; each lambda passes the set index j.
    for (int j = 0; j < panel::PanelControlSets::Sets; ++j) {
        commands.Add(
            { panel::panel_ids::FirstInputModuleButton + j, [this, j] { OnInputModuleConfigure(j); } });
        commands.Add({ panel::panel_ids::FirstEm232Button + j, [this, j] { OnEm232Configure(j); } });
    }
    commands.BindTo(*this);
}

platform::Frame* CQuarelView::Frame() const
{
    // Falls back to the application's main frame when the view has no parent frame; that may still
    // be null, so every caller checks it.
    if (platform::Frame* frame = GetParentFrame())
        return frame;
    return app_.MainFrame();
}

void CQuarelView::CloseMainWindow()
{
    if (platform::Frame* frame = Frame())
        frame->DestroyWindow();
}

void CQuarelView::GoStop()
{
    engine_.Run.GoStop();
}

platform::Point CQuarelView::ScrollPosition() const
{
    return GetScrollPosition();
}

// Menu check marks live on the frame; without a frame the call does nothing.
void CQuarelView::CheckCommand(int id, bool checked)
{
    if (platform::Frame* frame = Frame())
        frame->CheckCommand(id, checked);
}

int CQuarelView::Ask(std::string_view text, std::string_view caption, platform::MessageButtons buttons,
    platform::MessageIcon icon)
{
    // Returns the platform's button id, such as IDYES.
    return app_.MessageBox(text, caption, buttons, icon);
}

ToolWindowContext CQuarelView::ToolContext()
{
    // A fresh context is built on each call from the app and both states.
    return { app_, plc_, quarel_ };
}

// ---- Start-up and painting

void CQuarelView::OnInitialUpdate()
{
    // The page size equals the whole area, and the line step of 33 by 7 is about a hundredth of
    // 3350 by 700.
    SetScrollSizes({ 3350, 700 }, { 3350, 700 }, { 33, 7 });
    // The PLC's main loop: "0 ms", so it ticks as often as the system's timer allows.
    SetTimer(1, 0);

    // The tool windows are created here, once the view sits in its frame. The two listings open at
    // ListingReadableSize, and the others are built through their factories.
    programList_ = std::make_unique<CProgramListDlg>(app_);
    platform::OpenAsToolWindow(*programList_, ListingReadableSize);
    ladder_ = CreateLadderWindow(ToolContext());
    dataList_ = std::make_unique<CDataListDlg>(app_);
    platform::OpenAsToolWindow(*dataList_, ListingReadableSize);
    stateTable_ = CreateStatusTableWindow(ToolContext());
    td200_ = CreateTd200Window(ToolContext());

    if (platform::Frame* frame = Frame())
        frame->SetPaneText(2, "0");
    // The engine starts only once the tool windows exist; the menu then shows STOP ticked and RUN
    // not.
    engine_.OnInitialUpdate();
    CheckCommand(ID_PLC_STOP, true);
    CheckCommand(ID_PLC_RUN, false);
}

void CQuarelView::OnDraw(platform::Dc& dc)
{
    if (quarel_.FirstPaintFlag == 0) {
        ReadStartupConfiguration();
        quarel_.PanelRebuildFlag = 1;
        // A paint that arrives while the splash is up runs this again, but shows no second
        // splash, even when the first is already on its way out.
        if (!startingUp_) {
            startingUp_ = true;
            CSplashDlg splash(app_, quarel_, pictures_);
            splash.DoModal();
            startingUp_ = false;
        }
        if (platform::Frame* frame = Frame())
            frame->SetPaneText(0, "S7-200");
        quarel_.FirstPaintFlag = 1;
        // This makes the next panel paint a full one rather than an incremental one.
        plc_.FullRepaintFlag = 1;
    }
    PaintPanel(dc);
}

bool CQuarelView::OnEraseBkgnd(platform::Dc& dc)
{
    // Uncovered in RUN: the incremental paints would leave the erased part blank.
    if (plc_.PlcRunFlag == 1) {
        plc_.FullRepaintFlag = 1;
        // Invalidate(false) queues the full repaint without asking for another erase.
        Invalidate(false);
    }
    return ScrollView::OnEraseBkgnd(dc);
}

void CQuarelView::OnTimer(int id)
{
    if (id != 1)
        return;
    // While tickDepth_ is above 0, SetStatusPane holds texts back instead of sending them.
    ++tickDepth_;
    engine_.OnTimer();
    // After End Interchange Quarel's last text waits on the clipboard for the peer.
    engine_.Exchange.FinishEnd();
    --tickDepth_;
    // The held texts are sent after the count drops, so each pane gets only the tick's last text,
    // once per tick.
    ShowPendingPanes();
}

// ---- Run control

void CQuarelView::OnPlcRun()
{
    // The guard lives until the handler returns, so it covers the whole question box.
    DialogOpenGuard dialogOpen(plc_, InRun());
    if (Ask(texts::PlaceInRun, texts::RunCaption, MessageButtons::YesNo, MessageIcon::Question)
        == platform::IDYES) {
        engine_.Run.GoRun();
        // After going to RUN, the first four AC cells, 0 to 3, are set to 0.
        for (int k = 0; k < 4; ++k)
            plc_.Memory.SetCell(engine::Area::AC, k, 0);
    }
}

void CQuarelView::OnPlcStop()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
        == platform::IDYES)
        engine_.Run.GoStop();
}

void CQuarelView::OnExecuteCycles()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    CRunCyclesDlg dialog(app_);
    if (dialog.DoModal() == platform::IDOK) {
        // RUN is tested after the dialog closes; a PLC in RUN gets the wrong-state message instead
        // of the cycles.
        if (InRun())
            Ask(texts::WrongState, texts::CyclesCaption, MessageButtons::Ok, MessageIcon::Exclamation);
        else
            engine_.Run.StartExecuteCycles(dialog.Cycles);
    }
}

// ---- Configuration dialogs

void CQuarelView::OnCpuType()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    // CPU type and information can be changed only in STOP; after OK, Invalidate(true) repaints
    // the panel with the new settings.
    if (InRun())
        Ask(texts::WrongState, texts::CpuTypeCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    else if (RunCpuTypeDialog() == platform::IDOK)
        Invalidate(true);
}

void CQuarelView::OnCpuInformation()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    if (InRun())
        Ask(texts::WrongState, texts::CpuInformationCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    else if (RunCpuInfoDialog() == platform::IDOK)
        Invalidate(true);
}

void CQuarelView::OnCurrentTime()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    if (InRun()) {
        Ask(texts::WrongState, texts::CurrentTimeCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    } else if (plc_.CpuType == 212) {
        Ask(texts::No212Clock, texts::CpuInformationCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    } else {
        // The time source is passed as a callback, so the dialog asks for the current time when it
        // needs it.
        CClockDlg dialog(app_, plc_, [this] { return LocalNow(); });
        if (dialog.DoModal() == platform::IDOK)
            Invalidate(true);
    }
}

void CQuarelView::OnAdjustSpeed()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    CSimSpeedDlg dialog(app_, plc_, quarel_);
    if (dialog.DoModal() == platform::IDOK)
        Invalidate(true);
}

void CQuarelView::OnHelpAbout()
{
    DialogOpenGuard dialogOpen(plc_, InRun());
    CAboutBoxDlg dialog(app_);
    dialog.DoModal();
}

// ---- Programs, data blocks and configuration files

void CQuarelView::OnDeleteProgram()
{
    files_.DeleteProgram();
}

void CQuarelView::OnLoadProgram()
{
    files_.LoadProgram();
}

void CQuarelView::OnPasteProgram()
{
    files_.PasteProgram();
}

void CQuarelView::OnPasteData()
{
    files_.PasteData();
}

void CQuarelView::OnSaveConfiguration()
{
    files_.SaveConfiguration();
}

void CQuarelView::OnLoadConfiguration()
{
    files_.LoadConfiguration();
}

void CQuarelView::OnAppExit()
{
    files_.AppExit();
}

void CQuarelView::ReadStartupConfiguration()
{
    files_.ReadStartupConfiguration();
}

// ---- Tool windows

void CQuarelView::ShowToolWindow(platform::Window* window)
{
    // The null checks let these calls run before OnInitialUpdate has made the windows.
    if (window)
        window->ShowWindow(true);
}

void CQuarelView::BringToFront(platform::Window* window)
{
    if (window)
        window->BringWindowToTop();
}

void CQuarelView::ShowProgramListing()
{
    ShowToolWindow(programList_.get());
}

void CQuarelView::RefillProgramListing()
{
    if (programList_)
        programList_->Refill(plc_.Program);
}

void CQuarelView::EmptyProgramListing()
{
    if (programList_)
        programList_->Empty();
}

void CQuarelView::ShowDataListing()
{
    ShowToolWindow(dataList_.get());
}

void CQuarelView::RefillDataListing()
{
    if (dataList_)
        dataList_->Refill(quarel_.DataBlock);
}

void CQuarelView::EmptyDataListing()
{
    if (dataList_)
        dataList_->Empty();
}

void CQuarelView::ShowLadder()
{
    ShowToolWindow(ladder_.get());
    // Invalidating after showing makes the ladder repaint its contents, not just reappear.
    RedrawLadder();
}

void CQuarelView::ShowLadderFromTop()
{
    if (ladder_)
        ladder_->ScrollHome();
    ShowLadder();
}

void CQuarelView::RedrawLadder()
{
    if (ladder_)
        ladder_->Invalidate(true);
}

void CQuarelView::ReplaceLadder()
{
    // The old place is saved before the window is destroyed, so the new ladder opens where the old
    // one was. With no ladder, the factory gets nullopt.
    const std::optional<platform::Rect> place = ladder_ ? platform::ToolWindowPlace(*ladder_) : std::nullopt;
    // The old window goes before the new one is created, so two ladders never exist at once.
    ladder_.reset();
    ladder_ = CreateLadderWindow(ToolContext(), place);
}

void CQuarelView::OnViewProgramAwl()
{
    ShowProgramListing();
    BringToFront(programList_.get());
    // Without a loaded program the listing keeps whatever it showed, which is nothing after
    // EmptyProgramListing.
    if (plc_.ProgramLoadedFlag == 1)
        RefillProgramListing();
}

void CQuarelView::OnViewProgramKop()
{
    ShowLadder();
    BringToFront(ladder_.get());
}

void CQuarelView::OnViewData()
{
    ShowDataListing();
    BringToFront(dataList_.get());
    // The same rule holds for the data listing, using DataLoadedFlag.
    if (quarel_.DataLoadedFlag == 1)
        RefillDataListing();
}

void CQuarelView::OnViewStateTable()
{
    ShowToolWindow(stateTable_.get());
    BringToFront(stateTable_.get());
}

void CQuarelView::OnViewTd200()
{
    ShowToolWindow(td200_.get());
    BringToFront(td200_.get());
}

// ---- Forces, clipboard modes and status requests

void CQuarelView::OnUnforceAll()
{
    // A StatusCommands object is made anew for each command over the PLC and the status table, and
    // it ends with the call.
    monitor::StatusCommands(plc_, quarel_.StatusTable).UnforceAll();
}

void CQuarelView::OnExportIO()
{
    engine_.Exchange.SwitchExport();
}

void CQuarelView::OnInterchangeIO()
{
    engine_.Exchange.SwitchExchange();
}

void CQuarelView::OnEndInterchangeIO()
{
    // The PLC stops with its outputs off and the rest of its memory kept; the cycles mode stays.
    engine_.Exchange.EndExchange();
}

void CQuarelView::OnStateProgram()
{
    // Subtracting from 1 flips 0 to 1 and 1 to 0.
    quarel_.ProgramStatusFlag = 1 - quarel_.ProgramStatusFlag;
    // The ladder repaints itself only while status is on: its last live values would stay.
    if (quarel_.ProgramStatusFlag == 0)
        RedrawLadder();
}

void CQuarelView::OnStatusRead()
{
    monitor::StatusCommands(plc_, quarel_.StatusTable).Read();
}

void CQuarelView::OnStatusWriteAll()
{
    monitor::StatusCommands(plc_, quarel_.StatusTable).Write();
}

void CQuarelView::OnStatusForce()
{
    monitor::StatusCommands(plc_, quarel_.StatusTable).Force();
}

void CQuarelView::OnStatusUnforce()
{
    monitor::StatusCommands(plc_, quarel_.StatusTable).Unforce();
}

// ---- engine::PlcHost

void CQuarelView::SetStatusPane(int pane, const std::string& text)
{
    // The scan count changes with every scan, hundreds of times a tick at low speeds: inside a
    // tick only the last text of each pane goes to the status bar, when the tick ends, and the
    // bar draws it when the program next waits, which is as soon as anyone can see it.
    if (tickDepth_ > 0 && pane >= 0 && pane < static_cast<int>(pendingPanes_.size())) {
        // Only the latest text for each pane survives. An index outside pendingPanes_ bypasses the
        // deferral and goes straight to the frame.
        pendingPanes_[static_cast<std::size_t>(pane)] = text;
        return;
    }
    if (platform::Frame* frame = Frame())
        frame->SetPaneText(pane, text, false);
}

void CQuarelView::ShowPendingPanes()
{
    platform::Frame* frame = Frame();
    for (std::size_t pane = 0; pane < pendingPanes_.size(); ++pane) {
        if (pendingPanes_[pane] && frame)
            frame->SetPaneText(static_cast<int>(pane), *pendingPanes_[pane], false);
        // Every slot is emptied even when no frame exists, so held texts are dropped rather than
        // kept for later.
        pendingPanes_[pane].reset();
    }
}

void CQuarelView::SetToolbarButton(int commandId, bool pressed)
{
    // RUN, STOP, export and interchange show their state as the menu items' check marks.
    CheckCommand(commandId, pressed);
}

void CQuarelView::InvalidateView(bool erase)
{
    Invalidate(erase);
}

engine::MessageBoxAnswer CQuarelView::ShowMessageBox(const engine::MessageBoxRequest& request)
{
    // The status bar shows the state the box speaks of.
    ShowPendingPanes();
    using engine::MessageBoxAnswer;
    using engine::MessageBoxButtons;
    using engine::MessageBoxIcon;
    MessageButtons buttons = MessageButtons::Ok;
    // The engine's enums map one to one onto the platform's, with OK and no icon as the defaults
    // for values not listed.
    switch (request.Buttons) {
    case MessageBoxButtons::Ok:
        buttons = MessageButtons::Ok;
        break;
    case MessageBoxButtons::OkCancel:
        buttons = MessageButtons::OkCancel;
        break;
    case MessageBoxButtons::YesNo:
        buttons = MessageButtons::YesNo;
        break;
    case MessageBoxButtons::YesNoCancel:
        buttons = MessageButtons::YesNoCancel;
        break;
    }
    MessageIcon icon = MessageIcon::None;
    switch (request.Icon) {
    case MessageBoxIcon::None:
        icon = MessageIcon::None;
        break;
    case MessageBoxIcon::Exclamation:
        icon = MessageIcon::Exclamation;
        break;
    case MessageBoxIcon::Question:
        icon = MessageIcon::Question;
        break;
    case MessageBoxIcon::Information:
        icon = MessageIcon::Information;
        break;
    // The engine's Error icon shows as the platform's stop icon.
    case MessageBoxIcon::Error:
        icon = MessageIcon::Stop;
        break;
    }
    switch (Ask(request.Text, request.Caption, buttons, icon)) {
    case platform::IDYES:
        return MessageBoxAnswer::Yes;
    case platform::IDNO:
        return MessageBoxAnswer::No;
    case platform::IDCANCEL:
        return MessageBoxAnswer::Cancel;
    // Any other id, IDOK included, counts as Ok.
    default:
        return MessageBoxAnswer::Ok;
    }
}

std::int64_t CQuarelView::MonotonicMilliseconds()
{
    // Integer division truncates: 1999 microseconds give 1 millisecond.
    return app_.Clock().NowMicroseconds() / 1000;
}

engine::LocalTime CQuarelView::LocalNow()
{
    // Without a LocalNow service, the engine gets a default-built LocalTime.
    return services_.LocalNow ? services_.LocalNow() : engine::LocalTime {};
}

bool CQuarelView::OpenClipboard()
{
    // Our clipboard is ours to use at any time: there is nothing to open.
    return true;
}

// There is nothing to close, matching OpenClipboard.
void CQuarelView::CloseClipboard() { }

bool CQuarelView::BeginClipboardExchange()
{
    return clipboard_.BeginExchange();
}

void CQuarelView::EmptyClipboard()
{
    clipboard_.Empty();
}

void CQuarelView::EmptyClipboardOfOwnText(const std::string& text)
{
    clipboard_.EmptyOwnText(text);
}

std::optional<std::string> CQuarelView::ReadClipboardText()
{
    return clipboard_.ReadText();
}

bool CQuarelView::WriteClipboardText(const std::string& text)
{
    // The clipboard's success result goes back to the engine as it is.
    return clipboard_.WriteText(text);
}

} // namespace quarel::window
