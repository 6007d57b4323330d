#include "morvane/res/MorvaneResources.h"

#include "morvane/scene/CommandIds.h"
#include "platform/windows/InputCodes.h"

namespace morvane::res {

using platform::MenuItem;
namespace Id = morvane::scene::CommandId;

platform::MenuTemplate Menu128()
{
    return {
        MenuItem::Popup("&Fájl",
            {
                MenuItem::Command(Id::FileNew, "&Új\tCtrl+N"),
                MenuItem::Command(Id::FileOpen, "&Megnyitás...\tCtrl+A"),
                MenuItem::Command(Id::FileSave, "&Mentés\tCtrl+G"),
                MenuItem::Command(Id::FileSaveAs, "Mentés &másként..."),
                MenuItem::Separator(),
                MenuItem::Command(Id::ImportS5, "&S5 PLC program importálás"),
                MenuItem::Separator(),
                MenuItem::Command(Id::Settings, "&Beállítások"),
                MenuItem::Separator(),
                MenuItem::Command(Id::AppExit, "&Bezárás"),
            }),
        MenuItem::Popup("&Szerkesztés",
            {
                MenuItem::Command(Id::EditUndo, "&Visszavonás\tCtrl+Z"),
                MenuItem::Command(Id::EditRedo, "&Mégsem visszavonás\tCtrl+Y"),
                MenuItem::Separator(),
                MenuItem::Command(Id::EditCut, "Kivágás\tCtrl+X"),
                MenuItem::Command(Id::EditCopy, "&Másolás\tCtrl+C"),
                MenuItem::Command(Id::EditPaste, "&Beillesztés\tCtrl+V"),
                MenuItem::Separator(),
                MenuItem::Command(Id::SelectAll, "&Összes kijelölés"),
                MenuItem::Separator(),
                MenuItem::Command(Id::RotateRight, "&Jobbra döntés"),
                MenuItem::Command(Id::RotateLeft, "&Balra döntés"),
            }),
        MenuItem::Popup("&Rajzolás",
            {
                MenuItem::Command(Id::Refresh, "&Képernyő frissítés"),
                MenuItem::Command(Id::DrawLine, "&Vonal"),
                MenuItem::Command(Id::DrawRectangle, "&Négyszög"),
                MenuItem::Command(Id::DrawEllipse, "&Kör, elipszis"),
                MenuItem::Command(Id::DrawFilledRectangle, "&Kiszínezett négyszög"),
                MenuItem::Command(Id::DrawFilledEllipse, "&Kiszínezett kör, ellipszis"),
                MenuItem::Command(Id::DrawFill, "&Szín kitöltés"),
                MenuItem::Command(Id::DrawColourPick, "&Színválasztás"),
                MenuItem::Command(Id::DrawText, "&Szöveg"),
            }),
        MenuItem::Popup("&Üzemmód",
            {
                MenuItem::Command(Id::ModeEdit, "&Szerkesztés"),
                MenuItem::Command(Id::ModeSimulation, "&Szimuláció"),
                MenuItem::Command(Id::ConnectPpi, "&Kapcsolat"),
                MenuItem::Separator(),
                MenuItem::Command(Id::Run, "&Indítás"),
                MenuItem::Command(Id::Stop, "&Leállítás"),
            }),
        MenuItem::Popup("A&nalizátor",
            {
                MenuItem::Command(Id::DigitalAnalyzer, "&Digitális analizátor"),
                MenuItem::Command(Id::AnalogAnalyzer, "&Analóg analizátor"),
            }),
        MenuItem::Popup("&Nézet",
            {
                MenuItem::Command(Id::ViewToolbar, "&Eszköztár &1. Szerkesztés, PLC kapcsolat"),
                MenuItem::Command(Id::ToggleIoToolbar, "&Eszköztár &2. I/O alkatrészek"),
                MenuItem::Command(Id::ToggleObjectsToolbar, "&Eszköztár &3. Komplex, speciális objektumok"),
                MenuItem::Command(Id::ToggleDrawingToolbar, "&Rajz eszköztár"),
                MenuItem::Command(Id::TogglePaletteToolbar, "&Szín választás"),
                MenuItem::Command(Id::ViewStatusBar, "&Alsó állapotsáv"),
            }),
        MenuItem::Popup("&Segítség", { MenuItem::Command(Id::AppAbout, "&Keresd az Interneten!") }),
        MenuItem::Popup("Névjegy", { MenuItem::Command(Id::AppAbout, "&Morvane  Névjegye") }),
    };
}

platform::AcceleratorTable Accelerators128()
{
    using platform::FALT;
    using platform::FCONTROL;
    using platform::FSHIFT;
    using platform::VK_BACK;
    using platform::VK_DELETE;
    using platform::VK_INSERT;
    constexpr unsigned F6 = platform::VK_F1 + 5;
    return {
        { 'N', FCONTROL, Id::FileNew },
        { 'O', FCONTROL, Id::FileOpen },
        { 'S', FCONTROL, Id::FileSave },
        { 'Z', FCONTROL, Id::EditUndo },
        { 'X', FCONTROL, Id::EditCut },
        { 'C', FCONTROL, Id::EditCopy },
        { 'V', FCONTROL, Id::EditPaste },
        { VK_BACK, FALT, Id::EditUndo },
        { VK_DELETE, FSHIFT, Id::EditCut },
        { VK_INSERT, FCONTROL, Id::EditCopy },
        { VK_INSERT, FSHIFT, Id::EditPaste },
        { F6, 0, Id::NextPane },
        { F6, FSHIFT, Id::PreviousPane },
        // The keys the menu texts name.
        { 'A', FCONTROL, Id::FileOpen },
        { 'G', FCONTROL, Id::FileSave },
        { 'Y', FCONTROL, Id::EditRedo },
    };
}

} // namespace morvane::res
