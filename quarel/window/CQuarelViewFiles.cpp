// CQuarelView: the commands that put a program, a data block or a configuration into the PLC or
// take them out, and the configuration files.
#include "quarel/window/CQuarelView.h"

#include "platform/CodePage.h"
#include "platform/FileDialog.h"
#include "platform/ToolWindowPlace.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/CEraseCpuDlg.h"
#include "quarel/window/CLoadCpuDlg.h"
#include "quarel/window/QuarelTexts.h"
#include "quarel/window/core/AwlReader.h"
#include "quarel/window/core/ConfigurationFile.h"
#include "quarel/window/core/Db1Reader.h"
#include "quarel/window/core/TextFile.h"

#include <filesystem>
#include <tuple>

namespace quarel::window {

using namespace res;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

constexpr unsigned FileDialogFlags = platform::OFN_HIDEREADONLY | platform::OFN_OVERWRITEPROMPT;

// Files from outside that are not UTF-8 are in the program's Windows code page.
std::optional<std::string> ReadTextFile(const std::string& path)
{
    std::optional<std::string> bytes = TextFile::ReadWhole(path);
    if (!bytes)
        return std::nullopt;
    return platform::TextFromOutside(*bytes, platform::CodePage::Windows1252);
}

// The clipboard's text, or nothing to read.
std::string PastedText(std::optional<std::string> text)
{
    return text ? std::move(*text) : std::string();
}

} // namespace

