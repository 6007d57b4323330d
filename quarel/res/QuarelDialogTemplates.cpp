/*
 * Builds the program's dialog templates as values: each function returns a DialogTemplate of
 * caption, position, size in dialog units, font, window style and a list of controls. Each control
 * is given as id, kind, text, x, y, cx, cy, style and, for combo boxes, its items. Most templates
 * are written out in full. CpuTypeTemplate, CpuInfoTemplate and the EM231, EM232, EM235 and XP
 * ones append controls afterwards, with AddAcceptCancel and AddRadioGroup. AddAcceptCancel places
 * its buttons from the template's cx and cy, so the size must be set before it runs. Several
 * dialogs share control ids, such as IDOK, IDC_RANGE_20MA and IDC_OUTPUT_10V.
 */
#include "quarel/res/QuarelDialogTemplates.h"

#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/res/QuarelIds.h"

#include <initializer_list>
#include <utility>

namespace quarel::res {

using namespace platform;
using K = ControlKind;

namespace {

// The style of the modal dialogs: a dialog frame, caption and system menu.
constexpr unsigned ModalStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// No modal frame, but a minimize box, for the program and data list windows.
constexpr unsigned ListWindowStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// LBS_NOTIFY makes the list box report clicks to its parent; LBS_NOINTEGRALHEIGHT keeps it at
// exactly the given height instead of a whole number of rows.
constexpr unsigned ListStyle = WS_VSCROLL | WS_BORDER | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;

} // namespace

DialogTemplate SplashTemplate()
{
    // An empty caption and only WS_POPUP give a window without a title bar; its one default button
    // spans the width and starts hidden.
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
            { IDC_STATIC, K::GroupBox, "English Spanish translation:", 39, 59, 158, 47 },
            { IDC_STATIC, K::Static, "Menus and messages in English,", 70, 74, 120, 8 },
            { IDC_STATIC, K::Static, "a few prompts kept in Spanish", 70, 83, 120, 8 },
            { IDC_STATIC, K::Static, "as earlier versions had them.", 70, 93, 120, 8 },
            { IDOK, K::PushButton, "Accept", 178, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP },
        } };
}

DialogTemplate ProgramListTemplate()
{
    // Placed at 20,20 while the data list sits at 40,40, so the two windows overlap offset;
    // Courier keeps the columns of the listing aligned.
    return { "Program (OB1)", 20, 20, 120, 170, "Courier", 8, ListWindowStyle,
        { { IDC_PROGRAM_LIST, K::ListBox, "", 5, 5, 110, 160, ListStyle } } };
}

DialogTemplate DataListTemplate()
{
    // LBS_USETABSTOPS lets tab characters in the entries line up as columns.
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

namespace quarel::res {

namespace {

// No WS_TABSTOP, so tabbing skips these display-only fields.
constexpr unsigned ReadOnlyEdit = ES_READONLY | ES_AUTOHSCROLL | WS_BORDER;

// Accept and Cancel under a dialog of the given size.
void AddAcceptCancel(DialogTemplate& t)
{
    // Two 50×14 buttons, 5 units apart and 7 from the right and bottom edges. For cx 180 and cy
    // 90: Accept at 68,69 and Cancel at 123,69. WS_GROUP on Accept ends any radio group added
    // before it.
    t.controls.push_back({ IDOK, K::PushButton, "Accept", t.cx - 112, t.cy - 21, 50, 14,
        BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP });
    t.controls.push_back({ IDCANCEL, K::PushButton, "Cancel", t.cx - 57, t.cy - 21, 50, 14, WS_TABSTOP });
}

} // namespace

DialogTemplate CpuTypeTemplate()
{
    DialogTemplate t { "CPU Type", 0, 0, 300, 100, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::Static,
                "Select or Read CPU type to be used (If you would like the software to be limited to the", 7,
                7, 286, 8 },
            { IDC_STATIC, K::Static, "options available to a pre-existing CPU type)", 7, 16, 286, 8 },
            { IDC_STATIC, K::Static, "CPU type:", 7, 38, 40, 8 },
            { IDC_CPU_COMBO, K::ComboBox, "", 50, 36, 90, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                { "None", "CPU 212", "CPU 214", "CPU 215", "CPU 216", "CPU 221", "CPU 222", "CPU 224",
                    "CPU 224XP", "CPU 226", "CPU226XM" } },
            { IDC_READ_CPU_TYPE, K::PushButton, "Read type of CPU", 150, 35, 80, 14, WS_TABSTOP },
            { IDC_STATIC, K::Static, "CPU :", 7, 58, 40, 8 },
            { IDC_CPU_ADDRESS, K::Edit, "", 50, 56, 30, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP },
        } };
    // At 300×100 this puts Accept at 188,79 and Cancel at 243,79.
    AddAcceptCancel(t);
    return t;
}

