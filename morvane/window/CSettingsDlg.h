#pragma once
// "Háttérszín, PLC kommunikáció beállítása": the scene's background colour and speed, the
// serial S7-200 link's port, rate and exchange areas, and the addresses of the S7-1200/S7-1500
// and of the LOGO. OK stores the values; "Mentés" stores them and writes config.cfg, and the
// dialog stays open; "Mégse" closes without storing. Nothing is stored while an address octet
// is refused.

#include "morvane/scene/SettingsGlobals.h"
#include "platform/dialogs/Dialog.h"

#include <array>
#include <string>

namespace morvane::window {

class CSettingsDlg : public platform::Dialog {
public:
    static constexpr const char* SaveFailedText = "No se puede guardar la configuración del programa";

    // `configPath`: the config.cfg that "Mentés" writes.
    CSettingsDlg(platform::App& app, scene::SettingsGlobals& settings, std::string configPath);

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;
    void OnHScroll(unsigned code, int position, int controlId) override;

    // "Mentés".
    void OnSaveSettings();

    // The slider's value, from which SceneSpeed is stored; page steps are not clamped.
    int SettingsSpeedValue = 0;

private:
    // Copies the members into the settings after the controls have been read and checked.
    bool Store();
    // One radio of a set chosen: its member 0, the others 1, and the buttons to match. The
    // edits keep what was typed into them.
    template <std::size_t N>
    void Choose(std::array<int, N>& radios, const std::array<int, N>& ids, std::size_t chosen);
    void ShowRadios();

    scene::SettingsGlobals& settings_;
    std::string configPath_;
    // 0: this radio is chosen; 1 (or -1 before the first exchange): not.
    std::array<int, 16> colourRadios_;
    std::array<int, 4> portRadios_;
    std::array<int, 2> rateRadios_;
    // ID0, ID4, AI0, QD0, QD4, AQ0: 1 checked.
    std::array<int, 6> checks_ {};
    // The S7-1200/S7-1500 octets a to d, then the LOGO's.
    std::array<int, 8> ip_ {};
};

} // namespace morvane::window
