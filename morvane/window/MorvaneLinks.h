#pragma once
// The view's PLC links: the settings dialog that stores their values, the imported S5 program
// with its import command and listing window, and (through the mode commands and the timer
// tick) the serial S7-200 and the Ethernet PLCs.

#include "morvane/links/S5Import.h"
#include "morvane/links/S5ProgramStore.h"
#include "morvane/scene/MorvaneState.h"

#include <string>

namespace platform {
class App;
class Settings;
} // namespace platform

namespace morvane::window {

class CMorvaneView;

class MorvaneLinks : public links::S5ImportHost {
public:
    // `store`: the settings store that may name the links' devices (may be none);
    // `startFolder`: where config.cfg lives.
    MorvaneLinks(CMorvaneView& view, scene::MorvaneState& state, platform::Settings* store, std::string startFolder);
    ~MorvaneLinks() override;

    // The settings dialog, modal: IDOK or IDCANCEL.
    int RunSettingsDialog(scene::MorvaneState& state);

    // "S5 PLC program importálás" (32872): a block file's program into the store and its listing
    // shown; the view is repainted whole afterwards unless the user kept the old program.
    void OnImportS5Program();

    links::S5ProgramStore& S5Program() { return s5_; }
    const std::string& S5FilePath() const { return s5FilePath_; }

    // S5ImportHost
    std::optional<std::string> ChooseS5File(const std::string& initialPath) override;
    bool AskReplaceProgram() override;
    std::optional<std::vector<std::uint8_t>> ReadS5File(const std::string& path) override;
    void ShowMessage(const std::string& text) override;
    void ShowListing(const std::vector<std::string>& lines) override;

private:
    platform::App& App() const;

    CMorvaneView& view_;
    scene::MorvaneState& state_;
    platform::Settings* store_;
    std::string startFolder_;
    links::S5ProgramStore s5_;
    std::string s5FilePath_;
};

} // namespace morvane::window
