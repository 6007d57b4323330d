#include "quarel/res/QuarelMenu.h"

#include "quarel/res/QuarelIds.h"

#include <string>

namespace quarel::res {

using platform::MenuItem;

platform::MenuTemplate QuarelMenu()
{
    return {
        MenuItem::Popup("&Program",
            {
                MenuItem::Command(ID_DELETE_PROGRAM, "&Delete Program\tCtrl+N"),
                MenuItem::Command(ID_LOAD_PROGRAM, "&Load Program...\tCtrl+A"),
                MenuItem::Separator(),
                MenuItem::Command(ID_PASTE_PROGRAM, "Paste Program (&OB1)"),
                MenuItem::Command(ID_PASTE_DATA, "Paste Data (&DB1)"),
                MenuItem::Separator(),
                MenuItem::Command(ID_SAVE_CONFIGURATION, "&Save configuration"),
                MenuItem::Command(ID_LOAD_CONFIGURATION, "Load &configuration"),
                MenuItem::Separator(),
                MenuItem::Command(ID_APP_EXIT, "&Exit"),
            }),
        MenuItem::Popup("V&iew",
            {
                MenuItem::Command(ID_VIEW_PROGRAM_AWL, "&Program AWL (OB1)"),
                MenuItem::Command(ID_VIEW_PROGRAM_KOP, "P&rogram KOP (OB1)"),
                MenuItem::Command(ID_VIEW_DATA, "&Data (DB1)"),
                MenuItem::Command(ID_VIEW_STATE_TABLE, "&State Table"),
                MenuItem::Command(ID_VIEW_TD200, "T&D 200"),
            }),
        MenuItem::Popup("&Configuration",
            {
                MenuItem::Command(ID_CPU_TYPE, "&CPU Type"),
                MenuItem::Command(ID_CPU_INFORMATION, "CPU &Information"),
                MenuItem::Command(ID_CURRENT_TIME, "Current &time"),
                MenuItem::Separator(),
                MenuItem::Command(ID_ADJUST_SPEED, "&Adjust speed simu."),
            }),
        MenuItem::Popup("&PLC",
            {
                MenuItem::Command(ID_PLC_RUN, "&RUN"),
                MenuItem::Command(ID_PLC_STOP, "&STOP"),
                MenuItem::Command(ID_EXECUTE_CYCLES, "&Execute Cycles"),
                MenuItem::Separator(),
                MenuItem::Command(ID_UNFORCE_ALL, "&Deselect All"),
                MenuItem::Separator(),
                MenuItem::Command(ID_EXPORT_IO, "E&xport Input/Output"),
                MenuItem::Command(ID_INTERCHANGE_IO, "&Interchange Input/Output"),
            }),
        MenuItem::Popup("&View/Hide",
            {
                MenuItem::Command(ID_VIEW_TOOLBAR, "&Toolbar"),
                MenuItem::Command(ID_VIEW_STATUS_BAR, "&Status(State) Bar"),
            }),
        MenuItem::Popup("&Help", { MenuItem::Command(ID_HELP_ABOUT, "&About Quarel...") }),
    };
}

platform::ToolbarTemplate QuarelToolbar()
{
    static constexpr int Buttons[] = { ID_TB_DELETE_PROGRAM, ID_TB_LOAD_PROGRAM, 0, ID_TB_PASTE_PROGRAM,
        ID_TB_PASTE_DATA, 0, ID_TB_PLC_RUN, ID_TB_PLC_STOP, 0, ID_TB_INTERCHANGE_IO, ID_END_INTERCHANGE_IO, 0,
        ID_TB_VIEW_PROGRAM_AWL, ID_TB_VIEW_PROGRAM_KOP, ID_TB_VIEW_DATA, 0, ID_STATE_PROGRAM,
        ID_TB_VIEW_STATE_TABLE, 0, ID_STATUS_READ, ID_STATUS_WRITE_ALL, ID_STATUS_FORCE, ID_STATUS_UNFORCE,
        ID_UNFORCE_ALL, 0, ID_TB_VIEW_TD200, ID_TB_UNFORCE_ALL, 0, ID_HELP_ABOUT };
    platform::ToolbarTemplate toolbar;
    toolbar.name = "Quarel";
    for (int id : Buttons)
        toolbar.buttons.push_back({ id, id == 0 ? std::string() : "TB_" + std::to_string(id) });
    return toolbar;
}

platform::AcceleratorTable QuarelAccelerators()
{
    return {
        { 'N', platform::FCONTROL, ID_DELETE_PROGRAM },
        { 'A', platform::FCONTROL, ID_LOAD_PROGRAM },
    };
}

} // namespace quarel::res
