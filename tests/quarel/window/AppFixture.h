#pragma once
// A Quarel application on a test clock, with message boxes, dialogs and file dialogs answered
// by script, its own folders, and stand-ins for the beeps and the PC's clock.

#include "platform/dialogs/Dialog.h"
#include "platform/testing/DialogDriver.h"
#include "platform/testing/FrameProbe.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedCommonDialogs.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/windows/App.h"
#include "platform/windows/InputCodes.h"
#include "platform/windows/MessageBox.h"
#include "quarel/res/QuarelDialogTemplates.h"
#include "quarel/res/QuarelIds.h"
#include "quarel/window/CQuarelApp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace quareltest {

using namespace quarel::res;
using namespace platform::testing;
using platform::IDCANCEL;
using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using quarel::window::CQuarelApp;

// A program that lights Q0.0 on every scan.
inline constexpr const char* AlwaysOn = "NETWORK 1\r\nLD     SM0.0\r\n=      Q0.0\r\nMEND\r\n";

class QuarelFixture : public ::testing::Test {
public:
    ManualClock clock;
    platform::App app { "Quarel", clock };
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    ScriptedCommonDialogs files;
    std::filesystem::path folder;
    std::filesystem::path startedIn = std::filesystem::current_path();
    int beeps = 0;
    quarel::engine::LocalTime pcNow { 2026, 3, 15, 10, 0, 0, 0 };
    // The clipboard Quarel is given; empty for the offscreen platform's.
    std::function<std::unique_ptr<platform::Clipboard>()> makeClipboard;
    std::unique_ptr<CQuarelApp> quarel;

    QuarelFixture()
    {
        static int serial = 0;
        folder = std::filesystem::temp_directory_path()
            / ("quarel-window-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(folder / "settings");
        app.SetMessageBoxHandler(&boxes);
        app.SetDialogHandler(&dialogs);
        app.SetCommonDialogHandler(&files);
    }

    ~QuarelFixture() override
    {
        quarel.reset();
        app.ProcessEvents();
        // A confirmed file dialog moves the current folder, as the original's did.
        std::filesystem::current_path(startedIn);
        std::filesystem::remove_all(folder);
    }

    quarel::window::QuarelServices Services()
    {
        quarel::window::QuarelServices services;
        services.LocalNow = [this] { return pcNow; };
        services.MessageBeep = [this](std::uint32_t) { ++beeps; };
        services.StartFolder = folder.string();
        services.SettingsFolder = (folder / "settings").string();
        services.MakeClipboard = makeClipboard;
        return services;
    }

    // Builds and shows Quarel; its first paint shows the splash, which a click closes.
    void Start()
    {
        dialogs.Push([](DialogDriver& user) {
            InputInjector().Click(user.Target(), MouseButton::Left, { 30, 30 });
        });
        StartWithSplash();
    }

    // The same, with the test's own script for the splash already pushed.
    void StartWithSplash()
    {
        quarel = std::make_unique<CQuarelApp>(app, Services());
        ASSERT_TRUE(quarel->InitInstance());
        for (int k = 0; k < 50 && Quarel().FirstPaintFlag == 0; ++k)
            app.ProcessEvents();
        ASSERT_EQ(Quarel().FirstPaintFlag, 1);
    }

    quarel::engine::PlcState& Plc() { return quarel->Plc(); }
    quarel::state::QuarelState& Quarel() { return quarel->Quarel(); }
    quarel::window::CQuarelView& View() { return quarel->View(); }
    quarel::window::CMainFrame& Frame() { return quarel->MainFrame(); }

    // Lets the PLC's timer tick.
    void Ticks(int n) { app.Modal().RunForTicks(n); }

    bool Choose(int id) { return ChooseMenuItem(Frame(), id); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    void WriteFile(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = folder / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    std::string ReadFile(const std::string& name) const
    {
        std::ifstream in(folder / name, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    // Pastes a program from the clipboard, answering the paste's questions.
    void PasteProgram(const std::string& text)
    {
        quarel->Clipboard().WriteText(text);
        if (Plc().ProgramLoadedFlag == 1)
            boxes.Push(IDYES);
        boxes.Push(IDYES);
        if (Plc().PlcRunFlag == 1)
            boxes.Push(IDYES);
        View().OnPasteProgram();
    }

    void PasteData(const std::string& text)
    {
        quarel->Clipboard().WriteText(text);
        if (Quarel().DataLoadedFlag == 1)
            boxes.Push(IDYES);
        boxes.Push(IDYES);
        if (Plc().PlcRunFlag == 1)
            boxes.Push(IDYES);
        View().OnPasteData();
    }

    void Run()
    {
        boxes.Push(IDYES);
        View().OnPlcRun();
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }

    static platform::Dialog& DialogOf(DialogDriver& user)
    {
        return static_cast<platform::Dialog&>(user.Target());
    }
};

} // namespace quareltest
