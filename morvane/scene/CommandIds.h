#pragma once
// Morvane's command ids: the menu's, the toolbars' and the accelerators'.

namespace morvane::scene::CommandId {

// File.
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int ImportS5 = 32872;
inline constexpr int Settings = 32771;
inline constexpr int AppExit = 57665;

// Edit.
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int EditCut = 57635;
inline constexpr int EditCopy = 57634;
inline constexpr int EditPaste = 57637;
inline constexpr int SelectAll = 32781;
inline constexpr int RotateRight = 32791;
inline constexpr int RotateLeft = 32790;
inline constexpr int GridOn = 32881;
inline constexpr int GridOff = 32882;

// Drawing.
inline constexpr int Refresh = 32839;
inline constexpr int DrawLine = 32840;
inline constexpr int DrawRectangle = 32842;
inline constexpr int DrawEllipse = 32843;
inline constexpr int DrawFilledRectangle = 32849;
inline constexpr int DrawFilledEllipse = 32845;
inline constexpr int DrawFill = 32846;
inline constexpr int DrawColourPick = 32848;
inline constexpr int DrawText = 32847;

// Colour palette.
inline constexpr int PaletteBlack = 32856;
inline constexpr int PaletteWhite = 32867;
inline constexpr int PaletteGrey = 32857;
inline constexpr int PaletteLightGrey = 32858;
inline constexpr int PaletteDarkRed = 32859;
inline constexpr int PaletteRed = 32860;
inline constexpr int PaletteOlive = 32861;
inline constexpr int PaletteYellow = 32862;
inline constexpr int PaletteGreen = 32863;
inline constexpr int PaletteLightGreen = 32864;
inline constexpr int PaletteTeal = 32865;
inline constexpr int PaletteCyan = 32866;
inline constexpr int ChooseColour = 32871;

// Modes.
inline constexpr int ModeEdit = 32772;
inline constexpr int ModeSimulation = 32774;
inline constexpr int ConnectPpi = 32773;
inline constexpr int ConnectLogo = 32890;
inline constexpr int ConnectS71200 = 32889;
inline constexpr int ConnectS71500 = 32886;
inline constexpr int Run = 32785;
inline constexpr int Stop = 32786;
inline constexpr int DigitalAnalyzer = 32832;
inline constexpr int AnalogAnalyzer = 32833;

// View.
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int ToggleIoToolbar = 32827; // toolbar 538
inline constexpr int ToggleObjectsToolbar = 32828; // toolbar 540
inline constexpr int ToggleDrawingToolbar = 32869; // toolbar 604
inline constexpr int TogglePaletteToolbar = 32868; // toolbar 606

// Help.
inline constexpr int AppAbout = 57664;
inline constexpr int NextPane = 57680;
inline constexpr int PreviousPane = 57681;

} // namespace morvane::scene::CommandId
