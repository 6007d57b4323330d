#pragma once
// Resource and command ids of Quarel, as its menus, toolbar, strings and dialogs number them.

namespace quarel::res {

// ---- Menu commands
inline constexpr int ID_DELETE_PROGRAM = 57600;
inline constexpr int ID_LOAD_PROGRAM = 57601;
inline constexpr int ID_PASTE_PROGRAM = 32801;
inline constexpr int ID_PASTE_DATA = 32805;
inline constexpr int ID_SAVE_CONFIGURATION = 32798;
inline constexpr int ID_LOAD_CONFIGURATION = 32799;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_VIEW_PROGRAM_AWL = 32777;
inline constexpr int ID_VIEW_PROGRAM_KOP = 32808;
inline constexpr int ID_VIEW_DATA = 32778;
inline constexpr int ID_VIEW_STATE_TABLE = 32779;
inline constexpr int ID_VIEW_TD200 = 32791;
inline constexpr int ID_CPU_TYPE = 32780;
inline constexpr int ID_CPU_INFORMATION = 32790;
inline constexpr int ID_CURRENT_TIME = 32782;
inline constexpr int ID_ADJUST_SPEED = 32800;
inline constexpr int ID_PLC_RUN = 32771;
inline constexpr int ID_PLC_STOP = 32772;
inline constexpr int ID_EXECUTE_CYCLES = 32776;
inline constexpr int ID_UNFORCE_ALL = 32795;
inline constexpr int ID_EXPORT_IO = 32796;
inline constexpr int ID_INTERCHANGE_IO = 32797;
inline constexpr int ID_HELP_ABOUT = 32823;
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;

// ---- Toolbar buttons with ids of their own
inline constexpr int ID_TB_DELETE_PROGRAM = 32809;
inline constexpr int ID_TB_LOAD_PROGRAM = 32810;
inline constexpr int ID_TB_PASTE_PROGRAM = 32811;
inline constexpr int ID_TB_PASTE_DATA = 32812;
inline constexpr int ID_TB_PLC_RUN = 32813;
inline constexpr int ID_TB_PLC_STOP = 32814;
inline constexpr int ID_TB_INTERCHANGE_IO = 32815;
inline constexpr int ID_END_INTERCHANGE_IO = 32816;
inline constexpr int ID_TB_VIEW_PROGRAM_AWL = 32817;
inline constexpr int ID_TB_VIEW_PROGRAM_KOP = 32818;
inline constexpr int ID_TB_VIEW_DATA = 32819;
inline constexpr int ID_TB_VIEW_STATE_TABLE = 32820;
inline constexpr int ID_TB_VIEW_TD200 = 32821;
inline constexpr int ID_TB_UNFORCE_ALL = 32822;
inline constexpr int ID_STATE_PROGRAM = 32825;
inline constexpr int ID_STATUS_READ = 32827;
inline constexpr int ID_STATUS_WRITE_ALL = 32828;
inline constexpr int ID_STATUS_FORCE = 32829;
inline constexpr int ID_STATUS_UNFORCE = 32830;

// ---- Strings
inline constexpr int IDR_MAINFRAME = 129; // the document template string
inline constexpr int ID_INDICATOR_CLOCK = 59143; // status pane 3

// ---- Dialog templates
inline constexpr int IDD_SPLASH = 158;
inline constexpr int IDD_KOP = 241;
inline constexpr int IDD_ERASE_CPU = 242;
inline constexpr int IDD_LOAD_CPU = 243;
inline constexpr int IDD_PROGRAM_LIST = 245;
inline constexpr int IDD_DATA_LIST = 246;
inline constexpr int IDD_SIM_SPEED = 248;
inline constexpr int IDD_RUN_CYCLES = 249;
inline constexpr int IDD_STATE_TABLE = 250;
inline constexpr int IDD_ABOUT = 251;
inline constexpr int IDD_CLOCK = 253;
inline constexpr int IDD_TD200 = 203;
inline constexpr int IDD_CPU_TYPE = 244;
inline constexpr int IDD_CPU_INFO = 247;
inline constexpr int IDD_EM231 = 254;
inline constexpr int IDD_EM232 = 255;
inline constexpr int IDD_EM235 = 256;
inline constexpr int IDD_MODULE_CONFIG = 257;
inline constexpr int IDD_XP_ANALOG_OUT = 260;

// ---- Controls
inline constexpr int IDC_SPLASH_BUTTON = 1115;
inline constexpr int IDC_PROGRAM_LIST = 1011;
inline constexpr int IDC_DATA_LIST = 1010;
inline constexpr int IDC_CLOCK_HOUR = 1082;
inline constexpr int IDC_CLOCK_MINUTE = 1083;
inline constexpr int IDC_CLOCK_SECOND = 1084;
inline constexpr int IDC_CLOCK_ADJUST = 1085;
inline constexpr int IDC_CLOCK_SAME_AS_PC = 1086;
inline constexpr int IDC_CLOCK_WEEKDAY = 1087;
inline constexpr int IDC_CLOCK_MONTH = 1088;
inline constexpr int IDC_CLOCK_DAY = 1089;
inline constexpr int IDC_CLOCK_YEAR = 1090;
inline constexpr int IDC_CYCLES = 1000;
inline constexpr int IDC_SPEED_SLIDER = 1110;
inline constexpr int IDC_ERASE_ALL = 1001;
inline constexpr int IDC_ERASE_LOGIC = 1002;
inline constexpr int IDC_ERASE_DATA = 1003;
inline constexpr int IDC_ERASE_CONFIGURATION = 1004;
inline constexpr int IDC_LOAD_ALL = 1006;
inline constexpr int IDC_LOAD_LOGIC = 1007;
inline constexpr int IDC_LOAD_DATA = 1008;
inline constexpr int IDC_LOAD_CONFIGURATION = 1009;
inline constexpr int IDC_MICROWIN_31 = 1111;
inline constexpr int IDC_MICROWIN_32 = 1112;
inline constexpr int IDC_IMPORT_FROM = 1113;
// CPU type
inline constexpr int IDC_CPU_COMBO = 1038;
inline constexpr int IDC_READ_CPU_TYPE = 1039;
inline constexpr int IDC_CPU_ADDRESS = 1041;
// CPU information: name, I/O text and start text of the CPU and of modules 0 to 6
inline constexpr int IDC_INFO_FIELDS[8][3] = {
    { 1038, 1040, 1041 },
    { 1042, 1043, 1044 },
    { 1048, 1049, 1050 },
    { 1051, 1052, 1053 },
    { 1054, 1055, 1056 },
    { 1060, 1061, 1062 },
    { 1063, 1064, 1065 },
    { 1078, 1079, 1080 },
};
// Module configuration
inline constexpr int IDC_MODULE_NUMBER = 1073;
inline constexpr int IDC_MODULE_NONE = 1074;
inline constexpr int IDC_EM231_CHANNELS = 1102;
inline constexpr int IDC_EM232_CHANNELS = 1103;
inline constexpr int IDC_EM235_INPUT_CHANNELS = 1104;
inline constexpr int IDC_EM235_OUTPUT_CHANNELS = 1105;
// Analog ranges: the EM231's and the CPU 224 XP's radios, the EM235's inputs and the outputs
inline constexpr int IDC_RANGE_5V = 1082;
inline constexpr int IDC_RANGE_20MA = 1083;
inline constexpr int IDC_RANGE_10V = 1084;
inline constexpr int IDC_EM235_INPUT_RANGES[16]
    = { 1078, 1079, 1080, 1081, 1082, 1083, 1084, 1085, 1086, 1092, 1093, 1094, 1095, 1096, 1097, 1098 };
inline constexpr int IDC_OUTPUT_10V = 1087;
inline constexpr int IDC_OUTPUT_20MA = 1088;

// ---- Pictures (names in the picture registry)
inline constexpr const char* SplashPicture = "BITMAP_247";
inline constexpr const char* AboutIcon = "ICON_128";
inline constexpr const char* ProgramIcon = "ICON_129";

} // namespace quarel::res