DialogTemplate CpuInfoTemplate()
{
    DialogTemplate t { "CPU Information", 0, 0, 330, 170, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::Static, "CPU", 50, 7, 80, 8, SS_CENTER },
            { IDC_STATIC, K::Static, "Inputs/Outputs", 135, 7, 100, 8, SS_CENTER },
            { IDC_STATIC, K::Static, "Initial Address", 240, 7, 83, 8, SS_CENTER },
        } };
    static constexpr const char* Rows[8] = {
        "CPU:", "Module 0:", "Module 1:", "Module 2:", "Module 3:", "Module 4:", "Module 5:", "Module 6:"
    };
    // Eight rows 16 units apart (y from 18 to 130). Each row holds a label and three read-only
    // fields under the three column headers, with ids from IDC_INFO_FIELDS[row][0..2].
    for (int row = 0; row < 8; ++row) {
        const int y = 18 + 16 * row;
        t.controls.push_back({ IDC_STATIC, K::Static, Rows[row], 7, y + 2, 42, 8 });
        t.controls.push_back({ IDC_INFO_FIELDS[row][0], K::Edit, "", 50, y, 80, 13, ReadOnlyEdit });
        t.controls.push_back({ IDC_INFO_FIELDS[row][1], K::Edit, "", 135, y, 100, 13, ReadOnlyEdit });
        t.controls.push_back({ IDC_INFO_FIELDS[row][2], K::Edit, "", 240, y, 83, 13, ReadOnlyEdit });
    }
    // Close sits where AddAcceptCancel would put Cancel on a 330×170 dialog.
    t.controls.push_back({ IDOK, K::PushButton, "Close", 273, 149, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP });
    return t;
}

DialogTemplate ModuleConfigTemplate()
{
    // Each radio carries WS_GROUP and is a plain radio button rather than an automatic one, so
    // Windows neither checks it on a click nor moves between the buttons with arrow keys.
    constexpr unsigned Radio = WS_GROUP | WS_TABSTOP;
    return { "Configuration of modules", 0, 0, 262, 170, "MS Sans Serif", 8, ModalStyle,
        {
            { IDC_STATIC, K::Static, "Number of module", 7, 9, 66, 8 },
            { IDC_MODULE_NUMBER, K::Edit, "", 76, 7, 20, 13, ReadOnlyEdit },
            { IDC_STATIC, K::GroupBox, "DIGITAL MODULES", 7, 26, 110, 82 },
            { 1075, K::RadioButton, "EM221 (8 I)", 14, 38, 95, 10, Radio },
            { 1068, K::RadioButton, "EM222 (8 Q)", 14, 51, 95, 10, Radio },
            { 1067, K::RadioButton, "EM223 (4 I /  4 Q)", 14, 64, 95, 10, Radio },
            { 1070, K::RadioButton, "EM223 (8 I /  8 Q)", 14, 77, 95, 10, Radio },
            { 1069, K::RadioButton, "EM223 (16 I / 16 Q)", 14, 90, 95, 10, Radio },
            { IDC_STATIC, K::GroupBox, "ANALOG MODULES", 124, 26, 131, 82 },
            { 1071, K::RadioButton, "EM231", 131, 38, 40, 10, Radio },
            { IDC_EM231_CHANNELS, K::Edit, "", 175, 36, 72, 13, ReadOnlyEdit },
            { 1076, K::RadioButton, "EM232", 131, 56, 40, 10, Radio },
            { IDC_EM232_CHANNELS, K::Edit, "", 175, 54, 72, 13, ReadOnlyEdit },
            { 1072, K::RadioButton, "EM235", 131, 74, 40, 10, Radio },
            { IDC_EM235_INPUT_CHANNELS, K::Edit, "", 175, 72, 72, 13, ReadOnlyEdit },
            { IDC_EM235_OUTPUT_CHANNELS, K::Edit, "", 175, 88, 72, 13, ReadOnlyEdit },
            { IDC_STATIC, K::GroupBox, "", 7, 112, 110, 26 },
            { IDC_MODULE_NONE, K::RadioButton, "None", 14, 123, 60, 10, Radio },
            { IDOK, K::PushButton, "Accept", 150, 149, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP },
            { IDCANCEL, K::PushButton, "Cancel", 205, 149, 50, 14, WS_TABSTOP },
        } };
}

