#pragma once
// "Configuration of modules": chooses the module kind of one expansion slot, or empties it.
// A click on a kind applies the catalogue's limits at once and leaves the choice in
// ModuleDialogResult (0 when refused); "None" asks to empty the slot (-1). The panel applies
// the choice after "Accept".

#include "platform/dialogs/Dialog.h"
#include "platform/windows/MessageBox.h"
#include "quarel/cpu/CpuCatalogue.h"
#include "quarel/state/QuarelState.h"

#include <array>
#include <string>

namespace quarel::window {

class CModuleConfigDlg : public platform::Dialog {
public:
    CModuleConfigDlg(platform::App& app, int cpuType, state::QuarelState& quarel);

    int ModuleNumber = 0;
    // One radio group each: 0 selected, -1 not; in the catalogue's order of kinds.
    std::array<int, 8> KindStates {};
    int NoneState = -1;
    std::string Em231Channels;
    std::string Em232Channels;
    std::string Em235OutputChannels;
    std::string Em235InputChannels;

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;

    void OnNone();
    void OnModuleRadio(cpu::ModuleKind kind);

private:
    void SelectOnly(int kindIndex); // -1: "None"
    void Refuse(const char* text, platform::MessageIcon icon);

    int cpuType_;
    state::QuarelState& quarel_;
};

} // namespace quarel::window
