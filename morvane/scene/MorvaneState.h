#pragma once
// Every program-wide value of Morvane and the values its view owns, in one object that the
// application owns and passes by reference; tests build their own. Where each value lives:
//
//   Elements    ElementTable: the 100 slots as columns by label, ElementCount, CurrentSlot, and
//               the per-slot ExtendLatch, RetractLatch, RunSavedFlag, HeldWorkpiece,
//               LiftDoorPosition
//   Workpieces  WorkpieceTable: WpKind ... WpOffsetY, NextFeederSlot, WorkpieceTickFlag,
//               WorkpieceRepaintFlag
//   Io          PlantIo: InputBitImage, OutputBitImage (bytes 0-127), InputByteImage,
//               OutputByteImage (IB0-IB7, QB0-QB7), AnalogInputWords, AnalogOutputWords
//               (byte addresses 0-87); every access checked
//   Modes       EditModeFlag, SimulationModeFlag, ConnectionModeFlag, RunFlag, ModifiedFlag
//   Links       LinkKind (LinkPpi, LinkLogo, LinkS71200, LinkS71500), S5ProgramFlag,
//               S5RestartFlag, LinkErrorFlag, LinkReopenFlag, PpiStep, PpiRunRequest,
//               PpiStopRequest, PpiDoneFlag
//   Settings    SettingsGlobals: BackgroundColour, SceneSpeed, ComPort, BaudFlag, the six
//               exchange areas, S7IpAddress, LogoIpAddress (config.cfg: MorvaneConfig)
//   Edit        SelectionState (OneSelectedFlag, SelectedSlot, SelectionRect, SelectAllFlag,
//               GroupFlag, GroupModeFlag, RubberBandFlag, ...), SelectionPaintRect,
//               GridSnapOff, PlacementRect, PlacementDragFlag, PlacementDragSize,
//               PreviewHiddenFlag, DrawStartPoint, DrawEndPoint, DrawingTool, DrawingColour,
//               CaptionText, CtrlDownFlag, LastKeyCode, PotDragState, RotaryDragPoint
//   Pictures    PictureStore: the user pictures by index, PictureCounter
//
// and, directly here, the property dialogs' ElementEditBuffer with IsEditingExisting,
// PlacementKind, ConveyorDefaultSizeFlag and the picture dialogs' PictureFile, the
// ElementClipboard of Cut, Copy and Paste,
// ScenePath, SavedSceneText (SceneEdits), BackgroundRepaintFlag (set by everything that changes
// the picture as a whole, cleared by the scene painter once it has painted the background) and
// SplashDoneFlag.

#include "morvane/scene/EditState.h"
#include "morvane/scene/ElementClipboard.h"
#include "morvane/scene/ElementEditBuffer.h"
#include "morvane/scene/ElementTable.h"
#include "morvane/scene/LinkState.h"
#include "morvane/scene/ModeFlags.h"
#include "morvane/scene/PictureFiles.h"
#include "morvane/scene/PictureStore.h"
#include "morvane/scene/PlantIo.h"
#include "morvane/scene/SettingsGlobals.h"
#include "morvane/scene/WorkpieceTable.h"

#include <optional>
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
    PictureFiles PictureFile; // the files the picture dialogs opened for the view
    ElementClipboard Clipboard;

    std::string ScenePath = UntitledScenePath;
    // The scene as it was last saved, opened or made new, as Save writes it (SceneEdits).
    std::optional<std::string> SavedSceneText;
    int BackgroundRepaintFlag = 1;
    int SplashDoneFlag = 0;
};

} // namespace morvane::scene
