#pragma once
// Every program-wide value of Morvane and the values its view owns, in one object that the
// application owns and passes by reference; tests build their own. Grouped as the program's
// parts use them:
//
//   Elements      ElementTable: the 100 slots, ElementCount, CurrentSlot, per-slot latches
//   Workpieces    WorkpieceTable: the moving workpieces, NextFeederSlot, the workpiece flags
//   Io            the PLC images InputBitImage, OutputBitImage, InputByteImage,
//                 OutputByteImage, AnalogInputWords, AnalogOutputWords (checked accessors)
//   Modes         EditModeFlag, SimulationModeFlag, ConnectionModeFlag, RunFlag, ModifiedFlag
//   Links         LinkKind (LinkPpi, LinkLogo, LinkS71200, LinkS71500), the S5 and PPI flags
//   Settings      SettingsGlobals: BackgroundColour, SceneSpeed, serial and Ethernet settings
//   Edit          SelectionState, grid, placement drag, drawing tool and colour, keyboard
//   Pictures      PictureStore and PictureCounter (the document's user pictures)
//
// The view's paint reads BackgroundRepaintFlag (set by everything that changes the picture as a
// whole, cleared by the scene painter) and SplashDoneFlag (the first paint's splash was shown).

#include "morvane/scene/EditState.h"
#include "morvane/scene/ElementClipboard.h"
#include "morvane/scene/ElementEditBuffer.h"
#include "morvane/scene/ElementTable.h"
#include "morvane/scene/LinkState.h"
#include "morvane/scene/ModeFlags.h"
#include "morvane/scene/PictureStore.h"
#include "morvane/scene/PlantIo.h"
#include "morvane/scene/SettingsGlobals.h"
#include "morvane/scene/WorkpieceTable.h"

#include <string>

namespace morvane::scene {

// ScenePath of a scene that has no file yet.
inline constexpr const char* UntitledScenePath = "*.sim";

struct MorvaneState {
    ElementTable Elements;
    WorkpieceTable Workpieces;
    PlantIo Io;
    ModeFlags Modes;
    LinkState Links;
    SettingsGlobals Settings;
    EditState Edit;
    PictureStore Pictures;

    // One element on its way to or from its property dialog.
    ElementEditBuffer EditBuffer;
    int IsEditingExisting = 0; // the dialog opens on an element already placed
    int PlacementKind = 0; // the ElementType armed for the next click, 0 for none
    int ConveyorDefaultSizeFlag = 0;
    ElementClipboard Clipboard;

    std::string ScenePath = UntitledScenePath;
    int BackgroundRepaintFlag = 1;
    int SplashDoneFlag = 0;
};

} // namespace morvane::scene
