#include "morvane/res/LinkResources.h"

#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"

namespace morvane::res {

using platform::ControlKind;
using platform::IDC_STATIC;

namespace {

constexpr unsigned ModalStyle
    = platform::DS_MODALFRAME | platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU;
// Each radio button is a group of its own; the dialog keeps exactly one of a set chosen.
constexpr unsigned RadioStyle = platform::WS_GROUP | platform::WS_TABSTOP;

} // namespace

platform::DialogTemplate SettingsTemplate()
{
    static constexpr const char* colourNames[16]
        = { "Fekete", "Fehér", "Szürke", "Világos Szürke", "Sötét piros", "Piros", "Sötét zöld", "Sárga",
              "Sötét zöld", "Zöld", "Sötét kék", "Világos kék", "Sötét kék", "Kék", "Bordó", "Lila" };
    std::vector<platform::ControlTemplate> controls {
        { IDC_STATIC, ControlKind::GroupBox, "Háttérszín beállítás", 7, 7, 150, 102 },
        { IDC_STATIC, ControlKind::GroupBox, "Szimulációs sebesség beállítása", 7, 114, 150, 56 },
        { IDC_STATIC, ControlKind::Static, "Min.", 14, 126, 30, 8 },
        { IDC_STATIC, ControlKind::Static, "Max.", 120, 126, 30, 8, platform::SS_RIGHT },
        { IDC_SETTINGS_SPEED, ControlKind::Trackbar, "", 12, 138, 140, 26,
            platform::TBS_BOTH | platform::TBS_AUTOTICKS | platform::WS_TABSTOP },
        { IDC_STATIC, ControlKind::GroupBox, "Kapcsolat S7-200 PPI", 163, 7, 162, 128 },
        { IDC_STATIC, ControlKind::GroupBox, "Soros port Nr.", 170, 18, 72, 56 },
        { IDC_STATIC, ControlKind::GroupBox, "Kommunikációs", 247, 18, 72, 56 },
        { IDC_STATIC, ControlKind::Static, "    Sebesség", 251, 29, 60, 8 },
        { IDC_STATIC, ControlKind::GroupBox, "Bemenetek", 170, 78, 72, 52 },
        { IDC_STATIC, ControlKind::GroupBox, "Kimenetek", 247, 78, 72, 52 },
        { IDC_STATIC, ControlKind::GroupBox, "Kapcsolat S7-1200/S7-1500 - IP", 163, 139, 162, 30 },
        { IDC_STATIC, ControlKind::Static, "IP", 170, 152, 12, 8 },
        { IDC_STATIC, ControlKind::GroupBox, "Kapcsolat LOGO - IP", 163, 172, 162, 30 },
        { IDC_STATIC, ControlKind::Static, "IP", 170, 185, 12, 8 },
    };
    for (int i = 0; i < 16; ++i)
        controls.push_back({ IDC_SETTINGS_COLOURS[static_cast<std::size_t>(i)], ControlKind::RadioButton,
            colourNames[i], 14 + (i / 8) * 72, 18 + (i % 8) * 11, 68, 10, RadioStyle });
    for (int i = 0; i < 4; ++i)
        controls.push_back({ IDC_SETTINGS_PORTS[static_cast<std::size_t>(i)], ControlKind::RadioButton,
            "COM " + std::to_string(i + 1), 178, 29 + i * 11, 56, 10, RadioStyle });
    controls.push_back(
        { IDC_SETTINGS_RATES[0], ControlKind::RadioButton, "9.6 Kbits/s", 253, 42, 62, 10, RadioStyle });
    controls.push_back(
        { IDC_SETTINGS_RATES[1], ControlKind::RadioButton, "19.2 Kbits/s", 253, 55, 62, 10, RadioStyle });
    const struct {
        int id;
        const char* text;
        int x, y;
    } checks[] = { { IDC_SETTINGS_ID0, "ID0", 178, 89 }, { IDC_SETTINGS_ID4, "ID4", 178, 101 },
        { IDC_SETTINGS_AI0, "AI0", 178, 113 }, { IDC_SETTINGS_QD0, "QD0", 255, 89 },
        { IDC_SETTINGS_QD4, "QD4", 255, 101 }, { IDC_SETTINGS_AQ0, "AQ0", 255, 113 } };
    for (const auto& check : checks)
        controls.push_back(
            { check.id, ControlKind::CheckBox, check.text, check.x, check.y, 50, 10, platform::WS_TABSTOP });
    for (int i = 0; i < 8; ++i)
        controls.push_back({ IDC_SETTINGS_IP[static_cast<std::size_t>(i)], ControlKind::Edit, "",
            186 + (i % 4) * 34, i < 4 ? 150 : 183, 28, 12,
            platform::WS_BORDER | platform::WS_TABSTOP | platform::ES_NUMBER | platform::ES_RIGHT });
    controls.push_back(
        { IDC_SETTINGS_SAVE, ControlKind::PushButton, "Mentés", 7, 180, 46, 14, platform::WS_TABSTOP });
    controls.push_back({ platform::IDOK, ControlKind::PushButton, "OK", 59, 180, 46, 14,
        platform::BS_DEFPUSHBUTTON | platform::WS_TABSTOP });
    controls.push_back(
        { platform::IDCANCEL, ControlKind::PushButton, "Mégse", 111, 180, 46, 14, platform::WS_TABSTOP });
    return { "Háttérszín, PLC kommunikáció beállítása", 0, 0, 332, 208, "MS Sans Serif", 8, ModalStyle,
        std::move(controls) };
}

platform::DialogTemplate S5ListTemplate()
{
    return { "S5 PLC program", 0, 60, 79, 167, "Courier", 8,
        platform::WS_POPUP | platform::WS_CAPTION | platform::WS_SYSMENU,
        { { IDC_S5_LIST, ControlKind::ListBox, "", 0, 0, 79, 167,
            platform::WS_BORDER | platform::WS_VSCROLL | platform::WS_HSCROLL | platform::WS_TABSTOP
                | platform::LBS_NOINTEGRALHEIGHT } } };
}

} // namespace morvane::res
