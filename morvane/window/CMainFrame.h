#pragma once
// Morvane's main frame: menu 128, accelerators, the five toolbars (main, I/O elements, complex
// objects at the top, drawing tools on the left, colours on the right), a status bar with three
// panes (messages, the mode, Run/Stop), and the question before the program closes. The bar
// layout is kept in the settings under "AjustesDeBarrasDeHerrmientas".

#include "morvane/scene/MorvaneState.h"
#include "platform/windows/Frame.h"

#include <array>
#include <functional>

namespace platform {
class BarStateStore;
class PictureRegistry;
} // namespace platform

namespace morvane::window {

class CMainFrame : public platform::Frame {
public:
    static constexpr std::string_view BarLayoutSection = "AjustesDeBarrasDeHerrmientas";
    static constexpr std::string_view ExitQuestion = "Biztos kiakar lépni a programból mentés nélkül?       ";

    // Makes the bars and panes and restores the bar layout (OnCreate's work).
    CMainFrame(platform::App& app, platform::PictureRegistry& pictures, platform::BarStateStore& layout,
        scene::MorvaneState& state);
    ~CMainFrame() override;

    // The close box and Exit: asks first; the plant pauses while the question is up.
    void OnClose() override;
    // Saves the bar layout; the frame then closes.
    void OnDestroy();

    // Commands 32827, 32828, 32869, 32868: show or hide toolbar 538, 540, 604, 606.
    void OnToggleToolbar(int command);
    // The shown flags of toolbars 538, 540, 604 and 606; each starts as shown, whatever the
    // restored layout shows.
    std::array<int, 4> ToolbarShownFlags { 1, 1, 1, 1 };

    // What command 57664 runs (the application's about box).
    void SetAboutHandler(std::function<void()> handler) { about_ = std::move(handler); }

private:
    platform::BarStateStore& layout_;
    scene::MorvaneState& state_;
    std::function<void()> about_;
    bool layoutSaved_ = false;
};

} // namespace morvane::window
