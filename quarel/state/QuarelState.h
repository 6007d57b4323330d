#pragma once
// The program-wide values of Quarel's window that the engine does not use: load state, the
// CPU configuration beside CpuType, the requests of the status commands, the splash and dialog
// values. The application owns one, next to the engine's PlcState.
//
// Names the neighbouring windows know: ProgramStatusFlag (ladder) and StatusTable (status
// table).

#include "base/CheckedArray.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/files/ConfigurationLine.h"
#include "quarel/files/DataBlockText.h"
#include "quarel/monitor/core/StatusTableState.h"

#include <string>

namespace quarel::state {

class QuarelState {
public:
    QuarelState();

    // ---- Program and data block
    int DataLoadedFlag = 0;
    files::DataBlockText DataBlock;
    // The file title (no folder, no extension) of the last program chosen, and its folder:
    // the data block and configuration of the same name are looked up there.
    std::string ProgramTitle;
    std::string ProgramFolder;
    // The name the panel prints on the CPU: that of the program the PLC holds (its file's title,
    // PastedProgramName for a pasted one), empty with none.
    std::string LoadedProgramName;
    static constexpr const char* PastedProgramName = "OB1";
    // 0: program files are Microwin V3.1 exports and get reformatted; 1: V3.2 or V4.0.
    int MicroWinFormatFlag = 1;
    // The load dialog's last choices (not saved).
    int LoadChoiceAll = 0;
    int LoadChoiceLogic = 1;
    int LoadChoiceData = 0;
    int LoadChoiceConfig = 0;
    // Set by the first program load; from then on every load makes a new ladder window.
    int KopRecreateFlag = 0;

    // ---- CPU configuration (CpuType and SimulationSpeed are the engine's)
    int CpuAddress = 2;
    // Slots 0..6 in chain order from the CPU; entry 7 is a spare the configuration line keeps.
    base::CheckedArray<int, 8> ModuleSlots;
    int PreviousCpuType = 214;
    int PanelRebuildFlag = 0;
    int ModuleResetRequest = 0;
    base::CheckedArray<float, 4> ModuleInputRanges;
    base::CheckedArray<int, 4> Em235OutputRanges;
    base::CheckedArray<int, 4> Em232OutputRanges;
    int XpOutputRange = 10;
    files::ConfigurationCells ConfigurationText;
    // The range dialogs' transfer values.
    float RangeTransferValue = 10000.0f;
    int AnalogOutputRange = 10;
    // The module dialog's slot and answer: the module code chosen, -1 to empty the slot, 0 for a
    // refused choice; whether the module asked to go is an analog one.
    int CurrentModuleSlot = 0;
    int ModuleDialogResult = 0;
    int RemovedModuleIsAnalog = 0;
    // The running byte counters of the panel's walks over the slots; when the module dialog
    // opens they hold the first bytes free after the slot it edits.
    int NextInputByte = 0;
    int NextOutputByte = 0;

    // ---- The panel's child windows: each flag is 1 exactly while its windows exist.
    int PotSmb28Flag = 0;
    int PotSmb29Flag = 0;
    int XpControlsFlag = 0;
    base::CheckedArray<int, 4> InputSetFlags;
    base::CheckedArray<int, 4> OutputPartFlags;
    base::CheckedArray<int, 4> Em232SetFlags;

    // ---- Ladder and status table
    int ProgramStatusFlag = 0;
    // The status table's rows, padlocks and the one-shot requests of the status commands.
    monitor::StatusTableState StatusTable;

    // ---- Start-up and dialogs
    int FirstPaintFlag = 0;
    int SplashShownFlag = 0;
    int SplashDismissedFlag = 0;
    int SpeedDialogValue = 0;
};

// The values the configuration line carries, as they stand.
files::SimulatorConfiguration CurrentConfiguration(const engine::PlcState& plc, const QuarelState& quarel);

// Stores every field of a configuration line into the program's values. Here and in
// ResetConfiguration, the AIW cells of the analog inputs the new station no longer has become 0.
void ApplyConfiguration(
    const files::SimulatorConfiguration& configuration, engine::PlcState& plc, QuarelState& quarel);

// The configuration the erase command leaves: CPU 214 at address 2, no modules, input ranges
// 10000, output ranges 10. The CPU 224 XP's output range and the speed stay.
void ResetConfiguration(engine::PlcState& plc, QuarelState& quarel);

} // namespace quarel::state
