/*
 * Holds the fixed TD 200 texts as compile-time string views. Whole screens are 40 characters long,
 * the other entries are shorter, and those of 20 characters fill exactly one display line.
 */
#pragma once
// The TD 200's own texts, 40 display characters each (line 1 is 0-19, line 2 is 20-39).

#include <array>
#include <string_view>

namespace quarel::monitor::td200 {

inline constexpr std::string_view Initializing = "TD 200 RELEASE 1.20 INITIALIZING...     ";
inline constexpr std::string_view CpuInStop = "TD 200 RELEASE 1.20 CPU IN STOP         ";
inline constexpr std::string_view NeedBlock = "TD 200 RELEASE 1.20 NEED PARAMETER BLOCK";
inline constexpr std::string_view Simatic = "TD 200 RELEASE 1.20    SIMATIC TD 200   ";
inline constexpr std::string_view NoResponse = "TD 200 RELEASE 1.20 CPU DOESN'T RESPOND ";
inline constexpr std::string_view Idle = "   SIMATIC TD 200                       ";
inline constexpr std::string_view WrongPassword = "ERRONEOUS PASSWORD  PRESS   ESC         ";
// The password entry: the four places of the digits are the last four characters.
inline constexpr std::string_view PasswordPrompt = "INDICATE PASSWORD   PASSWORD        ";
inline constexpr std::string_view MenuHead = "MENU:               ";
// There are six items, as MenuItem runs 1..6 in Td200Keys.
inline constexpr std::array<std::string_view, 6> MenuItems { "VIEW MESSAGES       ", "TO SHOW STATE CPU   ",
    "FORCE ENT/EXI       ", "ADJUST DATE AND TIME", "CANCEL PASSWORD     ", "TD 200 SETUP        " };
inline constexpr std::string_view NoMessages = "FIN                                     ";
inline constexpr std::string_view PastLastMessage = "                    FIN                ";
inline constexpr std::string_view CpuStop = "MODO CPU - STOP     PRESS ESC           ";
inline constexpr std::string_view CpuRun = "MODO CPU - RUN      PRESS ESC           ";
// There is one question per ForceMenuItem value 0..2, and the third is the deselect-all question.
inline constexpr std::array<std::string_view, 3> ForceQuestions { "MENU FORCE:         FORCE ENTRANCES?    ",
    "MENU FORCE:         FORCE EXITS?        ", "MENU FORCE:         DESELECTEC ALL E/E? " };
inline constexpr std::string_view ForceBitHead = "MENU FORZAR:   ";
// These are indexed by ForceStateValue 0..2 from Td200Keys.
inline constexpr std::array<std::string_view, 3> ForceStateNames { "NO FORCE            ",
    "FORCE ON            ", "FORCE OFF           " };
inline constexpr std::string_view UnforceQuestion = "DESELECT ENT/EXI PRESS ENTER O ESC      ";
// Index 0 is JAN.
inline constexpr std::array<std::string_view, 12> MonthNames { "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
    "JUL", "AUG", "SET", "OCT", "NOV", "DEC" };
// Each name is padded to nine characters so every name takes the same width; index 0 is SUNDAY.
inline constexpr std::array<std::string_view, 7> WeekdayNames { "SUNDAY   ", "MONDAY   ", "TUESDAY  ",
    "WEDNESDAY", "THURSDAY ", "FRIDAY   ", "SATURDAY " };
// There is one head per SetupItem 0..3, and each is shorter than a whole screen.
inline constexpr std::array<std::string_view, 4> SetupHeads { "MENU SETUP:         ADDRESS TD 200   ",
    "MENU SETUP:         ADDRESS CPU      ", "MENU SETUP:         PARAMETER BLOCK  ",
    "MENU SETUP:         SPE. TRANS.    " };

// This is the length of a whole screen, two lines of 20.
inline constexpr int DisplayLength = 40;

} // namespace quarel::monitor::td200
