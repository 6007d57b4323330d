#pragma once
// The tool windows of the ladder, the status table and the TD 200 display, made by the view at
// its initial update (and the ladder again by program loads). Each factory makes the window
// hidden; the view shows it with its View command, and it opens where a user can read it
// (platform/dialogs/ToolWindowPlace.h). Closing a window hides it; the view's View items are ticked
// while their windows are shown.

#include "platform/drawing/Geometry.h"
#include "platform/windows/App.h"
#include "platform/windows/Window.h"
#include "quarel/engine/PlcState.h"
#include "quarel/ladder/window/CKopDlg.h"
#include "quarel/state/QuarelState.h"

#include <functional>
#include <memory>
#include <optional>

namespace quarel::window {

struct ToolWindowContext {
    platform::App& App;
    engine::PlcState& Plc;
    state::QuarelState& Quarel;
};

// The least sizes the program and data listings and the ladder open at: as made they show a
// few short lines.
inline constexpr platform::Size ListingReadableSize { 360, 480 };
inline constexpr platform::Size LadderReadableSize { 640, 480 };

// "KOP" (template 241): draws ProgramText as a ladder; reads ProgramStatusFlag. Made in place of
// another, it opens at `place`, that window's ToolWindowPlace.
std::unique_ptr<ladder::CKopDlg> CreateLadderWindow(
    const ToolWindowContext& context, std::optional<platform::Rect> place = std::nullopt);
// "State Table" (template 250): consumes the status command requests.
std::unique_ptr<platform::Window> CreateStatusTableWindow(const ToolWindowContext& context);
// "TD200" (template 203).
std::unique_ptr<platform::Window> CreateTd200Window(const ToolWindowContext& context);

} // namespace quarel::window