std::optional<std::string> CQuarelView::ChooseFile(const char* filter)
{
    platform::FileDialog dialog(app_, true, {}, {}, FileDialogFlags, filter);
    if (dialog.DoModal() != platform::IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

std::string CQuarelView::CompanionPath(std::string_view extension) const
{
    // Beside the program file; with no program chosen yet, in the current folder.
    const std::string name = quarel_.ProgramTitle + std::string(extension);
    if (quarel_.ProgramFolder.empty())
        return name;
    return (std::filesystem::path(quarel_.ProgramFolder) / name).string();
}

std::string CQuarelView::StartupConfigurationPath() const
{
    if (services_.StartFolder.empty())
        return texts::StartupConfigurationFile;
    return (std::filesystem::path(services_.StartFolder) / texts::StartupConfigurationFile).string();
}

void CQuarelView::ReportCutProgram(bool cut)
{
    if (cut)
        Ask(texts::ProgramCut, {}, MessageButtons::Ok, MessageIcon::Exclamation);
}

void CQuarelView::ShowProgramWindows()
{
    if (programList_)
        programList_->ShowWindow(true);
    if (ladder_) {
        ladder_->ShowWindow(true);
        ladder_->Invalidate(true);
    }
}

void CQuarelView::TakeDataBlock(std::string_view text, bool fromFile)
{
    Db1Reader::ReadDb1Text(text, fromFile, quarel_.DataBlock, plc_.Memory);
    quarel_.DataLoadedFlag = 1;
    if (dataList_)
        dataList_->ShowWindow(true);
    CheckCommand(ID_VIEW_DATA, true);
    RefillDataListing();
    plc_.PlcRunFlag = 0;
    plc_.FullRepaintFlag = 1;
}

// ---- Paste

void CQuarelView::OnPasteProgram()
{
    if (plc_.ProgramLoadedFlag == 1) {
        plc_.DialogOpenFlag = 1;
        if (Ask(texts::LoadNewProgram, {}, MessageButtons::YesNo, MessageIcon::Stop) != platform::IDYES) {
            plc_.FullRepaintFlag = 1;
            Invalidate(false);
            plc_.DialogOpenFlag = 0;
            return;
        }
        plc_.DialogOpenFlag = 0;
    }
    for (;;) {
        plc_.DialogOpenFlag = 1;
        if (Ask(texts::PasteProgramQuestion, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
            != platform::IDYES) {
            plc_.DialogOpenFlag = 0;
            return;
        }
        if (InRun()) {
            if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
                != platform::IDYES)
                continue;
            engine_.Run.GoStop();
        }
        break;
    }
    plc_.DialogOpenFlag = 0;

    const std::string text = PastedText(clipboard_.ReadText());
    const AwlLoadResult result = AwlReader::PasteAwlText(text, plc_.Program);
    plc_.ProgramLoadedFlag = 1;
    ReportCutProgram(result.Cut);
    ShowProgramWindows();
    CheckCommand(ID_VIEW_PROGRAM_KOP, true);
    CheckCommand(ID_VIEW_PROGRAM_AWL, true);
    RefillProgramListing();
    plc_.PlcRunFlag = 0;
    plc_.FullRepaintFlag = 1;
}

void CQuarelView::OnPasteData()
{
    if (quarel_.DataLoadedFlag == 1) {
        plc_.DialogOpenFlag = 1;
        if (Ask(texts::LoadDataAgain, {}, MessageButtons::YesNo, MessageIcon::Stop) != platform::IDYES) {
            plc_.FullRepaintFlag = 1;
            Invalidate(false);
            plc_.DialogOpenFlag = 0;
            return;
        }
        plc_.DialogOpenFlag = 0;
    }
    for (;;) {
        plc_.DialogOpenFlag = 1;
        if (Ask(texts::PasteDataQuestion, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
            != platform::IDYES) {
            plc_.DialogOpenFlag = 0;
            return;
        }
        if (InRun()) {
            if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
                != platform::IDYES)
                continue;
            engine_.Run.GoStop();
        }
        break;
    }
    plc_.DialogOpenFlag = 0;
    TakeDataBlock(PastedText(clipboard_.ReadText()), false);
}

// ---- Delete and load

void CQuarelView::OnDeleteProgram()
{
    if (plc_.ProgramLoadedFlag == 0 && quarel_.DataLoadedFlag == 0)
        return;
    // What the panel shows of the station: when any of it goes, the old pictures, labels and
    // frames must go with it.
    const auto station
        = [this] { return std::tuple(plc_.CpuType, quarel_.ModuleSlots, quarel_.ProgramTitle); };
    const auto before = station();
    plc_.DialogOpenFlag = 1;
    if (Ask(texts::DeleteMemory, {}, MessageButtons::YesNo, MessageIcon::Stop) == platform::IDYES) {
        CEraseCpuDlg dialog(app_, services_.MessageBeep);
        if (dialog.DoModal() == platform::IDOK) {
            bool erase = true;
            if (InRun()) {
                erase = Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo,
                            MessageIcon::Question)
                    == platform::IDYES;
                if (erase) {
                    // Unlike GoStop, memory, timers and counters stay.
                    plc_.PlcRunFlag = 0;
                    CheckCommand(ID_PLC_RUN, false);
                    CheckCommand(ID_PLC_STOP, true);
                }
            }
            const PartChoice& parts = dialog.Choice;
            if (erase && plc_.ProgramLoadedFlag == 1 && (parts.All == 1 || parts.LogicBlock == 1)) {
                if (programList_)
                    programList_->Empty();
                plc_.Program.Clear();
                quarel_.ProgramTitle.clear();
                quarel_.PanelRebuildFlag = 1;
                plc_.ProgramLoadedFlag = 0;
            }
            if (erase && quarel_.DataLoadedFlag == 1 && (parts.All == 1 || parts.DataBlock == 1)) {
                if (dataList_)
                    dataList_->Empty();
                quarel_.DataBlock.Clear();
                quarel_.DataLoadedFlag = 0;
            }
            if (erase && (parts.All == 1 || parts.CpuConfiguration == 1)) {
                DestroyAnalogControls();
                ResetConfiguration(plc_, quarel_);
                quarel_.PanelRebuildFlag = 1;
            }
        }
    }
    plc_.DialogOpenFlag = 0;
    plc_.FullRepaintFlag = 1;
    Invalidate(station() != before);
}

void CQuarelView::OnLoadProgram()
{
    bool loadProgram = false;
    bool loadData = false;
    bool loadConfiguration = false;
    bool all = false;

    bool choose = true;
    if (plc_.ProgramLoadedFlag == 1 || quarel_.DataLoadedFlag == 1) {
        plc_.DialogOpenFlag = 1;
        const int answer = Ask(texts::LoadNewProgram, {}, MessageButtons::YesNo, MessageIcon::Stop);
        plc_.DialogOpenFlag = 0;
        if (answer != platform::IDYES) {
            plc_.FullRepaintFlag = 1;
            Invalidate(false);
            choose = false;
        }
    }
    while (choose) {
        plc_.DialogOpenFlag = 1;
        CLoadCpuDlg dialog(app_, quarel_, services_.MessageBeep);
        if (dialog.DoModal() != platform::IDOK)
            break;
        if (InRun()) {
            if (Ask(texts::PlaceInStop, texts::StopCaption, MessageButtons::YesNo, MessageIcon::Question)
                != platform::IDYES)
                continue; // the dialog again, with the choices just made
            engine_.Run.GoStop();
        }
        all = dialog.Choice.All == 1;
        loadProgram = all || dialog.Choice.LogicBlock == 1;
        loadData = all || dialog.Choice.DataBlock == 1;
        loadConfiguration = all || dialog.Choice.CpuConfiguration == 1;
        break;
    }
    plc_.DialogOpenFlag = 0;

    if (loadProgram) {
        platform::FileDialog dialog(app_, true, {}, {}, FileDialogFlags, texts::ProgramFilter);
        if (dialog.DoModal() == platform::IDOK) {
            quarel_.ProgramTitle = dialog.GetFileTitle();
            quarel_.ProgramFolder = std::filesystem::path(dialog.GetPathName()).parent_path().string();
            const std::optional<std::string> text = ReadTextFile(dialog.GetPathName());
            if (!text) {
                Ask(texts::CannotOpenProgram, {}, MessageButtons::Ok, MessageIcon::None);
                return;
            }
            const AwlLoadResult result
                = AwlReader::ReadAwlText(*text, quarel_.MicroWinFormatFlag == 0, plc_.Program);
            // A program that fails its end check leaves an empty one, which the listing shows.
            plc_.ProgramLoadedFlag = result.Loaded ? 1 : 0;
            if (!result.Loaded) {
                if (programList_)
                    programList_->Empty();
                Ask(texts::NotAnAwlProgram, texts::ErrorLoadingProgram, MessageButtons::Ok,
                    MessageIcon::Exclamation);
            }
            ReportCutProgram(result.Cut);

            if (programList_)
                programList_->ShowWindow(true);
            if (quarel_.KopRecreateFlag == 1) {
                // The new window opens where the user put the old one.
                const std::optional<platform::Rect> place
                    = ladder_ ? platform::ToolWindowPlace(*ladder_) : std::nullopt;
                ladder_.reset();
                ladder_ = CreateLadderWindow(ToolContext(), place);
            }
            if (ladder_) {
                ladder_->ShowWindow(true);
                ladder_->Invalidate(true);
            }
            quarel_.KopRecreateFlag = 1;
            CheckCommand(ID_VIEW_PROGRAM_AWL, true);
            if (plc_.ProgramLoadedFlag == 1)
                RefillProgramListing();
            plc_.PlcRunFlag = 0;
            plc_.FullRepaintFlag = 1;
        }
    }

    if (loadData) {
        std::optional<std::string> path
            = all ? std::optional<std::string>(CompanionPath(".db1")) : ChooseFile(texts::DataFilter);
        if (path) {
            const std::optional<std::string> text = ReadTextFile(*path);
            if (!text) {
                Ask(texts::CannotOpenData, {}, MessageButtons::Ok, MessageIcon::None);
                return;
            }
            TakeDataBlock(*text, true);
        }
    }

    if (loadConfiguration) {
        std::optional<std::string> path = all ? std::optional<std::string>(CompanionPath(".cfg"))
                                              : ChooseFile(texts::LoadConfigurationFilter);
        if (!path) {
            quarel_.PanelRebuildFlag = 1;
        } else {
            // Another program's line (Morvane keeps a config.cfg too) is refused like a missing file.
            if (!ConfigurationFile::Read(*path, 151, quarel_.ConfigurationText)
                || !ConfigurationLine::HasHeader(quarel_.ConfigurationText)) {
                Ask(texts::CannotOpenConfiguration, {}, MessageButtons::Ok, MessageIcon::None);
                return;
            }
            DestroyAnalogControls();
            ApplyConfiguration(ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
            quarel_.PanelRebuildFlag = 1;
        }
    }
    Invalidate(true);
}

// ---- Configuration files

void CQuarelView::ReadStartupConfiguration()
{
    if (!ConfigurationFile::Read(StartupConfigurationPath(), 151, quarel_.ConfigurationText))
        return;
    // Another program's config.cfg in the same folder keeps the values as they are.
    if (ConfigurationLine::HasHeader(quarel_.ConfigurationText))
        ApplyConfiguration(ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
}

void CQuarelView::OnLoadConfiguration()
{
    plc_.DialogOpenFlag = 1;
    if (const std::optional<std::string> path = ChooseFile(texts::ConfigurationFileFilter)) {
        if (!ConfigurationFile::Read(*path, 150, quarel_.ConfigurationText)
            || !ConfigurationLine::HasHeader(quarel_.ConfigurationText)) {
            Ask(texts::CannotOpenConfiguration, {}, MessageButtons::Ok, MessageIcon::None);
            plc_.DialogOpenFlag = 0;
            return;
        }
        quarel_.PreviousCpuType = plc_.CpuType;
        DestroyAnalogControls();
        ApplyConfiguration(ConfigurationLine::Parse(quarel_.ConfigurationText), plc_, quarel_);
    }
    plc_.FullRepaintFlag = 1;
    quarel_.PanelRebuildFlag = 1;
    plc_.DialogOpenFlag = 0;
    Invalidate(true);
}

void CQuarelView::OnSaveConfiguration()
{
    plc_.DialogOpenFlag = 1;
    platform::FileDialog dialog(app_, false, {}, {}, FileDialogFlags, texts::ConfigurationFileFilter);
    if (dialog.DoModal() != platform::IDOK) {
        plc_.DialogOpenFlag = 0;
        return;
    }
    if (!ConfigurationFile::Write(
            dialog.GetPathName(), ConfigurationLine::Format(CurrentConfiguration(plc_, quarel_))))
        Ask(texts::CannotWriteConfiguration, {}, MessageButtons::Ok, MessageIcon::None);
    plc_.DialogOpenFlag = 0;
}

void CQuarelView::OnAppExit()
{
    if (plc_.ProgramLoadedFlag == 1 || quarel_.DataLoadedFlag == 1) {
        plc_.DialogOpenFlag = 1;
        if (Ask(texts::StillInMemory, {}, MessageButtons::YesNo, MessageIcon::Stop) != platform::IDYES) {
            plc_.DialogOpenFlag = 0;
            return;
        }
    }
    // A config.cfg that cannot be written is passed over in silence.
    ConfigurationFile::Write(
        StartupConfigurationPath(), ConfigurationLine::Format(CurrentConfiguration(plc_, quarel_)));
    if (platform::Frame* frame = Frame())
        frame->DestroyWindow();
    plc_.DialogOpenFlag = 0;
}

} // namespace quarel::window
