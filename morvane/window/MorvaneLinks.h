#pragma once
// The view's PLC links: behind the mode commands (ModeLinks) the serial S7-200 and the LOGO,
// S7-1200 and S7-1500; the exchange of the timer tick with whichever PLC drives the plant
// (Quarel through the clipboard text, the imported S5 program or a real PLC); the settings
// dialog; and the S5 program with its import command and listing window.
//
// The settings store may name the device of each COM port (section "Links", keys "COM1" to
// "COM4"; COMn is /dev/ttyS(n-1) otherwise) and the TCP port of the Ethernet links (key
// "TcpPort", 102 otherwise).

#include "morvane/links/LinkHost.h"
#include "morvane/links/PlcLinks.h"
#include "morvane/links/SerialPort.h"
#include "morvane/s5/S5Import.h"
#include "morvane/s5/S5ProgramStore.h"
#include "morvane/scene/ModeLinks.h"
#include "morvane/scene/MorvaneState.h"

#include <cstdint>
#include <string>

namespace platform {
class App;
class Clipboard;
class Settings;
} // namespace platform

namespace morvane::window {

class CMorvaneView;

inline constexpr const char* LinkSettingsSection = "Links";
inline constexpr const char* TcpPortKey = "TcpPort";
inline constexpr const char* ExchangeFailedText = "No pueden salir datos de E/S desde Morvane ";

class MorvaneLinks : public scene::ModeLinks, public links::LinkHost, public s5::S5ImportHost {
public:
    // `store`: the settings store (may be none); `clipboard`: where the exchange text goes
    // (may be none); `startFolder`: where config.cfg lives.
    MorvaneLinks(CMorvaneView& view, scene::MorvaneState& state, platform::Settings* store,
        platform::Clipboard* clipboard, std::string startFolder);
    ~MorvaneLinks() override;

    // Timer 1's exchange, before the plant's step: the timer re-armed from the speed, an
    // Ethernet connect command ended once its connect has, then the clipboard text (simulation
    // mode), one S5 scan (simulation mode, RUN, an S5 program loaded) or each chosen link's
    // exchange (connection mode, RUN). A tick changes no scene: it asks no save.
    void OnTimerTick();

    // "S5 PLC program importálás" (32872): a block file's program into the store and its listing
    // shown; the view is repainted whole afterwards unless the command ended at a message or
    // with the old program kept.
    void OnImportS5Program();

    s5::S5ProgramStore& S5Program() { return s5_; }
    links::PlcLinks& Plcs() { return plcs_; }
    links::SerialPort& Serial() { return serial_; }
    // The device of COM `port`, and the Ethernet links' TCP port.
    std::string SerialDevice(int port) const;
    int TcpPort() const { return tcpPort_; }

    // scene::ModeLinks
    bool OpenSerialPort(scene::MorvaneState& state) override;
    bool ConnectEthernet(scene::EthernetPlc plc, scene::MorvaneState& state) override;
    bool ConnectPending() const override;
    void PpiEndSession(scene::MorvaneState& state) override;
    void CloseSerialPort() override;
    void CloseSocket() override;
    bool Run(scene::MorvaneState& state) override;
    bool RunOutcomePending(const scene::MorvaneState& state) const override;
    void Stop(scene::MorvaneState& state) override;
    void ResetS5Memory() override;
    int RunSettingsDialog(scene::MorvaneState& state) override;

    // links::LinkHost
    void SetPaneText(int pane, const std::string& text) override;
    void Beep() override;
    // Also S5ImportHost's: a box with an OK button.
    void ShowMessage(const std::string& text) override;
    void ReturnToEditMode() override;

    // s5::S5ImportHost
    std::optional<std::string> ChooseS5File(const std::string& initialPath) override;
    bool AskReplaceProgram() override;
    std::optional<std::vector<std::uint8_t>> ReadS5File(const std::string& path) override;
    void ShowListing(const std::vector<std::string>& lines) override;

private:
    platform::App& App() const;
    // The app's monotonic clock, which the held presses time a silent PLC side on.
    std::int64_t NowMs() const;
    // Morvane's side of the exchange text with Quarel.
    void ExchangeClipboard();
    void RunS5Scan();
    // The connect command's end, once its connect has ended.
    void EndEthernetConnect();
    void ExchangeConnected();
    // For a test that watches from outside (platform/services/Trace.h).
    void TraceWorkpieces() const;

    CMorvaneView& view_;
    scene::MorvaneState& state_;
    platform::Settings* store_;
    platform::Clipboard* clipboard_;
    std::string startFolder_;
    int tcpPort_;
    links::SerialPort serial_;
    links::PlcLinks plcs_;
    s5::S5ProgramStore s5_;
    std::string s5FilePath_;
};

} // namespace morvane::window
