#include "quarel/res/QuarelDialogTemplates.h"

#include "platform/ControlCodes.h"
#include "platform/MessageBox.h"
#include "quarel/res/QuarelIds.h"

namespace quarel::res {

using namespace platform;
using K = ControlKind;

namespace {

constexpr unsigned ModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr unsigned ListWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr unsigned ListStyle = WS_VSCROLL | WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

} // namespace

DialogTemplate SplashTemplate()
{
    return { "", 0, 0, 291, 191, "MS Sans Serif", 8, WS_POPUP,
        { { IDC_SPLASH_BUTTON, K::PushButton, "", 7, 159, 277, 25, BS_DEFPUSHBUTTON | WS_HIDDEN } } };
}

DialogTemplate AboutTemplate()
{
    return { "About Quarel", 0, 0, 235, 138, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::Picture, AboutIcon, 10, 25, 21, 20 },
            { IDC_STATIC, K::Static, "Quarel Versión 3.0", 40, 20, 119, 8, SS_NOPREFIX },
            { IDC_STATIC, K::Static, "A simulated S7-200 PLC for learning to program.", 40, 33, 175, 8 },
            { IDC_STATIC, K::Static, "example.org/quarel", 40, 45, 175, 8 },
            { IDC_STATIC, K::GroupBox, "English Spanish translation:", 39, 59, 158, 47 },
            { IDC_STATIC, K::Static, "Menus and messages in English,", 70, 74, 120, 8 },
            { IDC_STATIC, K::Static, "a few prompts kept in Spanish", 70, 83, 120, 8 },
            { IDC_STATIC, K::Static, "as earlier versions had them.", 70, 93, 120, 8 },
            { IDOK, K::PushButton, "Accept", 178, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
            { IDC_OPEN_WEB, K::PushButton, "Open WEB Wexlor", 68, 114, 104, 14, WS_TABSTOP },
        } };
}

DialogTemplate ProgramListTemplate()
{
    return { "Program (OB1)", 20, 20, 120, 170, "Courier", 8, ListWindowStyle,
        { { IDC_PROGRAM_LIST, K::ListBox, "", 5, 5, 110, 160, ListStyle } } };
}

DialogTemplate DataListTemplate()
{
    return { "Data (DB1)", 40, 40, 120, 170, "Courier", 8, ListWindowStyle,
        { { IDC_DATA_LIST, K::ListBox, "", 5, 5, 110, 160, ListStyle | LBS_USETABSTOPS } } };
}

DialogTemplate ClockTemplate()
{
    return { "Current Time", 0, 0, 247, 106, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::GroupBox, "Actual CPU clock time", 7, 7, 100, 72 },
            { IDC_STATIC, K::Static, "Hour:", 15, 23, 32, 8 },
            { IDC_CLOCK_HOUR, K::Edit, "", 52, 21, 40, 14, ES_NUMBER | WS_BORDER | WS_TABSTOP },
            { IDC_STATIC, K::Static, "Minute:", 15, 41, 32, 8 },
            { IDC_CLOCK_MINUTE, K::Edit, "", 52, 39, 40, 14, ES_NUMBER | WS_BORDER | WS_TABSTOP },
            { IDC_STATIC, K::Static, "Second:", 15, 59, 32, 8 },
            { IDC_CLOCK_SECOND, K::Edit, "", 52, 57, 40, 14, ES_NUMBER | WS_BORDER | WS_TABSTOP },
            { IDC_STATIC, K::GroupBox, "Actual CPU date and Time", 113, 7, 127, 72 },
            { IDC_CLOCK_WEEKDAY, K::ComboBox, "", 120, 21, 110, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,
                { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday" } },
            { IDC_CLOCK_MONTH, K::ComboBox, "", 120, 39, 110, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,
                { "January", "February", "March", "April", "May", "June", "July", "August", "September",
                    "October", "November", "December" } },
            { IDC_CLOCK_DAY, K::ComboBox, "", 120, 57, 50, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP,
                { "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
                    "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31" } },
            { IDC_CLOCK_YEAR, K::Edit, "", 180, 57, 50, 14, ES_NUMBER | WS_BORDER | WS_TABSTOP },
            { IDC_CLOCK_ADJUST, K::PushButton, "Adjust", 7, 86, 50, 14, WS_TABSTOP },
            { IDC_CLOCK_SAME_AS_PC, K::PushButton, "Same as PC", 62, 86, 60, 14, WS_TABSTOP },
            { IDOK, K::PushButton, "Close", 190, 86, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
        } };
}

DialogTemplate RunCyclesTemplate()
{
    return { "Execute Cycles", 0, 0, 242, 50, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::Static, "Execute:", 7, 16, 30, 8 },
            { IDC_CYCLES, K::Edit, "", 40, 14, 50, 14, WS_BORDER | WS_TABSTOP },
            { IDC_STATIC, K::Static, "program cycle(s)", 96, 16, 70, 8 },
            { IDOK, K::PushButton, "Accept", 185, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
            { IDCANCEL, K::PushButton, "Cancel", 185, 26, 50, 14, WS_TABSTOP },
        } };
}