namespace {

// A radio group in a group box: its first button starts the group.
void AddRadioGroup(DialogTemplate& t, const char* title, int x, int y, int width,
    std::initializer_list<std::pair<int, const char*>> radios, int columns = 1)
{
    // rows rounds up: 16 radios in 2 columns give 8 rows, and 3 radios in 1 column give 3.
    const int count = static_cast<int>(radios.size());
    const int rows = (count + columns - 1) / columns;
    // The box is 16 units plus 13 per row, e.g. 120 for 8 rows; an empty list leaves a 16-unit
    // box.
    t.controls.push_back({ IDC_STATIC, K::GroupBox, title, x, y, width, 16 + 13 * rows, WS_GROUP });
    int index = 0;
    // For width 236 in two columns each column is 111 units and each button 107.
    const int columnWidth = (width - 14) / columns;
    for (const auto& [id, text] : radios) {
        // Buttons fill the first column from top to bottom before moving to the next.
        const int column = index / rows;
        const int row = index % rows;
        // Only the first radio starts a group, so arrow keys move among all buttons of this box.
        const unsigned style = WS_TABSTOP | (index == 0 ? WS_GROUP : 0);
        t.controls.push_back({ id, K::AutoRadioButton, text, x + 7 + column * columnWidth, y + 12 + 13 * row,
            columnWidth - 4, 10, style });
        ++index;
    }
}

} // namespace

DialogTemplate Em231Template()
{
    DialogTemplate t { "Configuration EM231", 0, 0, 180, 90, "MS Sans Serif", 8, ModalStyle };
    // Three rows make the box 55 units (y 7 to 62), clear of the buttons at y 69.
    AddRadioGroup(t, "Analog Input", 7, 7, 166,
        { { IDC_RANGE_5V, "0 to 5 V" }, { IDC_RANGE_20MA, "0 to 20 mA" }, { IDC_RANGE_10V, "0 to 10 V" } });
    AddAcceptCancel(t);
    return t;
}

DialogTemplate Em232Template()
{
    DialogTemplate t { "Configuration EM232", 0, 0, 180, 75, "MS Sans Serif", 8, ModalStyle };
    // Two rows give a 42-unit box ending at 49; the buttons land at y 54. These are the same
    // output ids as in EM235.
    AddRadioGroup(
        t, "Analog Exit", 7, 7, 166, { { IDC_OUTPUT_10V, "± 10 V" }, { IDC_OUTPUT_20MA, "0 to 20 mA" } });
    AddAcceptCancel(t);
    return t;
}

DialogTemplate Em235Template()
{
    DialogTemplate t { "Configuration EM235", 0, 0, 250, 190, "MS Sans Serif", 8, ModalStyle };
    // 16 ranges in two columns of 8: the box runs from y 7 to 127, so the output group can start
    // at 128.
    AddRadioGroup(t, "Analog Input", 7, 7, 236,
        { { IDC_EM235_INPUT_RANGES[0], "0 to 50 mV" }, { IDC_EM235_INPUT_RANGES[1], "0 to 100 mV" },
            { IDC_EM235_INPUT_RANGES[2], "0 to 500 mV" }, { IDC_EM235_INPUT_RANGES[3], "0 to 1 V" },
            { IDC_EM235_INPUT_RANGES[4], "0 to 5 V" }, { IDC_EM235_INPUT_RANGES[5], "0 to 20 mA" },
            { IDC_EM235_INPUT_RANGES[6], "0 to 10 V" }, { IDC_EM235_INPUT_RANGES[7], "± 25 mV" },
            { IDC_EM235_INPUT_RANGES[8], "± 50 mV" }, { IDC_EM235_INPUT_RANGES[9], "± 100 mV" },
            { IDC_EM235_INPUT_RANGES[10], "± 250 mV" }, { IDC_EM235_INPUT_RANGES[11], "± 500 mV" },
            { IDC_EM235_INPUT_RANGES[12], "± 1 V" }, { IDC_EM235_INPUT_RANGES[13], "± 2,5 V" },
            { IDC_EM235_INPUT_RANGES[14], "± 5 V" }, { IDC_EM235_INPUT_RANGES[15], "± 10 V" } },
        2);
    // One row in two columns gives a 29-unit box ending at 157, above the buttons at y 169.
    AddRadioGroup(t, "Analog Exit", 7, 128, 236,
        { { IDC_OUTPUT_10V, "± 10 V" }, { IDC_OUTPUT_20MA, "0 to 20 mA" } }, 2);
    AddAcceptCancel(t);
    return t;
}

DialogTemplate XpAnalogOutTemplate()
{
    DialogTemplate t { "Configuration CPU224 XP", 0, 0, 180, 75, "MS Sans Serif", 8, ModalStyle };
    // Reuses the EM231 range ids, in the order 20 mA then 10 V.
    AddRadioGroup(
        t, "Analog Output", 7, 7, 166, { { IDC_RANGE_20MA, "0 to 20 mA" }, { IDC_RANGE_10V, "0 to 10 V" } });
    AddAcceptCancel(t);
    return t;
}

} // namespace quarel::res
