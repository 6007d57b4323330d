#pragma once
// The view's file commands: what puts a program, a data block or a configuration into the PLC or
// takes it out (Delete and Load Program, the two pastes) and the configuration files (Load and
// Save configuration, config.cfg at the first paint and at Exit). The view keeps the handlers'
// names and hands each command to this collaborator.

#include "platform/clipboard/Clipboard.h"
#include "platform/windows/App.h"
#include "platform/windows/MessageBox.h"
#include "quarel/engine/state/PlcState.h"
#include "quarel/state/QuarelState.h"
#include "quarel/window/FileCommandsHost.h"
#include "quarel/window/QuarelServices.h"

#include <optional>
#include <string>
#include <string_view>

namespace quarel::window {

class ViewFileCommands {
public:
    ViewFileCommands(FileCommandsHost& view, platform::App& app, engine::PlcState& plc,
        state::QuarelState& quarel, platform::Clipboard& clipboard, const QuarelServices& services);

    void DeleteProgram();
    void LoadProgram();
    void PasteProgram();
    void PasteData();
    void SaveConfiguration();
    void LoadConfiguration();
    void AppExit();
    // config.cfg in the start folder; a missing file or another program's line keeps the values.
    void ReadStartupConfiguration();

private:
    // The questions before a paste: load again (only when `loaded`), the paste itself and, in RUN,
    // STOP, whose No asks the paste question again. True when the paste goes ahead (the PLC is
    // then in STOP).
    bool ConfirmPaste(bool loaded, const char* loadAgain, const char* pasteQuestion);
    // Delete Program's question, dialog and STOP question, then the parts chosen.
    void AskAndErase();
    // Load Program's parts in their order; a part that cannot be read ends it.
    void LoadParts(bool loadProgram, bool loadData, bool loadConfiguration, bool all);
    void TakeDataBlock(std::string_view text, bool fromFile);
    std::optional<std::string> ChooseFile(const char* filter);
    std::string CompanionPath(std::string_view extension) const;
    std::string StartupConfigurationPath() const;
    void ReportCutProgram(bool cut);
    int Ask(std::string_view text, std::string_view caption, platform::MessageButtons buttons,
        platform::MessageIcon icon);
    bool InRun() const { return plc_.PlcRunFlag == 1; }

    FileCommandsHost& view_;
    platform::App& app_;
    engine::PlcState& plc_;
    state::QuarelState& quarel_;
    platform::Clipboard& clipboard_;
    const QuarelServices& services_;
};

} // namespace quarel::window
