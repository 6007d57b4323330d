#include "quarel/res/QuarelStrings.h"

#include "quarel/res/QuarelIds.h"

namespace quarel::res {

platform::StringTable QuarelStrings()
{
    return {
        { IDR_MAINFRAME, "Quarel\n \nQuarel\n\n\nQuarel.Document\nQuarel Document" },
        { 57344, "Quarel" },
        { 57345, "Quarel" },
        { ID_INDICATOR_CLOCK, "00:00:00" },
        // Menu commands
        { ID_DELETE_PROGRAM, "Borra el programa existente en la memoria del PLC.\nBorra PLC" },
        { ID_LOAD_PROGRAM, "Carga un programa en la memoria del PLC.\nCarga PLC" },
        { ID_PASTE_PROGRAM, "Pega un programa en AWL del portapapeles.\nPega AWL" },
        { ID_PASTE_DATA, "Pega el módulo de datos del portapapeles.\nPega DB1" },
        { ID_SAVE_CONFIGURATION, "Save configuration" },
        { ID_LOAD_CONFIGURATION, "Load configuration" },
        { ID_APP_EXIT, "Exist application." },
        { ID_VIEW_PROGRAM_AWL, "Visualiza el programa en memoria AWL (OB1).\nVisualiza AWL" },
        { ID_VIEW_PROGRAM_KOP, "Visualiza el programa en memoria LOP (OB1).\nVisualiza KOP" },
        { ID_VIEW_DATA, "Visualiza el módulo de datos en memoria (DB1).\nVisualiza DB1" },
        { ID_VIEW_STATE_TABLE,
            "Visualiza la tabla de estado. El stado de elementos es obserbados durante la ejecuación del "
            "programa\nTabla de estado" },
        { ID_VIEW_TD200, "Visualizado de textos TD200.\nTD200" },
        { ID_CPU_TYPE,
            "It allows to select the type of CPU. You can also select making a double click in the drawing "
            "of "
            "the CPU." },
        { ID_CPU_INFORMATION,
            "Information of the CPU and amplification modules. To configure the amplification modules, make "
            "a "
            "double click on the module.." },
        { ID_CURRENT_TIME, "Configuration of the internal clock of the CPU." },
        { ID_ADJUST_SPEED, "Ajust speed simulation" },
        { ID_PLC_RUN, "Ejecuta el programa en memoria.\nRUN" },
        { ID_PLC_STOP, "Para la ejecución del programa.\nSTOP" },
        { ID_EXECUTE_CYCLES, "Executes the program a certain number of cycles." },
        { ID_UNFORCE_ALL, "Unforcer all\nUnforce all" },
        { ID_EXPORT_IO, "Exports to other applications the Input / Output" },
        { ID_INTERCHANGE_IO,
            "Intercambia Entradas/Salidas con otras aplicaciones.\nIntecambia Entradas/Salidas." },
        { ID_VIEW_TOOLBAR, "It shows or it hides the bar of tools\n Alternate Bar of tools" },
        { ID_VIEW_STATUS_BAR, "It shows or it hides the state bar\nto Alternate state Bar" },
        { ID_HELP_ABOUT, "Information of the program, version number and copyright\nHelp" },
        // Toolbar buttons
        { ID_TB_DELETE_PROGRAM, "Erases the existent program in the memory of the PLC.\nClear PLC" },
        { ID_TB_LOAD_PROGRAM, "Loads a program in the memory of the PLC.\nLoad PLC" },
        { ID_TB_PASTE_PROGRAM, "Paste AWL programs from the clipboard.\nPaste AWL" },
        { ID_TB_PASTE_DATA, "Paste DB1 programs from the clipboard.\nPaste DB1" },
        { ID_TB_PLC_RUN, "Executes the program in memory.\nRUN" },
        { ID_TB_PLC_STOP, "Stops the execution of the program.\nSTOP" },
        { ID_TB_INTERCHANGE_IO,
            "Exchanges Input / Output with other applications.\nInterchange Input/Output." },
        { ID_END_INTERCHANGE_IO,
            "Cancel Input / Output Exchange with other applications\nEnd intercchange Input/Output." },
        { ID_TB_VIEW_PROGRAM_AWL, "View the program in memory AWL (OB1).\nView AWL" },
        { ID_TB_VIEW_PROGRAM_KOP, "View the program in memory KOP (OB1).\nView KOP" },
        { ID_TB_VIEW_DATA, "View the module of data in memory (DB1).\nView DB1" },
        { ID_STATE_PROGRAM,
            "The state of the programa is observed selected during the execution of the program.\nState "
            "Program" },
        { ID_TB_VIEW_STATE_TABLE,
            "State chart is visualized. The state of the elements is observed selected during the execution "
            "of "
            "the program.\nState Table" },
        { ID_STATUS_READ, "Simple reading\nSimple reading" },
        // No line break here: a backslash stands where it would be, so the whole text is the prompt.
        { ID_STATUS_WRITE_ALL, "Write everything n\\Write everything" },
        { ID_STATUS_FORCE, "Force\nForce" },
        { ID_STATUS_UNFORCE, "Unforce\nUnforce" },
        { ID_TB_VIEW_TD200, "View text TD200.\nTD200" },
        { ID_TB_UNFORCE_ALL, "Deselect all of the Inputs / Outputs\nDeselect" },
    };
}

std::vector<platform::StatusPane> QuarelStatusPanes()
{
    return {
        { 0, 0, "Quarel" },
        { 0, 55, "" },
        { 0, 55, "" },
        { ID_INDICATOR_CLOCK, 55, "00:00:00" },
    };
}

} // namespace quarel::res
