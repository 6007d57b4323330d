/*
 * Edits working copies of the settings in member arrays and copies them back to the shared
 * SettingsGlobals only in Store. OnInitDialog fills the arrays from the settings and pushes them
 * to the controls. OnCommand keeps radio and check clicks in step between members and buttons, and
 * OnHScroll tracks the slider. Store first reads and checks the controls through DoDataExchange,
 * and both OK and the save button go through it, so a refused octet leaves the settings as they
 * were.
 */
#include "morvane/window/CSettingsDlg.h"

#include "base/ReplaceFile.h"
#include "morvane/res/LinkResources.h"
#include "morvane/scene/MorvaneConfig.h"
#include "platform/dialogs/DataExchange.h"
#include "platform/windows/App.h"
#include "platform/windows/Control.h"
#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"

#include <algorithm>

namespace morvane::window {
namespace {

namespace Res = morvane::res;

// Index i here is index i of checks_ and of the Exchange fields that OnInitDialog reads and Store
// writes, in that same order.
constexpr std::array<int, 6> CheckIds = { Res::IDC_SETTINGS_ID0, Res::IDC_SETTINGS_ID4, Res::IDC_SETTINGS_AI0,
    Res::IDC_SETTINGS_QD0, Res::IDC_SETTINGS_QD4, Res::IDC_SETTINGS_AQ0 };

// The speed slider's range.
constexpr int SpeedMin = 1;
constexpr int SpeedMax = 100;

// Returns the position of id in ids, or -1 when id is not there; OnCommand uses this to find which
// set a click belongs to.
template <std::size_t N> int IndexOf(const std::array<int, N>& ids, int id)
{
    for (std::size_t i = 0; i < N; ++i)
        if (ids[i] == id)
            return static_cast<int>(i);
    return -1;
}

} // namespace

CSettingsDlg::CSettingsDlg(platform::App& app, scene::SettingsGlobals& settings, std::string configPath)
    : Dialog(app, Res::SettingsTemplate())
    , settings_(settings)
    , configPath_(std::move(configPath))
{
    // -1 marks every radio as unset until OnInitDialog replaces the marks with 0 and 1.
    colourRadios_.fill(-1);
    portRadios_.fill(-1);
    rateRadios_.fill(-1);
}

void CSettingsDlg::DoDataExchange(platform::DataExchange& dx)
{
    for (std::size_t i = 0; i < colourRadios_.size(); ++i)
        dx.Radio(Res::IDC_SETTINGS_COLOURS[i], colourRadios_[i]);
    for (std::size_t i = 0; i < portRadios_.size(); ++i)
        dx.Radio(Res::IDC_SETTINGS_PORTS[i], portRadios_[i]);
    for (std::size_t i = 0; i < rateRadios_.size(); ++i)
        dx.Radio(Res::IDC_SETTINGS_RATES[i], rateRadios_[i]);
    for (std::size_t i = 0; i < checks_.size(); ++i)
        dx.Check(CheckIds[i], checks_[i]);
    for (std::size_t i = 0; i < ip_.size(); ++i) {
        dx.Text(Res::IDC_SETTINGS_IP[i], ip_[i]);
        // An octet outside 0 to 255 fails the exchange, and that failure is what makes
        // UpdateData(true) in Store return false.
        dx.MinMaxInt(ip_[i], 0, 255);
    }
}

bool CSettingsDlg::OnInitDialog()
{
    colourRadios_.fill(1);
    // A colour outside 0 to 15 leaves no colour radio at 0, so Store keeps the old colour.
    if (settings_.BackgroundColour >= 0 && settings_.BackgroundColour < 16)
        colourRadios_[static_cast<std::size_t>(settings_.BackgroundColour)] = 0;
    portRadios_.fill(1);
    // ComPort n maps to radio n-1; a port outside 1 to 4 leaves none chosen, and Store then keeps
    // the old port.
    if (settings_.ComPort >= 1 && settings_.ComPort <= 4)
        portRadios_[static_cast<std::size_t>(settings_.ComPort - 1)] = 0;
    const int exchange[6] = { settings_.ExchangeId0, settings_.ExchangeId4, settings_.ExchangeAi0,
        settings_.ExchangeQd0, settings_.ExchangeQd4, settings_.ExchangeAq0 };
    for (std::size_t i = 0; i < checks_.size(); ++i)
        checks_[i] = exchange[i] == 1 ? 1 : 0;
    // BaudFlag 0 chooses the first rate and any other value the second; Store writes 0 back only
    // for the first.
    rateRadios_ = settings_.BaudFlag == 0 ? std::array<int, 2> { 0, 1 } : std::array<int, 2> { 1, 0 };

    SettingsSpeedValue = settings_.SceneSpeed;
    platform::Control slider = GetDlgItem(Res::IDC_SETTINGS_SPEED);
    slider.SetRange(SpeedMin, SpeedMax);
    slider.SetPos(SettingsSpeedValue);
    // A speed the slider cannot show (a scene file's) is stored as the slider shows it.
    SettingsSpeedValue = slider.GetPos();
    slider.SetPageSize(10);
    for (int tick = 10; tick <= 90; tick += 10)
        slider.SetTic(tick);

    // ip_ holds the S7 octets at 0 to 3 and the LOGO octets at 4 to 7, and Store splits them the
    // same way.
    for (std::size_t i = 0; i < 4; ++i) {
        ip_[i] = settings_.S7IpAddress[i];
        ip_[i + 4] = settings_.LogoIpAddress[i];
    }
    UpdateData(false);
    return true;
}

template <std::size_t N>
void CSettingsDlg::Choose(std::array<int, N>& radios, const std::array<int, N>& ids, std::size_t chosen)
{
    for (std::size_t i = 0; i < N; ++i) {
        // Example: choosing 2 in a set of four gives radios {1,1,0,1} and checks only the third
        // button.
        radios[i] = i == chosen ? 0 : 1;
        GetDlgItem(ids[i]).SetCheck(i == chosen ? 1 : 0);
    }
}

bool CSettingsDlg::OnCommand(int id, int code)
{
    // Clicks outside the sets and the save button, and every other notification, go to the base
    // dialog.
    if (code == platform::BN_CLICKED) {
        if (const int i = IndexOf(Res::IDC_SETTINGS_COLOURS, id); i >= 0) {
            Choose(colourRadios_, Res::IDC_SETTINGS_COLOURS, static_cast<std::size_t>(i));
            return true;
        }
        if (const int i = IndexOf(Res::IDC_SETTINGS_PORTS, id); i >= 0) {
            Choose(portRadios_, Res::IDC_SETTINGS_PORTS, static_cast<std::size_t>(i));
            return true;
        }
        if (const int i = IndexOf(Res::IDC_SETTINGS_RATES, id); i >= 0) {
            Choose(rateRadios_, Res::IDC_SETTINGS_RATES, static_cast<std::size_t>(i));
            return true;
        }
        if (const int i = IndexOf(CheckIds, id); i >= 0) {
            int& check = checks_[static_cast<std::size_t>(i)];
            // The member is flipped and the box is set from it, so the box and checks_ stay equal
            // without an exchange.
            check = check == 1 ? 0 : 1;
            GetDlgItem(id).SetCheck(check);
            return true;
        }
        if (id == Res::IDC_SETTINGS_SAVE) {
            OnSaveSettings();
            return true;
        }
    }
    return Dialog::OnCommand(id, code);
}

void CSettingsDlg::OnHScroll(unsigned code, int position, int controlId)
{
    if (controlId != Res::IDC_SETTINGS_SPEED)
        return;
    switch (code) {
    case platform::TB_THUMBPOSITION:
        SettingsSpeedValue = position;
        break;
    // Page steps move the value by 10 and the clamp below bounds the result: 95 with a page down
    // gives 105, which is stored as 100.
    case platform::TB_PAGEDOWN:
        SettingsSpeedValue += 10;
        break;
    case platform::TB_PAGEUP:
        SettingsSpeedValue -= 10;
        break;
    case platform::TB_ENDTRACK:
        // The arrows, Home, End and the wheel move the thumb as well: the value is where it stands.
        SettingsSpeedValue = GetDlgItem(Res::IDC_SETTINGS_SPEED).GetPos();
        break;
    default:
        break;
    }
    SettingsSpeedValue = std::clamp(SettingsSpeedValue, SpeedMin, SpeedMax);
}

bool CSettingsDlg::Store()
{
    // A refused octet ends the call here, with nothing written to the settings.
    if (!UpdateData(true))
        return false;
    // Only a radio reading 0 writes, so the last radio at 0 wins and none at 0 keeps the old
    // value.
    for (std::size_t i = 0; i < colourRadios_.size(); ++i)
        if (colourRadios_[i] == 0)
            settings_.BackgroundColour = static_cast<int>(i);
    for (std::size_t i = 0; i < portRadios_.size(); ++i)
        if (portRadios_[i] == 0)
            settings_.ComPort = static_cast<int>(i) + 1;
    settings_.ExchangeId0 = checks_[0] == 1 ? 1 : 0;
    settings_.ExchangeId4 = checks_[1] == 1 ? 1 : 0;
    settings_.ExchangeAi0 = checks_[2] == 1 ? 1 : 0;
    settings_.ExchangeQd0 = checks_[3] == 1 ? 1 : 0;
    settings_.ExchangeQd4 = checks_[4] == 1 ? 1 : 0;
    settings_.ExchangeAq0 = checks_[5] == 1 ? 1 : 0;
    settings_.BaudFlag = rateRadios_[0] == 0 ? 0 : 1;
    settings_.SceneSpeed = SettingsSpeedValue;
    for (std::size_t i = 0; i < 4; ++i) {
        settings_.S7IpAddress[i] = ip_[i];
        settings_.LogoIpAddress[i] = ip_[i + 4];
    }
    return true;
}

void CSettingsDlg::OnOK()
{
    // When Store refuses, the dialog stays open with the values as typed.
    if (Store())
        EndDialog(platform::IDOK);
}

void CSettingsDlg::OnSaveSettings()
{
    // The settings are stored as OK stores them, but the dialog stays open; a refused octet writes
    // neither the settings nor the file.
    if (!Store())
        return;
    // The whole file is the one line: an older, longer content does not survive it, and a
    // write that fails keeps the old file.
    if (!base::ReplaceFile(configPath_, scene::MorvaneConfig::Write(settings_)))
        GetApp().MessageBox(SaveFailedText);
}

} // namespace morvane::window
