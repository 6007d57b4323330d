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

// Place elements, in the order of their toolbars (538, then 540).
inline constexpr int PlaceToggleSwitch = 32792;
inline constexpr int PlacePushButton = 32793;
inline constexpr int PlaceSelectorSwitch = 32794;
inline constexpr int PlaceKeypad = 32795;
inline constexpr int PlaceBcdSwitch = 32796;
inline constexpr int PlaceLimitSwitch = 32802;
inline constexpr int PlaceProximitySensor = 32798;
inline constexpr int PlaceSlotSensor = 32799;
inline constexpr int PlaceColourSensor = 32800;
inline constexpr int PlaceAnalogSensor = 32803;
inline constexpr int PlaceLamp = 32804;
inline constexpr int PlaceSevenSegment = 32805;
inline constexpr int PlaceTextDisplay = 32806;
inline constexpr int PlacePicture = 32901;
inline constexpr int PlaceCustomElement = 32807;
inline constexpr int PlaceSound = 32808;
inline constexpr int PlaceBarGraph = 32809;
inline constexpr int PlacePotentiometer = 32811;
inline constexpr int PlaceMotor = 32818;
inline constexpr int PlaceConveyor = 32813;
inline constexpr int PlaceElectricAxis = 32898;
inline constexpr int PlaceCylinder = 32819;
inline constexpr int PlacePneumaticAxis = 32814;
inline constexpr int PlaceRotaryActuator = 32816;
inline constexpr int PlaceSuctionCup = 32820;
inline constexpr int PlaceGripper = 32893;
inline constexpr int PlaceMachine = 32897;
inline constexpr int PlaceDoor = 32875;
inline constexpr int PlaceTank = 32877;
inline constexpr int PlaceValve = 32876;
inline constexpr int PlacePipe = 32878;
inline constexpr int PlaceMovingObject = 32879;
inline constexpr int PlaceStorageBin = 32884;
inline constexpr int PlaceAluProfile = 32899;
inline constexpr int PlaceLift = 32885;
inline constexpr int PlaceBuilding = 32892;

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
