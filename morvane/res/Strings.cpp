#include "morvane/res/MorvaneResources.h"

#include "morvane/scene/CommandIds.h"
#include "morvane/scene/PlaceCommands.h"
#include "platform/windows/StandardIds.h"

namespace morvane::res {

platform::StringTable Strings()
{
    namespace Id = morvane::scene::CommandId;
    // A command's status prompt and, after the line break, its tooltip. Where no prompt of its
    // own is needed the tooltip serves as both.
    const auto both = [](std::string text) { return text + "\n" + text; };
    platform::StringTable strings {
        { platform::AFX_IDS_APP_TITLE, "Morvane" },
        { platform::AFX_IDS_IDLEMESSAGE, "Morvane" },

        { Id::FileNew, both("Új") },
        { Id::FileOpen, both("Megnyitás") },
        { Id::FileSave, both("Mentés") },
        { Id::FileSaveAs, "Mentés másként" },
        { Id::ImportS5, "S5 PLC program importálás" },
        { Id::Settings, "Beállítások" },
        { Id::AppExit, "Bezárás" },

        { Id::EditUndo, both("Visszavonás") },
        { Id::EditRedo, both("Mégsem visszavonás") },
        { Id::EditCut, both("Kivágás") },
        { Id::EditCopy, both("Másolás") },
        { Id::EditPaste, both("Beillesztés") },
        { Id::SelectAll, "Összes kijelölés" },
        { Id::RotateLeft, both("Balra döntés") },
        { Id::RotateRight, both("Jobbra döntés") },
        { Id::GridOn, both("Kurzor megfogás bekapcsolása") },
        { Id::GridOff, both("Kurzor megfogás kikapcsolása") },

        { Id::Refresh, both("Képernyő frissítés") },
        { Id::DrawLine, both("Vonal") },
        { Id::DrawRectangle, both("Négyszög") },
        { Id::DrawEllipse, both("Kör-Elipszis") },
        { Id::DrawFilledRectangle, both("Négyszög kitöltő színnel") },
        { Id::DrawFilledEllipse, both("Elipszis kitöltő színnel") },
        { Id::DrawFill, both("Kitöltő szín") },
        { Id::DrawColourPick, both("Szín míntavevő") },
        { Id::DrawText, both("Szöveg") },

        { Id::PaletteBlack, both("Fekete") },
        { Id::PaletteWhite, both("Fehér") },
        { Id::PaletteGrey, both("Szürke") },
        { Id::PaletteLightGrey, both("Világosszürke") },
        { Id::PaletteDarkRed, both("Sötétvörös") },
        { Id::PaletteRed, both("Vörös") },
        { Id::PaletteOlive, both("Olajzöld") },
        { Id::PaletteYellow, both("Sárga") },
        { Id::PaletteGreen, both("Zöld") },
        { Id::PaletteLightGreen, both("Világoszöld") },
        { Id::PaletteTeal, both("Kékeszöld") },
        { Id::PaletteCyan, both("Türkiz") },
        { Id::ChooseColour, both("Szín") },

        { Id::ModeEdit, both("Szerkesztés") },
        { Id::ModeSimulation, both("Szimuláció") },
        { Id::ConnectPpi, both("S7-200 PLC kapcsolat") },
        { Id::ConnectLogo, both("LOGO kapcsolat") },
        { Id::ConnectS71200, both("S7-1200 PLC kapcsolat") },
        { Id::ConnectS71500, both("S7-1500 PLC kapcsolat") },
        { Id::Run, both("RUN Szimuláció indítása") },
        { Id::Stop, both("STOP Szimuláció leállítása") },
        { Id::DigitalAnalyzer, both("Ditális logikai analizátor") },
        { Id::AnalogAnalyzer, both("Analóg analizátor") },

        { Id::ViewToolbar, "Eszköztár 1. Szerkesztés, PLC kapcsolat" },
        { Id::ToggleIoToolbar, "Eszköztár 2. I/O alkatrészek" },
        { Id::ToggleObjectsToolbar, "Eszköztár 3. Komplex, speciális objektumok" },
        { Id::ToggleDrawingToolbar, "Rajz eszköztár" },
        { Id::TogglePaletteToolbar, "Szín választás" },
        { Id::ViewStatusBar, "Alsó állapotsáv" },
        { Id::AppAbout, both("Segítség") },
    };
    for (const morvane::scene::PlaceCommand& place : morvane::scene::PlaceCommands())
        strings.Set(place.Command, both(std::string(place.Tooltip)));
    return strings;
}

} // namespace morvane::res
