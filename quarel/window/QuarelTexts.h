#pragma once
// The texts of Quarel's message boxes and file dialogs, as the program shows them.

namespace quarel::window::texts {

inline constexpr const char* StillInMemory
    = "Program or data is still in PLC memory\nDo you still want to exit?";
inline constexpr const char* PlaceInRun = "Place CPU in RUN mode?";
inline constexpr const char* PlaceInStop = "Place CPU in STOP mode?";
inline constexpr const char* WrongState
    = "Is possible that the CPU is in the incorrect operative state or that the "
      "selector\nof RUN/STOP is not in the terminal position";
inline constexpr const char* No212Clock = "The CPU 212 don't have current time";
inline constexpr const char* LoadNewProgram
    = "There is a program being run already\nWould you like to load a new one?";
inline constexpr const char* DeleteMemory
    = "There is a program being run already\nWould you want delete the memory of the PLC?";
inline constexpr const char* PasteProgramQuestion = "Load the program\nfrom the temporary file to the PLC?";
inline constexpr const char* LoadDataAgain
    = "A module exists of giving you DB1 in the memory of the PLC\nWould you want load thr DB1 again?";
inline constexpr const char* PasteDataQuestion
    = "Load the detail module (DB1)\nfrom the temporary file to the PLC?";
// A program longer than the PLC memory holds is cut so that its end row fits.
inline constexpr const char* ProgramCut
    = "The program has more lines than the PLC memory holds.\nOnly its first 8191 lines have been loaded.";
// A paste takes only a text that holds a program (or data). While either program exchanges
// its I/O, the clipboard holds the exchange text in place of what the user copied: that text
// is named, and any other is told what Quarel looks for.
inline constexpr const char* ClipboardHoldsNoProgram
    = "The clipboard holds no program.\nThe program in the PLC stays as it was.\n"
      "While Quarel or Morvane exchanges inputs and outputs,\n"
      "the clipboard holds their exchange text: end the exchange\n"
      "in both programs, then copy the program again and paste it.";
inline constexpr const char* ClipboardHoldsNoData
    = "The clipboard holds no data.\nThe data in the PLC stays as it was.\n"
      "While Quarel or Morvane exchanges inputs and outputs,\n"
      "the clipboard holds their exchange text: end the exchange\n"
      "in both programs, then copy the data again and paste it.";
inline constexpr const char* ClipboardHoldsNoStatement
    = "The clipboard holds no program:\nnone of its lines is a statement Quarel knows.\n"
      "A statement begins its line in capitals, for example \"LD     I0.0\";\n"
      "a data block (DB1) goes in with Paste Data.\n"
      "The program in the PLC stays as it was.";
// A statement with a TAB between mnemonic and operand (the PLC would stop on it), or only
// statements with their operand out of its column: the lines do begin in capitals, so the box
// says where the operand must stand instead, and names the line (ClipboardLine).
inline constexpr const char* ClipboardOperandOutOfPlace
    = "The program on the clipboard is not pasted:\n"
      "an operand does not stand where Quarel reads it.\n"
      "An operand begins at the 8th character of its line, after blanks,\n"
      "for example \"LD     I0.0\"; Quarel reads no operand after a TAB.\n"
      "The program in the PLC stays as it was.";
// Only a CALL or ATCH whose operand reads as a name, but no routine's.
inline constexpr const char* ClipboardCallsNoSubroutine
    = "The clipboard holds no program:\n"
      "CALL takes a subroutine, SBR0 or SBR_0 (SBR1 or SBR_1 ...),\n"
      "for example \"CALL   SBR0\".\n"
      "The program in the PLC stays as it was.";
inline constexpr const char* ClipboardAttachesNoInterruptRoutine
    = "The clipboard holds no program:\n"
      "ATCH takes an interrupt routine, INT0 or INT_0 (INT1 or INT_1 ...),\n"
      "and an event, for example \"ATCH   INT0, 10\".\n"
      "The program in the PLC stays as it was.";
// After a refusal's text, the line it names, a TAB in it shown as <TAB>.
inline constexpr const char* ClipboardLine = "\n\nLine :   ";
inline constexpr const char* ClipboardHoldsNoDataLine
    = "The clipboard holds no data:\nnone of its lines names an address Quarel knows.\n"
      "A data line begins with its address in capitals,\nfor example \"VB0    1, 2, 3\".\n"
      "The data in the PLC stays as it was.";
inline constexpr const char* CannotOpenData = "The file cannot open to read data";
// A load of data and configuration ends at the data block it cannot open: the CPU that stays
// may not be the one the program was written for.
inline constexpr const char* CannotOpenDataNorConfiguration = "The file cannot open to read data\n"
                                                              "The configuration has not been read either:\n"
                                                              "the CPU and its modules stay as they were.";
inline constexpr const char* CannotOpenConfiguration = "The configuration file cannot open";
inline constexpr const char* CannotWriteConfiguration
    = "You cannot record the configuration of the simulator";
inline constexpr const char* Cpu221NoModules = "The CPU 221 cannot have amplification modules\nDoes want to "
                                               "change the type of eliminated CPU the modules?";
inline constexpr const char* TooManyModules = "The number of amplification modules exceeds the one allowed "
                                              "for the selected CPU\nDoes want to change the "
                                              "type of eliminated CPU the modules that exceed?";
inline constexpr const char* TooManyDigital21x = "The number of digital amplification modules exceeds the "
                                                 "one allowed for the CPUs 21X\nDoes want to change "
                                                 "the type of eliminated CPU the amplification modules?";
inline constexpr const char* MissingPrecedentModule
    = "Is not possible to add more modules since lack the precedent module";
inline constexpr const char* LaterModulesExist
    = "Is not possible to eliminate the module since later modules they exist";
inline constexpr const char* NoMoreDigitalModules = "It is not possible to add more digital modules.\nAlone "
                                                    "5 digital modules can be used,\nwith the CPUs 21X";
inline constexpr const char* NoMoreAnalogModules
    = "It is not possible to add more analog modules.\nAlone 4 analog modules can be used";
inline constexpr const char* NoExpansionModule = "It is not possible to add an expansion module";
inline constexpr const char* XpConfigureInRun
    = "Is not possible to configure input analog CPU224 XP,\nis necessary that the PLC this in STOP";
inline constexpr const char* FirstModuleConfigureInRun
    = "Is not possible to configure the analog module,\nis necessary that the PLC this in STOP";
inline constexpr const char* ModuleConfigureInRun
    = "is not possible to configure the analog module,\nis necessary that the PLC this in STOP";
// Printing from the command line when the machine has no printer, or none of the name given.
inline constexpr const char* NoPrinter
    = "No printer is installed, so the panel cannot be printed.\nInstall a printer, or print to a file whose "
      "name ends in \".pdf\".";
inline constexpr const char* NoSuchPrinter
    = "There is no printer named \"%s\", so the panel cannot be printed.\nName an installed printer, or a "
      "file whose name ends in \".pdf\".";
inline constexpr const char* PrintFailed = "The panel could not be printed.";

// Captions
inline constexpr const char* RunCaption = "RUN";
inline constexpr const char* StopCaption = "STOP";
inline constexpr const char* CyclesCaption = "Execute cliclos";
inline constexpr const char* CpuTypeCaption = "Configuraion CPU";
inline constexpr const char* CpuInformationCaption = "Information CPU";
inline constexpr const char* CurrentTimeCaption = "Current time";
inline constexpr const char* ChangeCpuCaption = "Change CPU";
inline constexpr const char* ConfigureModulesCaption = "Configure Modules";
inline constexpr const char* XpConfigureCaption = "Configure analog input CPU 224 XP";
inline constexpr const char* ModuleConfigureCaption = "Configure analog module";
inline constexpr const char* ThirdEm232ConfigureCaption = "Configure analogi module";

// File dialog filters
inline constexpr const char* ProgramFilter
    = "Files SIEMENS S7-200 AWL(*.awl)|*.awl|Files SIEMENS S7-200(*.ob1)|*.ob1|"
      "Text files        (*.txt)|*.txt|All the files     (*.*)  |*.*||";
inline constexpr const char* DataFilter
    = "Files of data S7-200(*.db1)|*.db1|Text files       (*.txt)|*.txt|All files     (*.*)  |*.*||";
inline constexpr const char* LoadConfigurationFilter
    = "Files S7-200 cfg(*.cfg)|*.cfg|Text files      (*.txt)|*.txt|All files     (*.*)  |*.*||";
inline constexpr const char* ConfigurationFileFilter
    = "Files S7-200 cfg(*.cfg)|*.cfg|Text files       (*.txt)|*.txt|All files    (*.*)  |*.*||";

inline constexpr const char* StartupConfigurationFile = "config.cfg";

} // namespace quarel::window::texts
