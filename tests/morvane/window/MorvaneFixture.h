#pragma once
// Morvane started as the program starts it, on a manual clock, in scratch folders, with every
// box, dialog and file dialog answered by script.

#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneConfig.h"
#include "morvane/window/CMainFrame.h"
#include "morvane/window/CMorvaneApp.h"
#include "morvane/window/CMorvaneView.h"
#include "platform/services/Settings.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/ManualClock.h"
#include "platform/testing/ScriptedCommonDialogs.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/ScriptedMessageBoxes.h"
#include "platform/windows/App.h"
#include "platform/windows/InputCodes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace morvanetest {

// Answers property dialogs from a script: each entry may change the buffer and gives the answer.
struct ScriptedPropertyDialogs : morvane::window::PropertyDialogRunner {
    using Script = std::function<int(morvane::scene::MorvaneState&)>;
    std::deque<Script> script;
    std::vector<morvane::scene::PropertyDialog> shown;

    void Push(Script s) { script.push_back(std::move(s)); }
    void PushOk()
    {
        Push([](morvane::scene::MorvaneState&) { return platform::IDOK; });
    }
    void PushCancel()
    {
        Push([](morvane::scene::MorvaneState&) { return platform::IDCANCEL; });
    }

    int Run(morvane::scene::PropertyDialog dialog, morvane::scene::MorvaneState& state) override
    {
        shown.push_back(dialog);
        state.IsEditingExisting = 0;
        if (script.empty())
            return platform::IDCANCEL;
        Script next = std::move(script.front());
        script.pop_front();
        return next(state);
    }
};

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A 24-bit .bmp of one colour, bottom-up, rows padded to four bytes.
inline std::string SmallBmp(int width, int height, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    std::string b(54 + stride * static_cast<std::size_t>(height), '\0');
    const auto put32 = [&b](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at
                = 54 + stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(x) * 3;
            b[at] = static_cast<char>(blue);
            b[at + 1] = static_cast<char>(green);
            b[at + 2] = static_cast<char>(red);
        }
    return b;
}

class MorvaneFixture : public ::testing::Test {
protected:
    // The folder the test started in: a file dialog or Open may make the scratch folder
    // current, and the next test must not start in a folder that was removed.
    std::filesystem::path startFolder = std::filesystem::current_path();
    // A scratch folder of the test's own, removed afterwards.
    std::filesystem::path folder = MakeScratchFolder();
    platform::testing::ManualClock clock;
    platform::App app { "Morvane", clock };
    platform::testing::ScriptedMessageBoxes boxes;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::ScriptedCommonDialogs files;
    ScriptedPropertyDialogs properties;
    std::unique_ptr<morvane::window::CMorvaneApp> morvane;

    MorvaneFixture()
    {
        app.SetMessageBoxHandler(&boxes);
        app.SetDialogHandler(&dialogs);
        app.SetCommonDialogHandler(&files);
        // No test opens the machine's own serial ports: COM1 to COM4 name devices that do not
        // exist until a test names its own.
        for (int port = 1; port <= 4; ++port)
            SetLinkEntry("COM" + std::to_string(port), Path("no-such-tty-" + std::to_string(port)));
    }
    ~MorvaneFixture() override
    {
        morvane.reset();
        std::error_code ignored;
        std::filesystem::current_path(startFolder, ignored);
        std::filesystem::remove_all(folder, ignored);
        app.SetMessageBoxHandler(nullptr);
        app.SetDialogHandler(nullptr);
        app.SetCommonDialogHandler(nullptr);
    }

    static std::filesystem::path MakeScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "morvane-test-XXXXXX").string();
        return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
    }
    std::string Folder() const { return folder.string(); }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    std::string SettingsFolder() const { return Path("settings"); }
    // A copy of one of the examples in the scratch folder: a save must never reach the tracked
    // file.
    std::string Example(const std::string& name) const
    {
        const std::filesystem::path copy = folder / "examples" / name;
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(std::filesystem::path(WB_EXAMPLES) / name, copy,
            std::filesystem::copy_options::overwrite_existing);
        return copy.string();
    }

    // An entry of the links' section of the settings store ("COM1", "TcpPort"), read at start.
    void SetLinkEntry(const std::string& key, const std::string& value)
    {
        platform::Settings(app.Title(), SettingsFolder()).WriteText("Links", key, value);
    }

    void WriteConfig(const morvane::scene::SettingsGlobals& settings = {})
    {
        WriteFile(Path("config.cfg"), morvane::scene::MorvaneConfig::Write(settings));
    }

    // Starts the program and lets its first paint (and its splash) run.
    void Start(std::string_view commandLine = {})
    {
        morvane = std::make_unique<morvane::window::CMorvaneApp>(
            app, morvane::window::MorvaneOptions { Folder(), SettingsFolder() });
        ASSERT_TRUE(morvane->InitInstance(commandLine));
        View().SetPropertyDialogs(&properties);
        app.ProcessEvents();
    }
    // Starts with a valid config.cfg and the splash passed by.
    void StartQuietly()
    {
        WriteConfig();
        Start();
    }

    // A normally-open push button on I0.0 in the next free slot, over scene 40,40 to 80,80.
    void AddPushButton()
    {
        morvane::scene::ElementTable& table = State().Elements;
        const int slot = table.ElementCount;
        table.Id.Set(slot, slot);
        table.Type.Set(slot, morvane::scene::ElementType::PushButton);
        table.X1.Set(slot, 40);
        table.Y1.Set(slot, 40);
        table.X2.Set(slot, 80);
        table.Y2.Set(slot, 80);
        table.AdvanceCount();
    }
    // A click on it through the view's handlers, as short as a click can be.
    void ClickPushButton()
    {
        View().OnLButtonDown(0, { 60, 60 });
        View().OnLButtonUp(0, { 60, 60 });
    }

    morvane::window::CMainFrame& Frame() { return *morvane->Frame(); }
    morvane::window::CMorvaneView& View() { return *morvane->View(); }
    morvane::scene::MorvaneState& State() { return morvane->State(); }
};

// Morvane started quietly with the grid off, for tests that drive the view with the mouse.
class MouseFixture : public MorvaneFixture {
protected:
    platform::testing::InputInjector input;

    void SetUp() override
    {
        StartQuietly();
        State().Edit.GridSnapOff = 1;
    }
    morvane::scene::ElementTable& T() { return State().Elements; }
    // Press, one move with the button held, release.
    void Drag(platform::Point from, platform::Point to, unsigned modifiers = 0)
    {
        using platform::testing::MouseButton;
        input.MouseDown(View(), MouseButton::Left, from, modifiers);
        input.MouseMove(View(), to, platform::MK_LBUTTON | modifiers);
        input.MouseUp(View(), MouseButton::Left, to, modifiers);
    }
};

} // namespace morvanetest