DialogTemplate SimSpeedTemplate()
{
    return { "Adjust speed of simulation", 0, 0, 186, 71, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::Static, "Mín. Spe", 7, 7, 40, 8 },
            { IDC_STATIC, K::Static, "Nor. Spe.", 73, 7, 40, 8, SS_CENTER },
            { IDC_STATIC, K::Static, "Máx. Spe", 139, 7, 40, 8, SS_RIGHT },
            { IDC_SPEED_SLIDER, K::Trackbar, "", 7, 17, 172, 28, TBS_TOP | TBS_AUTOTICKS | WS_TABSTOP },
            { IDOK, K::PushButton, "OK", 40, 51, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
            { IDCANCEL, K::PushButton, "Cancel", 96, 51, 50, 14, WS_TABSTOP },
        } };
}

DialogTemplate EraseCpuTemplate()
{
    return { "Delete CPU", 0, 0, 165, 76, "MS Sans Serif", 8, ModalStyle,
        {
            { IDOK, K::PushButton, "Accept", 108, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
            { IDCANCEL, K::PushButton, "Cancel", 108, 24, 50, 14, WS_TABSTOP },
            { IDC_ERASE_ALL, K::AutoCheckBox, "A&ll", 10, 9, 90, 10, WS_TABSTOP | WS_GROUP },
            { IDC_ERASE_LOGIC, K::AutoCheckBox, "&Logic Block", 10, 25, 90, 10, WS_TABSTOP },
            { IDC_ERASE_DATA, K::AutoCheckBox, "&Data block", 10, 39, 90, 10, WS_TABSTOP },
            { IDC_ERASE_CONFIGURATION, K::AutoCheckBox, "&Configuration CPU", 10, 53, 90, 10, WS_TABSTOP },
        } };
}

DialogTemplate LoadCpuTemplate()
{
    return { "Load in CPU", 0, 0, 165, 115, "MS Sans Serif", 8, ModalStyle,
        {
            { IDOK, K::PushButton, "Accept", 108, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
            { IDCANCEL, K::PushButton, "Cancel", 108, 24, 50, 14, WS_TABSTOP },
            { IDC_LOAD_ALL, K::AutoCheckBox, "&All", 10, 9, 90, 10, WS_TABSTOP | WS_GROUP },
            { IDC_LOAD_LOGIC, K::AutoCheckBox, "&Logic Block", 10, 25, 90, 10, WS_TABSTOP },
            { IDC_LOAD_DATA, K::AutoCheckBox, "&Data Block", 10, 39, 90, 10, WS_TABSTOP },
            { IDC_LOAD_CONFIGURATION, K::AutoCheckBox, "&Configuration CPU", 10, 53, 90, 10, WS_TABSTOP },
            { IDC_IMPORT_FROM, K::GroupBox, "&Import from", 7, 70, 151, 38, WS_GROUP },
            { IDC_MICROWIN_31, K::AutoRadioButton, "Microwin V3.1", 14, 81, 120, 10, WS_GROUP | WS_TABSTOP },
            { IDC_MICROWIN_32, K::AutoRadioButton, "Microwin V3.2, V4.0", 14, 94, 120, 10 },
        } };
}

} // namespace quarel::res
