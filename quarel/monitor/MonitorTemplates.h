#pragma once
// The dialog templates of the status table (250) and the TD 200 (203), and their control ids.

#include "platform/dialogs/DialogTemplate.h"

#include <array>

namespace quarel::monitor {

// ---- Status table
struct StatusRowControls {
    int Address;
    int Format;
    int CurrentValue;
    int NewValue;
    int Marker; // the padlock beside the row, a picture of ours over the current value's blank start
    int MarkerTop; // pixels
};
inline constexpr std::array<StatusRowControls, 5> StatusRows { {
    { 1012, 1037, 1026, 1030, 1201, 30 },
    { 1015, 1038, 1017, 1019, 1202, 51 },
    { 1018, 1039, 1020, 1022, 1203, 72 },
    { 1021, 1040, 1023, 1025, 1204, 93 },
    { 1024, 1041, 1014, 1016, 1205, 114 },
} };
inline constexpr int StatusStartId = 1027;
inline constexpr int StatusFinishId = 1028;
inline constexpr int StatusLineId = 1029;
inline constexpr int StatusMarkerLeft = 205; // pixels

const platform::DialogTemplate& StatusTableTemplate();

// ---- TD 200
inline constexpr int Td200KeyF1 = 1097;
inline constexpr int Td200KeyF2 = 1101;
inline constexpr int Td200KeyF3 = 1102;
inline constexpr int Td200KeyF4 = 1103;
inline constexpr int Td200KeyShift = 1104;
inline constexpr int Td200KeyEsc = 1105;
inline constexpr int Td200KeyUp = 1106;
inline constexpr int Td200KeyDown = 1107;
inline constexpr int Td200KeyEnter = 1108;

const platform::DialogTemplate& Td200Template();

} // namespace quarel::monitor
