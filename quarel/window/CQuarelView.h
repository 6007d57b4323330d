#pragma once
// Quarel's one view and the owner of the running PLC: it hosts the engine (timer 1 ticks it),
// paints the front panel, makes the five tool windows, and handles every menu and toolbar
// command. The PLC's memory, program and run state are the engine's PlcState; the window's own
// values are QuarelState. Three collaborators of its own do the larger jobs behind its handlers:
// the file commands (ViewFileCommands), the mouse on the panel (ViewPanelMouse) and the panel's
// analog controls (ViewAnalogControls); the first two reach back only through the narrow
// interfaces the view implements for them (FileCommandsHost, PanelMouseHost).

#include "platform/clipboard/Clipboard.h"
#include "platform/drawing/PictureRegistry.h"
#include "platform/services/Printer.h"
#include "platform/windows/App.h"
#include "platform/windows/Frame.h"
#include "platform/windows/MessageBox.h"
#include "platform/windows/ScrollView.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/plc/PlcHost.h"
#include "quarel/state/QuarelState.h"
#include "quarel/window/CDataListDlg.h"
#include "quarel/window/CProgramListDlg.h"
#include "quarel/window/FileCommandsHost.h"
#include "quarel/window/PanelMouseHost.h"
#include "quarel/window/QuarelServices.h"
#include "quarel/window/ToolWindowFactory.h"
#include "quarel/window/ViewAnalogControls.h"
#include "quarel/window/ViewFileCommands.h"
#include "quarel/window/ViewPanelControls.h"
#include "quarel/window/ViewPanelMouse.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarel::window {

