/*
 * Carries out the view's load, paste, delete and configuration commands on the PLC state and the
 * Quarel state. It asks the user through message boxes and dialogs, then calls back into the view
 * to show, fill, empty or redraw listings, the ladder and the panel. Most commands hold a
 * DialogOpenGuard on the PLC while a box or dialog is up. A new program or data block leaves the
 * PLC in STOP with FullRepaintFlag set. A configuration applied from a command first destroys the
 * analog controls and then sets PanelRebuildFlag, so the panel is built again.
 */
#include "quarel/window/ViewFileCommands.h"

#include "exchange/IoExchangeText.h"
#include "platform/dialogs/FileDialog.h"
#include "quarel/files/AwlReader.h"
#include "quarel/files/ConfigurationFile.h"
#include "quarel/files/Db1Reader.h"
#include "quarel/files/ProgramFile.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/CEraseCpuDlg.h"
#include "quarel/window/CLoadCpuDlg.h"
#include "quarel/window/DialogOpenGuard.h"
#include "quarel/window/QuarelTexts.h"

#include <filesystem>
#include <tuple>

namespace quarel::window {

using platform::MessageButtons;
using platform::MessageIcon;

namespace {

// One set of flags serves both the open and the save dialogs: the read-only box is hidden, and
// overwriting asks first.
constexpr unsigned FileDialogFlags = platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT;

// The clipboard's text, or nothing to read.
std::string PastedText(std::optional<std::string> text)
{
    // With no clipboard text, the paste checks see an empty string and refuse it like any other
    // text.
    return text ? std::move(*text) : std::string();
}

// Why Paste Program refuses a text, with the line that tells it where there is one.
std::string PasteRefusal(const files::PasteVerdict& verdict)
{
    using files::PasteCheck;
    // Three named checks have their own text; any other verdict that is not Program falls to
    // ClipboardHoldsNoStatement.
    std::string refusal = verdict.Check == PasteCheck::OperandOutOfPlace ? texts::ClipboardOperandOutOfPlace
        : verdict.Check == PasteCheck::NoSubroutine                      ? texts::ClipboardCallsNoSubroutine
        : verdict.Check == PasteCheck::NoInterruptRoutine ? texts::ClipboardAttachesNoInterruptRoutine
                                                          : texts::ClipboardHoldsNoStatement;
    if (verdict.Line.empty())
        return refusal;
    // Tabs are spelled out so the user can see them. For example, a line "LD", tab, "I0.0" is
    // shown as LD<TAB>I0.0.
    refusal += texts::ClipboardLine;
    for (const char c : verdict.Line)
        refusal += c == '\t' ? std::string("<TAB>") : std::string(1, c);
    return refusal;
}

// The I/O exchange text stands on the clipboard while either program exchanges: one line that
// is neither a statement nor a data line, refused by name all the same.
bool IsExchangeText(std::string_view text)
{
    // Only the prefix is compared, so the whole text is refused as soon as it starts with the tag.
    return text.starts_with(exchange::Tag);
}

} // namespace

ViewFileCommands::ViewFileCommands(FileCommandsHost& view, platform::App& app, engine::PlcState& plc,
    state::QuarelState& quarel, platform::Clipboard& clipboard, const QuarelServices& services)
    : view_(view)
    , app_(app)
    , plc_(plc)
    , quarel_(quarel)
    , clipboard_(clipboard)
    , services_(services)
{
}

// Returns the id of the button pressed, which callers compare with IDYES or IDOK.
int ViewFileCommands::Ask(
    std::string_view text, std::string_view caption, MessageButtons buttons, MessageIcon icon)
{
    return app_.MessageBox(text, caption, buttons, icon);
}

// An open dialog (true) with the given filter; Cancel gives nullopt, which the callers take as
// skipping that part.
std::optional<std::string> ViewFileCommands::ChooseFile(const char* filter)
{
    platform::FileDialog dialog(app_, true, {}, {}, FileDialogFlags, filter);
    if (dialog.DoModal() != platform::IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

// Worked example: title "pump", extension ".db1" and folder "work" give work/pump.db1.
std::string ViewFileCommands::CompanionPath(std::string_view extension) const
{
    // Beside the program file; with no program chosen yet, in the current folder.
    const std::string name = quarel_.ProgramTitle + std::string(extension);
    if (quarel_.ProgramFolder.empty())
        return name;
    return (std::filesystem::path(quarel_.ProgramFolder) / name).string();
}

std::string ViewFileCommands::StartupConfigurationPath() const
{
    // With no start folder the bare file name is returned, so it resolves against the current
    // folder.
    if (services_.StartFolder.empty())
        return texts::StartupConfigurationFile;
    return (std::filesystem::path(services_.StartFolder) / texts::StartupConfigurationFile).string();
}

void ViewFileCommands::ReportCutProgram(bool cut)
{
    if (cut)
        Ask(texts::ProgramCut, {}, MessageButtons::Ok, MessageIcon::Exclamation);
}

void ViewFileCommands::TakeDataBlock(std::string_view text, bool fromFile)
{
    // The reader fills both the data block and PLC memory; fromFile tells it whether the text came
    // from a file or from a paste.
    files::Db1Reader::ReadDb1Text(text, fromFile, quarel_.DataBlock, plc_.Memory);
    quarel_.DataLoadedFlag = 1;
    view_.ShowDataListing();
    view_.RefillDataListing();
    // STOP is set directly here; the callers have already asked about it or called GoStop.
    plc_.PlcRunFlag = 0;
    plc_.FullRepaintFlag = 1;
}

// ---- Paste

bool ViewFileCommands::ConfirmPaste(bool loaded, const char* loadAgain, const char* pasteQuestion)
{
    // Worked example: in RUN, Yes to the paste and No to STOP loops back to the paste question,
    // and No there returns false without any change.
    DialogOpenGuard dialogOpen(plc_);
    if (loaded) {
        if (Ask(loadAgain, {}, MessageButtons::YesNo, MessageIcon::Stop) != platform::IDYES) {
            // Declining to load again still forces a full repaint of the view.
            plc_.FullRepaintFlag = 1;
            view_.InvalidateView(false);
            return false;
        }
    }
    for (;;) {
        if (Ask(pasteQuestion, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
            != platform::IDYES)
            return false;
        if (!InRun())
            return true;
        if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
            == platform::IDYES) {
            view_.GoStop();
            return true;
        }
    }
}

void ViewFileCommands::PasteProgram()
{
    // The clipboard first: a text that holds no program is refused before anything is asked.
    const std::string text = PastedText(clipboard_.ReadText());
    // Checked before any question, so a refused text leaves the loaded program and the RUN state
    // untouched.
    const files::PasteVerdict verdict = files::AwlReader::CheckPaste(text);
    if (IsExchangeText(text) || verdict.Check != files::PasteCheck::Program) {
        Ask(IsExchangeText(text) ? std::string(texts::ClipboardHoldsNoProgram) : PasteRefusal(verdict), {},
            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (!ConfirmPaste(plc_.ProgramLoadedFlag == 1, texts::LoadNewProgram, texts::PasteProgramQuestion))
        return;
    // The program is pasted into the PLC's program, and a cut program is reported after the load
    // is marked done.
    const files::AwlLoadResult result = files::AwlReader::PasteAwlText(text, plc_.Program);
    plc_.ProgramLoadedFlag = 1;
    // The panel shows PastedProgramName in place of a file title.
    quarel_.LoadedProgramName = state::QuarelState::PastedProgramName;
    ReportCutProgram(result.Cut);
    view_.ShowProgramListing();
    // The new program from its start, as after a load, or a short one could lie above the view.
    view_.ShowLadderFromTop();
    view_.RefillProgramListing();
    plc_.PlcRunFlag = 0;
    plc_.FullRepaintFlag = 1;
    view_.InvalidateView(false); // the panel names the pasted program
}

void ViewFileCommands::PasteData()
{
    const std::string text = PastedText(clipboard_.ReadText());
    if (IsExchangeText(text) || !files::Db1Reader::PasteHoldsDataLine(text)) {
        Ask(IsExchangeText(text) ? texts::ClipboardHoldsNoData : texts::ClipboardHoldsNoDataLine, {},
            MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (!ConfirmPaste(quarel_.DataLoadedFlag == 1, texts::LoadDataAgain, texts::PasteDataQuestion))
        return;
    TakeDataBlock(text, false);
}

// ---- Delete and load

void ViewFileCommands::DeleteProgram()
{
    // With nothing loaded, no question is asked and nothing is repainted.
    if (plc_.ProgramLoadedFlag == 0 && quarel_.DataLoadedFlag == 0)
        return;
    // What the panel shows of the station: when any of it goes, the old pictures, labels and
    // frames must go with it.
    const auto station
        = [this] { return std::tuple(plc_.CpuType, quarel_.ModuleSlots, quarel_.LoadedProgramName); };
    // The station is captured before erasing, so that afterwards the view is invalidated with true
    // only when CPU type, module slots or program name changed.
    const auto before = station();
    AskAndErase();
    plc_.FullRepaintFlag = 1;
    view_.InvalidateView(station() != before);
}

void ViewFileCommands::AskAndErase()
{
    DialogOpenGuard dialogOpen(plc_);
    if (Ask(texts::DeleteMemory, {}, MessageButtons::YesNo, MessageIcon::Stop) != platform::IDYES)
        return;
    CEraseCpuDlg dialog(app_, services_.MessageBeep);
    if (dialog.DoModal() != platform::IDOK)
        return;
    if (InRun()) {
        if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
            != platform::IDYES)
            return;
        // Unlike GoStop, memory, timers and counters stay.
        plc_.PlcRunFlag = 0;
        // The menu's RUN and STOP checks are switched here to follow the flag.
        view_.CheckCommand(res::ID_PLC_RUN, false);
        view_.CheckCommand(res::ID_PLC_STOP, true);
    }
    const state::PartChoice& parts = dialog.Choice;
    // The program is erased only when one is loaded and All or LogicBlock was chosen;
    // PanelRebuildFlag makes the panel drop its name.
    if (plc_.ProgramLoadedFlag == 1 && (parts.All == 1 || parts.LogicBlock == 1)) {
        view_.EmptyProgramListing();
        plc_.Program.Clear();
        quarel_.ProgramTitle.clear();
        quarel_.LoadedProgramName.clear();
        quarel_.PanelRebuildFlag = 1;
        plc_.ProgramLoadedFlag = 0;
        view_.RedrawLadder(); // or it goes on showing the program until something covers it
    }
    // The data block is likewise erased only when loaded and chosen.
    if (quarel_.DataLoadedFlag == 1 && (parts.All == 1 || parts.DataBlock == 1)) {
        view_.EmptyDataListing();
        quarel_.DataBlock.Clear();
        quarel_.DataLoadedFlag = 0;
    }
    // The configuration is reset even with nothing loaded. The analog controls are destroyed
    // before ResetConfiguration changes what they show.
    if (parts.All == 1 || parts.CpuConfiguration == 1) {
        view_.DestroyAnalogControls();
        state::ResetConfiguration(plc_, quarel_);
        quarel_.PanelRebuildFlag = 1;
    }
}

void ViewFileCommands::LoadProgram()
{
    // The guard starts closed and is opened only around each question and dialog.
    DialogOpenGuard dialogOpen(plc_, false);
    bool loadProgram = false;
    bool loadData = false;
    bool loadConfiguration = false;
    bool all = false;

    bool choose = true;
    if (plc_.ProgramLoadedFlag == 1 || quarel_.DataLoadedFlag == 1) {
        dialogOpen.Open();
        const int answer = Ask(texts::LoadNewProgram, {}, MessageButtons::YesNo, MessageIcon::Stop);
        dialogOpen.Close();
        if (answer != platform::IDYES) {
            plc_.FullRepaintFlag = 1;
            view_.InvalidateView(false);
            // Declining skips the dialog. All part flags then stay false, so LoadParts does
            // nothing, but the view is still invalidated.
            choose = false;
        }
    }
    while (choose) {
        dialogOpen.Open();
        CLoadCpuDlg dialog(app_, quarel_, services_.MessageBeep);
        // Cancel leaves every part flag false.
        if (dialog.DoModal() != platform::IDOK)
            break;
        if (InRun()) {
            if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
                != platform::IDYES)
                continue; // the dialog again, with the choices just made
            view_.GoStop();
        }
        // All implies every part, whatever the single boxes say.
        all = dialog.Choice.All == 1;
        loadProgram = all || dialog.Choice.LogicBlock == 1;
        loadData = all || dialog.Choice.DataBlock == 1;
        loadConfiguration = all || dialog.Choice.CpuConfiguration == 1;
        break;
    }
    // The guard is closed before LoadParts, so the file dialogs it opens run outside it.
    dialogOpen.Close();

    LoadParts(loadProgram, loadData, loadConfiguration, all);
    // Also after a part that could not be read: the parts before it are in the PLC, and the panel
    // names the program that is.
    view_.InvalidateView(true);
}

void ViewFileCommands::LoadParts(bool loadProgram, bool loadData, bool loadConfiguration, bool all)
{
    if (loadProgram) {
        // Cancelling the program's file dialog skips only the program; data and configuration
        // still follow.
        platform::FileDialog dialog(app_, true, {}, {}, FileDialogFlags, texts::ProgramFilter);
        if (dialog.DoModal() == platform::IDOK) {
            quarel_.ProgramTitle = dialog.GetFileTitle();
            // Title and folder are recorded before the read, so a later All load finds its .db1
            // and .cfg beside this file even if the read fails.
            quarel_.ProgramFolder = std::filesystem::path(dialog.GetPathName()).parent_path().string();
            using files::ProgramFile;
            using files::ProgramFileOutcome;
            const files::ProgramFileRead read
                = ProgramFile::Load(dialog.GetPathName(), quarel_.MicroWinFormatFlag == 0, plc_.Program);
            // A file that cannot be opened ends the whole command, so data and configuration
            // chosen with it are not loaded.
            if (read.Outcome == ProgramFileOutcome::CannotOpen) {
                Ask(ProgramFile::RefusalText(read.Outcome), ProgramFile::RefusalCaption(read.Outcome),
                    MessageButtons::Ok, MessageIcon::None);
                return;
            }
            // A program that fails its end check leaves an empty one, which the listing shows.
            const bool loaded = read.Outcome == ProgramFileOutcome::Loaded;
            plc_.ProgramLoadedFlag = loaded ? 1 : 0;
            quarel_.LoadedProgramName = loaded ? quarel_.ProgramTitle : std::string();
            if (!loaded) {
                view_.EmptyProgramListing();
                Ask(ProgramFile::RefusalText(read.Outcome), ProgramFile::RefusalCaption(read.Outcome),
                    MessageButtons::Ok, MessageIcon::Exclamation);
            }
            ReportCutProgram(read.Cut);

            view_.ShowProgramListing();
            // Once this branch has run, KopRecreateFlag is 1, so every later program load replaces
            // the ladder before showing it.
            if (quarel_.KopRecreateFlag == 1)
                view_.ReplaceLadder();
            view_.ShowLadder();
            quarel_.KopRecreateFlag = 1;
            // Only a loaded program is refilled; a failed one was emptied above.
            if (plc_.ProgramLoadedFlag == 1)
                view_.RefillProgramListing();
            plc_.PlcRunFlag = 0;
            plc_.FullRepaintFlag = 1;
        }
    }

    if (loadData) {
        // With All, the data file is the companion <title>.db1 and no dialog is shown; otherwise
        // the user picks one, and Cancel skips the data.
        std::optional<std::string> path
            = all ? std::optional<std::string>(CompanionPath(".db1")) : ChooseFile(texts::DataFilter);
        if (path) {
            const std::optional<std::string> text = files::ProgramFile::ReadText(*path);
            if (!text) {
                // The command ends here: a configuration chosen with the data is not read either.
                Ask(loadConfiguration ? texts::CannotOpenDataNorConfiguration : texts::CannotOpenData, {},
                    MessageButtons::Ok, MessageIcon::None);
                return;
            }
            // true marks the text as read from a file.
            TakeDataBlock(*text, true);
        }
    }

    if (loadConfiguration) {
        std::optional<std::string> path = all ? std::optional<std::string>(CompanionPath(".cfg"))
                                              : ChooseFile(texts::LoadConfigurationFilter);
        // No path can only come from a cancelled chooser; the panel is still rebuilt.
        if (!path) {
            quarel_.PanelRebuildFlag = 1;
        } else {
            // Another program's line (Morvane keeps a config.cfg too) is refused like a missing file.
            if (!files::ConfigurationFile::Read(*path, 151, quarel_.ConfigurationText)
                || !files::ConfigurationLine::HasHeader(quarel_.ConfigurationText)) {
                Ask(texts::CannotOpenConfiguration, {}, MessageButtons::Ok, MessageIcon::None);
                return;
            }
            // The analog controls are destroyed before ApplyConfiguration changes the CPU type and
            // modules, and the rebuild flag then makes the panel build them again.
            view_.DestroyAnalogControls();
            state::ApplyConfiguration(
                files::ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
            quarel_.PanelRebuildFlag = 1;
        }
    }
}

// ---- Configuration files

void ViewFileCommands::ReadStartupConfiguration()
{
    // An unreadable or missing startup file keeps the current values without a message.
    if (!files::ConfigurationFile::Read(StartupConfigurationPath(), 151, quarel_.ConfigurationText))
        return;
    // Another program's config.cfg in the same folder keeps the values as they are.
    if (files::ConfigurationLine::HasHeader(quarel_.ConfigurationText))
        state::ApplyConfiguration(files::ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
}

void ViewFileCommands::LoadConfiguration()
{
    DialogOpenGuard dialogOpen(plc_);
    if (const std::optional<std::string> path = ChooseFile(texts::ConfigurationFileFilter)) {
        if (!files::ConfigurationFile::Read(*path, 150, quarel_.ConfigurationText)
            || !files::ConfigurationLine::HasHeader(quarel_.ConfigurationText)) {
            Ask(texts::CannotOpenConfiguration, {}, MessageButtons::Ok, MessageIcon::None);
            return;
        }
        // The old CPU type is kept before the new configuration replaces it.
        quarel_.PreviousCpuType = plc_.CpuType;
        view_.DestroyAnalogControls();
        state::ApplyConfiguration(files::ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
    }
    // Repaint and rebuild are requested even after a cancelled chooser.
    plc_.FullRepaintFlag = 1;
    quarel_.PanelRebuildFlag = 1;
    // The guard is closed before the view is invalidated.
    dialogOpen.Close();
    view_.InvalidateView(true);
}

void ViewFileCommands::SaveConfiguration()
{
    DialogOpenGuard dialogOpen(plc_);
    // false makes it a save dialog; OFN_OVERWRITEPROMPT asks before replacing a file.
    platform::FileDialog dialog(app_, false, {}, {}, FileDialogFlags, texts::ConfigurationFileFilter);
    if (dialog.DoModal() != platform::IDOK)
        return;
    // The current PLC and Quarel state are formatted into one line and written; a failure only
    // shows a message.
    if (!files::ConfigurationFile::Write(dialog.GetPathName(),
            files::ConfigurationLine::Format(state::CurrentConfiguration(plc_, quarel_))))
        Ask(texts::CannotWriteConfiguration, {}, MessageButtons::Ok, MessageIcon::None);
}

void ViewFileCommands::AppExit()
{
    // The guard opens only when there is something to warn about. A No keeps the application
    // running, and config.cfg is not written.
    DialogOpenGuard dialogOpen(plc_, false);
    if (plc_.ProgramLoadedFlag == 1 || quarel_.DataLoadedFlag == 1) {
        dialogOpen.Open();
        if (Ask(texts::StillInMemory, {}, MessageButtons::YesNo, MessageIcon::Stop) != platform::IDYES)
            return;
    }
    // A config.cfg that cannot be written is passed over in silence.
    files::ConfigurationFile::Write(StartupConfigurationPath(),
        files::ConfigurationLine::Format(state::CurrentConfiguration(plc_, quarel_)));
    view_.CloseMainWindow();
}

} // namespace quarel::window
