#pragma once
// The dialog templates of the PLC links: the settings dialog (516), whose values config.cfg
// keeps, and the S5 program listing (609), with the ids of their controls.

#include "platform/dialogs/DialogTemplate.h"

#include <array>

namespace morvane::res {

inline constexpr int SettingsTemplateId = 516;
inline constexpr int S5ListTemplateId = 609;

// Settings dialog controls.
inline constexpr int IDC_SETTINGS_SPEED = 1245;
// The colour radios in BackgroundColour order 0 to 15.
inline constexpr std::array<int, 16> IDC_SETTINGS_COLOURS
    = { 1246, 1247, 1248, 1249, 1250, 1251, 1252, 1253, 1041, 1042, 1049, 1050, 1051, 1052, 1053, 1054 };
// COM 1 to COM 4.
inline constexpr std::array<int, 4> IDC_SETTINGS_PORTS = { 1254, 1255, 1256, 1257 };
// 9.6 and 19.2 kbit/s.
inline constexpr std::array<int, 2> IDC_SETTINGS_RATES = { 1258, 1259 };
inline constexpr int IDC_SETTINGS_ID0 = 1420;
inline constexpr int IDC_SETTINGS_ID4 = 1421;
inline constexpr int IDC_SETTINGS_AI0 = 1422;
inline constexpr int IDC_SETTINGS_QD0 = 1426;
inline constexpr int IDC_SETTINGS_QD4 = 1427;
inline constexpr int IDC_SETTINGS_AQ0 = 1428;
// The octets a to d of the S7-1200/S7-1500 address, then those of the LOGO's.
inline constexpr std::array<int, 8> IDC_SETTINGS_IP = { 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040 };
inline constexpr int IDC_SETTINGS_SAVE = 1423;

// The S5 listing's list box.
inline constexpr int IDC_S5_LIST = 1011;

platform::DialogTemplate SettingsTemplate();
platform::DialogTemplate S5ListTemplate();

} // namespace morvane::res