class CQuarelView : public platform::ScrollView,
                    public engine::PlcHost,
                    private FileCommandsHost,
                    private PanelMouseHost {
public:
    CQuarelView(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel,
        platform::Clipboard& clipboard, platform::PictureRegistry& pictures, const QuarelServices& services);
    ~CQuarelView() override;

    // Scroll sizes, timer 1, the five tool windows, pane 2, the CPU clock from the PC, the
    // interrupts, STOP checked. Runs once, before the frame is shown.
    void OnInitialUpdate();

    CProgramListDlg* ProgramListing() const { return programList_.get(); }
    CDataListDlg* DataListing() const { return dataList_.get(); }
    ladder::CKopDlg* LadderWindow() const { return ladder_.get(); }
    platform::Window* StateTableWindow() const { return stateTable_.get(); }
    platform::Window* Td200Window() const { return td200_.get(); }

    // ---- Window messages
    void OnDraw(platform::Dc& dc) override;
    bool OnEraseBkgnd(platform::Dc& dc) override;
    void OnTimer(int id) override;
    void OnLButtonDown(unsigned flags, platform::Point point) override;
    void OnRButtonDown(unsigned flags, platform::Point point) override;
    void OnLButtonDblClk(unsigned flags, platform::Point point) override;
    void OnHScroll(unsigned code, int position, int controlId) override;

    // ---- Commands
    void OnDeleteProgram();
    void OnLoadProgram();
    void OnPasteProgram();
    void OnPasteData();
    void OnSaveConfiguration();
    void OnLoadConfiguration();
    void OnAppExit();
    void OnViewProgramAwl();
    void OnViewProgramKop();
    void OnViewData();
    void OnViewStateTable();
    void OnViewTd200();
    void OnCpuType();
    void OnCpuInformation();
    void OnCurrentTime();
    void OnAdjustSpeed();
    void OnPlcRun();
    void OnPlcStop();
    void OnExecuteCycles();
    void OnUnforceAll();
    void OnExportIO();
    void OnInterchangeIO();
    void OnEndInterchangeIO();
    void OnStateProgram();
    void OnStatusRead();
    void OnStatusWriteAll();
    void OnStatusForce();
    void OnStatusUnforce();
    void OnHelpAbout();
    // The "Conf. Module" buttons: the CPU 224 XP's output, analog input set j, EM232 set k.
    void OnXpConfigure();
    void OnInputModuleConfigure(int j);
    void OnEm232Configure(int k);

    // The print switches of the command line: the panel, painted as on the screen, on one page
    // of the printer or PDF file. False, after telling the user, when nothing was printed.
    bool OnFilePrintDirect(const platform::PrintTarget& target);

    // config.cfg in the start folder, read at the first paint; a missing file or another
    // program's line keeps the values as they are.
    void ReadStartupConfiguration();

    // ---- engine::PlcHost
    void SetStatusPane(int pane, const std::string& text) override;
    void SetToolbarButton(int commandId, bool pressed) override;
    void InvalidateView(bool erase) override; // the collaborators' too
    engine::MessageBoxAnswer ShowMessageBox(const engine::MessageBoxRequest& request) override;
    std::optional<int> PotentiometerPosition(int index) override;
    void SetPotentiometerLabel(int index, const std::string& text) override;
    std::int64_t MonotonicMilliseconds() override;
    engine::LocalTime LocalNow() override;
    bool OpenClipboard() override;
    void CloseClipboard() override;
    bool BeginClipboardExchange() override;
    std::optional<std::string> ReadClipboardText() override;
    bool WriteClipboardText(const std::string& text) override;
    void EmptyClipboard() override;
    void EmptyClipboardOfOwnText(const std::string& text) override;
    void DrawOutputLamp(int byte, int bit, bool on) override;
    void DrawPulseTrace(const engine::PulseTraceEvent& event) override;

private:
    // ---- FileCommandsHost
    void ShowProgramListing() override;
    void RefillProgramListing() override;
    void EmptyProgramListing() override;
    void ShowDataListing() override;
    void RefillDataListing() override;
    void EmptyDataListing() override;
    void ShowLadder() override;
    void ShowLadderFromTop() override;
    void RedrawLadder() override;
    void ReplaceLadder() override;
    void CheckCommand(int id, bool checked) override;
    void DestroyAnalogControls() override;
    void GoStop() override;
    void CloseMainWindow() override;

    // ---- PanelMouseHost
    platform::Point ScrollPosition() const override;
    int RunCpuTypeDialog() override;

    void BindCommands();
    platform::Frame* Frame() const;
    // A tool window shown: its View item's update handler ticks the item while it is.
    void ShowToolWindow(platform::Window* window);
    // What a View command adds: the window it shows may be open already, behind another.
    void BringToFront(platform::Window* window);
    int Ask(std::string_view text, std::string_view caption, platform::MessageButtons buttons,
        platform::MessageIcon icon);
    bool InRun() const { return plc_.PlcRunFlag == 1; }
    ToolWindowContext ToolContext();

    // The front panel: the CPU and its modules, switches and lamps. Sets CpuFamilyLevel on a
    // full repaint, and what the next paint redraws.
    void PaintPanel(platform::Dc& dc);
    // The CPU information dialog; its answer (IDOK repaints the view).
    int RunCpuInfoDialog();

    platform::App& app_;
    engine::PlcState& plc_;
    state::QuarelState& quarel_;
    platform::Clipboard& clipboard_;
    platform::PictureRegistry& pictures_;
    const QuarelServices& services_;
    engine::Plc engine_;

    std::unique_ptr<CProgramListDlg> programList_;
    std::unique_ptr<ladder::CKopDlg> ladder_;
    std::unique_ptr<CDataListDlg> dataList_;
    std::unique_ptr<platform::Window> stateTable_;
    std::unique_ptr<platform::Window> td200_;

    // The status panes a tick wrote, shown when it ends.
    void ShowPendingPanes();

    bool startingUp_ = false;
    int tickDepth_ = 0;
    std::array<std::optional<std::string>, 4> pendingPanes_;
    ViewPanelControls panelControls_ { *this };
    ViewFileCommands files_ { *this, app_, plc_, quarel_, clipboard_, services_ };
    ViewPanelMouse mouse_ { *this, app_, plc_, quarel_, panelControls_ };
    ViewAnalogControls analog_ { *this, app_, plc_, quarel_, panelControls_ };
};

} // namespace quarel::window
