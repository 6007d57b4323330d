/*
 * Builds the dialog templates of the status table and the TD 200. Each is made once, on first use,
 * and kept in a function-local static, so every caller gets the same object. The status table's
 * controls go in tab order: each row's address, format and current value, then the three buttons,
 * then the five new values. After those come the status line, the labels and the five markers. The
 * TD 200 is nine 20 x 20 bitmap buttons, all made by one lambda that differs only in id, caption
 * and position.
 */
#include "quarel/monitor/MonitorTemplates.h"

#include "platform/windows/ControlCodes.h"
#include "platform/windows/MessageBox.h"

namespace quarel::monitor {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogTemplate;
using platform::IDC_STATIC;

namespace {

DialogTemplate MakeStatusTable()
{
    using namespace platform;
    std::vector<ControlTemplate> controls;
    // Each array gives the five rows' y for one column. The columns drift by a unit or two, so a
    // row's four controls do not share one baseline.
    constexpr int AddressY[] = { 15, 27, 40, 52, 65 };
    constexpr int FormatY[] = { 15, 27, 40, 53, 65 };
    constexpr int CurrentY[] = { 15, 28, 41, 54, 67 };
    constexpr int NewY[] = { 15, 30, 42, 55, 68 };
    // In the order the tab key walks: the rows' address, format and current value, then the
    // buttons, then the new values.
    for (int r = 0; r < 5; ++r) {
        // Row r of the loop takes the ids of StatusRows[r]; the same index is used again below for
        // the new values and markers.
        const StatusRowControls& row = StatusRows[static_cast<std::size_t>(r)];
        controls.push_back({ row.Address, ControlKind::Edit, "", 5, AddressY[r], 60, 12,
            ES_UPPERCASE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP });
        // For a drop-down list the template height covers the opened list, so 65 is the list's
        // room and not the closed box's.
        controls.push_back({ row.Format, ControlKind::ComboBox, "", 70, FormatY[r], 60, 65,
            CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP });
        controls.push_back({ row.CurrentValue, ControlKind::Edit, "", 133, CurrentY[r], 145, 12,
            ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP });
    }
    controls.push_back({ StatusStartId, ControlKind::PushButton, "Start", 89, 105, 85, 14, WS_TABSTOP });
    controls.push_back({ StatusFinishId, ControlKind::PushButton, "Finish", 244, 105, 85, 14, WS_TABSTOP });
    // BS_DEFPUSHBUTTON makes Exit the dialog's default button, the one Enter presses, and its id
    // IDOK ends the dialog.
    controls.push_back(
        { IDOK, ControlKind::PushButton, "Exit", 89, 125, 240, 15, BS_DEFPUSHBUTTON | WS_TABSTOP });
    for (int r = 0; r < 5; ++r)
        controls.push_back({ StatusRows[static_cast<std::size_t>(r)].NewValue, ControlKind::Edit, "", 284,
            NewY[r], 145, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP });
    // The status line starts as one blank and has no WS_TABSTOP, so the tab order of the controls
    // above is unchanged.
    controls.push_back(
        { StatusLineId, ControlKind::Static, " ", 144, 85, 125, 15, SS_CENTER | SS_CENTERIMAGE | WS_BORDER });
    // The labels have some room beyond their text for the faces that stand in for the template's.
    controls.push_back({ IDC_STATIC, ControlKind::Static, "Address", 21, 5, 32, 8 });
    controls.push_back({ IDC_STATIC, ControlKind::Static, "Format", 84, 5, 28, 8 });
    controls.push_back({ IDC_STATIC, ControlKind::Static, "Current value", 170, 5, 56, 8 });
    controls.push_back({ IDC_STATIC, ControlKind::Static, "New value", 322, 7, 44, 8 });
    // The markers come last so that they lie over the current-value edits; the window places
    // them in pixels.
    for (int r = 0; r < 5; ++r)
        controls.push_back({ StatusRows[static_cast<std::size_t>(r)].Marker, ControlKind::Picture,
            "BlankMarker", 137, 18, 8, 6 });
    // The caption, position 30,30 and size 436 x 146 in dialog units, then the font and style,
    // with the controls moved in last.
    return { "State Table", 30, 30, 436, 146, "MS Sans Serif", 8,
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME, std::move(controls) };
}

DialogTemplate MakeTd200()
{
    using namespace platform;
    // Every key has the same size and style; only its id, caption and place on the panel differ.
    const auto key = [](int id, const char* caption, int x, int y) {
        return ControlTemplate { id, ControlKind::BitmapButton, caption, x, y, 20, 20, WS_TABSTOP };
    };
    return { "TD200", 40, 40, 244, 106, "MS Sans Serif", 8, WS_POPUP | WS_CAPTION | WS_SYSMENU,
        {
            key(Td200KeyF1, "F1", 27, 51),
            key(Td200KeyF2, "F2", 72, 51),
            key(Td200KeyF3, "F3", 117, 51),
            key(Td200KeyF4, "F4", 162, 51),
            key(Td200KeyShift, "SHIFT", 162, 76),
            key(Td200KeyEsc, "ESC", 189, 76),
            key(Td200KeyUp, "ARRIBA", 201, 18),
            key(Td200KeyDown, "ABAJO", 201, 45),
            key(Td200KeyEnter, "ENTER", 215, 76),
        } };
}

} // namespace

const DialogTemplate& StatusTableTemplate()
{
    // A function-local static is built once, even under concurrent first calls, and lives to
    // program exit, so the returned reference stays valid.
    static const DialogTemplate t = MakeStatusTable();
    return t;
}

const DialogTemplate& Td200Template()
{
    static const DialogTemplate t = MakeTd200();
    return t;
}

} // namespace quarel::monitor
