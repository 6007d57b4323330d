// Templates of the drives' and the process elements' dialogs: motor, conveyor, door, tank, valve,
// pipe, the moving objects with their colour and filling, the storage bin, the lift and the
// building.
#include "morvane/res/DialogLayout.h"
#include "morvane/res/PropertyDialogIds.h"
#include "morvane/res/PropertyTemplates.h"
#include "platform/windows/ControlCodes.h"

#include <string>
#include <vector>

namespace morvane::res {
namespace {

// This label width goes to every Name call below. Only the name field's own width varies: 100 in
// most templates, 60 for the pipe and 90 for the storage bin.
constexpr int NameLabel = 25;

// Radio buttons one under the other (in `columns` columns) in a frame.
void Radios(DialogLayout& d, const std::string& frame, int x, int y, int cx,
    const std::vector<std::pair<int, std::string>>& radios, int columns = 1)
{
    // An empty list gives count 0 and rows 0, so only a frame 14 units high is drawn, with no
    // buttons.
    const int count = static_cast<int>(radios.size());
    // Ceiling division gives a partial last column its own full set of rows: 5 radios in 2 columns
    // give (5 + 1) / 2 = 3 rows. `columns` must be positive, since it is a divisor here and on the
    // next line.
    const int rows = (count + columns - 1) / columns;
    // Each column gets an equal, truncated share of the width left after 6 units of margin on each
    // side. The colour dialog's 124 in 2 columns gives (124 - 12) / 2 = 56, and each button is
    // then 2 units narrower.
    const int width = (cx - 12) / columns;
    // The frame gets 14 units for its caption and margins plus 12 per row. The motor's five speeds
    // give 14 + 60 = 74.
    d.Frame(frame, x, y, cx, 14 + 12 * rows);
    // Placement is column by column: index i goes to column i / rows and row i % rows. For the 8
    // colours (4 rows, width 56) at x 7, y 4, radio 5 lands in column 1, row 1, at x 7 + 7 + 56 =
    // 70 and y 4 + 12 + 12 = 28.
    for (int i = 0; i < count; ++i)
        d.Radio(radios[static_cast<std::size_t>(i)].first, radios[static_cast<std::size_t>(i)].second,
            x + 7 + (i / rows) * width, y + 12 + 12 * (i % rows), width - 2);
}

// A check box and the address row after it.
void CheckedAddress(DialogLayout& d, int x, int y, int labelWidth, int box, const std::string& text, int area,
    int byte, int byteSpin, int bit, int bitSpin)
{
    // The box sits one unit below the address fields and is 4 narrower than the label column, so
    // the fields start exactly labelWidth to the right of x.
    d.Check(box, text, x, y + 1, labelWidth - 4);
    d.AddressFields(x + labelWidth, y, area, byte, byteSpin, bit, bitSpin);
}

// A check box, "QW" and the word with its up-down.
void CheckedWord(DialogLayout& d, int x, int y, int labelWidth, int box, const std::string& text, int area,
    int word, int wordSpin)
{
    d.Check(box, text, x, y + 1, labelWidth - 4);
    // The area field is 16 wide and the word number starts 18 past it, 20 wide, so the row spans
    // labelWidth + 38 units.
    d.Shown(area, x + labelWidth, y, 16);
    d.Number(word, wordSpin, x + labelWidth + 18, y, 20);
}

void SliderFrame(DialogLayout& d, const std::string& frame, int x, int y, int cx, int id)
{
    // The fixed height of 44 fits one slider 12 below the frame's top. The slider is inset 7 on
    // each side, so it is cx - 14 wide.
    d.Frame(frame, x, y, cx, 44);
    d.Slider(id, x + 7, y + 12, cx - 14);
}

} // namespace

platform::DialogTemplate MotorTemplate()
{
    namespace I = MotorIds;
    DialogLayout d("Elektromos asszinkron motor (1 vagy 3 fázis)", 283, 214);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    // An untitled frame 44 high holds the two output rows, 16 apart at y 35 and 51.
    d.Frame("", 7, 24, 180, 44);
    CheckedAddress(d, 14, 35, 98, I::RightBox, "Jobbra forgás kimenet:", I::RightArea, I::RightByte,
        I::RightByteSpin, I::RightBit, I::RightBitSpin);
    CheckedAddress(d, 14, 51, 98, I::LeftBox, "Ballra forgás kimenet:", I::LeftArea, I::LeftByte,
        I::LeftByteSpin, I::LeftBit, I::LeftBitSpin);
    // Five speeds in one column make a frame 74 high, from 72 to 146. The last radio has an empty
    // caption.
    Radios(d, "Motor fordulatszám", 7, 72, 70,
        { { I::Speed3000, "3000" }, { I::Speed1500, "1500" }, { I::Speed1000, "1000" },
            { I::Speed750, "750" }, { I::SpeedNone, "" } });
    // The height of 74 matches the speed frame on its left, so both end at 146 and the bottom
    // radio groups can start at 150.
    d.Frame("Fordulatszám beállítás", 83, 72, 193, 74);
    CheckedWord(d, 90, 84, 98, I::Converter, "Frekvenciaváltó:", I::WordArea, I::Word, I::WordSpin);
    d.Label("Frekvencia maximum:", 90, 104, 94);
    d.Number(I::MaxFrequency, I::MaxSpin, 188, 102, 28);
    d.Label("Frekvencia minimum:", 90, 124, 94);
    d.Number(I::MinFrequency, I::MinSpin, 188, 122, 28);
    // Two radios in one column make a frame 38 high, ending at 188 inside the dialog height of
    // 214.
    Radios(d, "Analóg tartomány", 7, 150, 130,
        { { I::Unipolar, "Egypólus (+)" }, { I::Bipolar, "Kétpúlus (+/-)" } });
    Radios(d, "Grafikai megjelenítés", 143, 150, 133,
        { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Realistic, "Valósághű nézet" } });
    d.OkCancel(226, 7);
    return d.Template();
}

platform::DialogTemplate ConveyorTemplate()
{
    namespace I = ConveyorIds;
    DialogLayout d("Szállítószalag", 346, 179);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    d.Frame("", 7, 24, 170, 44);
    CheckedAddress(d, 14, 35, 84, I::RightBox, "Jobra mozgás:", I::RightArea, I::RightByte, I::RightByteSpin,
        I::RightBit, I::RightBitSpin);
    CheckedAddress(d, 14, 51, 84, I::LeftBox, "Balra mozgás:", I::LeftArea, I::LeftByte, I::LeftByteSpin,
        I::LeftBit, I::LeftBitSpin);
    // Three placements in one column give a frame 50 high, from 72 to 122, beside the equally high
    // view frame at x 83.
    Radios(d, "Elhelyezés", 7, 72, 72,
        { { I::Horizontal, "Vízszintes" }, { I::Slant45, "Ferde 45 fok" },
            { I::Slant135, "Ferde 135 fok" } });
    Radios(d, "Grafikai megjelenítés", 83, 72, 94,
        { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Realistic1, "Valósághű nézet 1" },
            { I::Realistic2, "Valósághű nézet 2" } });
    // The speed slider heads the right column, level with the output frame on the left.
    SliderFrame(d, "Sebesség beállítás", 183, 24, 156, I::Slider);
    d.Frame("", 183, 72, 156, 28);
    CheckedWord(d, 190, 83, 98, I::Analog, "Analóg szabályozás kim.:", I::WordArea, I::Word, I::WordSpin);
    // Two columns in a width of 156 give 1 row, columns (156 - 12) / 2 = 72 wide, and a frame 26
    // high ending at 130.
    Radios(d, "Analóg tartomány", 183, 104, 156,
        { { I::Unipolar, "Egypólus (+)" }, { I::Bipolar, "Kétpúlus (+/-)" } }, 2);
    // The buttons go at the bottom, at (234, 158), and this call passes the extra true flag that
    // only some templates use.
    d.OkCancel(234, 158, true);
    return d.Template();
}

platform::DialogTemplate DoorTemplate()
{
    namespace I = DoorIds;
    DialogLayout d("Különböző ajtók (Nyitás/Zárás)", 352, 165);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    d.Frame("", 7, 24, 180, 44);
    // The two command outputs are plain address rows with no check box, while the position sensors
    // below use CheckedAddress. All four use the same label width of 98.
    d.Address("Nyitás:", 98, 14, 35, I::OpenArea, I::OpenByte, I::OpenByteSpin, I::OpenBit, I::OpenBitSpin);
    d.Address(
        "Zárás:", 98, 14, 51, I::CloseArea, I::CloseByte, I::CloseByteSpin, I::CloseBit, I::CloseBitSpin);
    d.Frame("", 7, 72, 180, 44);
    CheckedAddress(d, 14, 83, 98, I::ClosedBox, "Zárva helyzetérzékelő:", I::ClosedArea, I::ClosedByte,
        I::ClosedByteSpin, I::ClosedBit, I::ClosedBitSpin);
    CheckedAddress(d, 14, 99, 98, I::OpenedBox, "Nyitva helyzetérzékelő:", I::OpenedArea, I::OpenedByte,
        I::OpenedByteSpin, I::OpenedBit, I::OpenedBitSpin);
    // The slider frame runs from 119 to 163, within the dialog height of 165.
    SliderFrame(d, "Mozgás sebessége", 7, 119, 180, I::Slider);
    // Seven picture kinds in one column make a frame 14 + 84 = 98 high, from 24 to 122, in the
    // right column.
    Radios(d, "Grafikai megjelenítés", 193, 24, 152,
        { { I::Kind0, "Egyszerű redőny (V1.0)." }, { I::Kind1, "Garázsajtó roló." },
            { I::Kind2, "Épület bejárati kapu, gépjárművek" }, { I::Kind3, "Kettős üvegajtó." },
            { I::Kind4, "Ablak redőny." }, { I::Kind5, "Kirakat, napellenző vászon." },
            { I::Kind6, "Sorompó, parkolóház bejárat." } });
    d.OkCancel(240, 144, true);
    return d.Template();
}

platform::DialogTemplate TankTemplate()
{
    namespace I = TankIds;
    DialogLayout d("Tartály", 298, 209);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    d.Label("Tartály nagysága (érték):", 7, 25, 92);
    // ES_RIGHT right-aligns the capacity text inside the edit.
    d.Edit(I::Capacity, 100, 23, 40, platform::ES_RIGHT);
    // This frame has no caption. Four radios in 2 columns give 2 rows and a frame 38 high, from 40
    // to 78. The two older kinds fill the left column and the two newer ones the right.
    Radios(d, "", 7, 40, 220,
        { { I::Liquid1, "Folyadék (V1.0)" }, { I::Solid1, "Szilárd (V1.0)" }, { I::Liquid, "Folyadék" },
            { I::Solid, "Szilárd" } },
        2);
    d.Check(I::Visual, "A tartályszint vizuális megjelenítése", 10, 84, 200);
    d.Frame("", 7, 98, 220, 80);
    // One label width for all four sensor rows puts all their fields at the same x, 14 + 98 = 112.
    constexpr int label = 98;
    CheckedAddress(d, 14, 108, label, I::MaxBox, "Maximális szint érzékelő:", I::MaxArea, I::MaxByte,
        I::MaxByteSpin, I::MaxBit, I::MaxBitSpin);
    CheckedAddress(d, 14, 124, label, I::MidBox, "Közép szint érzékelő:", I::MidArea, I::MidByte,
        I::MidByteSpin, I::MidBit, I::MidBitSpin);
    CheckedAddress(d, 14, 140, label, I::MinBox, "Minimális szint érzékelő:", I::MinArea, I::MinByte,
        I::MinByteSpin, I::MinBit, I::MinBitSpin);
    // The analog row continues the 16-unit step (108, 124, 140, 156) inside the frame 80 high that
    // ends at 178.
    CheckedWord(
        d, 14, 156, label, I::AnalogBox, "Analóg szint érzékelő:", I::AnalogArea, I::Word, I::WordSpin);
    Radios(d, "Analóg tartomány", 7, 182, 220,
        { { I::Unipolar, "Egypólus (+)" }, { I::Bipolar, "Kétpúlus (+/-)" } }, 2);
    d.OkCancel(241, 7);
    return d.Template();
}

platform::DialogTemplate ValveTemplate()
{
    namespace I = ValveIds;
    DialogLayout d("Folyadék szabályzó szelep", 257, 190);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    d.Label("Áramlás (átfolyás érték):", 7, 25, 92);
    d.Edit(I::Flow, 100, 23, 40, platform::ES_RIGHT);
    d.Frame("", 7, 40, 183, 44);
    // The label width here is 100, and the analog row below uses the same 100.
    d.Address("Elektromos vezérlésű szelep:", 100, 14, 51, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin);
    d.Check(I::FlowShown, "Folyadék áramlás jelzése", 14, 68, 150);
    d.Frame("Szabályzó szelep", 7, 88, 183, 28);
    CheckedWord(d, 14, 99, 100, I::Analog, "Analóg kimenet:", I::WordArea, I::Word, I::WordSpin);
    // Both radio groups use 2 columns in a width of 183, (183 - 12) / 2 = 85 each, and have one
    // row, so each frame is 26 high: 120 to 146, then 152 to 178.
    Radios(d, "Analóg tartomány", 7, 120, 183,
        { { I::Unipolar, "Egypólus (+)" }, { I::Bipolar, "Kétpúlus (+/-)" } }, 2);
    Radios(
        d, "Elhelyezés", 7, 152, 183, { { I::Horizontal, "Vízszintes" }, { I::Vertical, "Függőleges" } }, 2);
    d.OkCancel(200, 7);
    return d.Template();
}

platform::DialogTemplate PipeTemplate()
{
    namespace I = PipeIds;
    DialogLayout d("Cső", 148, 98);
    d.Name(I::Name, 7, 7, NameLabel, 60);
    // Three types in one column make a frame 50 high, from 26 to 76. The frame ends at x 87, left
    // of the buttons at x 93.
    Radios(d, "Típus", 7, 26, 80,
        { { I::Horizontal, "Vízszintes" }, { I::Vertical, "Függőleges" }, { I::Corner, "Sarok" } });
    d.OkCancel(93, 60);
    return d.Template();
}

platform::DialogTemplate MovingObjectTemplate()
{
    namespace I = MovingObjectIds;
    DialogLayout d("Mozgó objektumok (doboz, zsák, palack, hordó stb... )", 303, 185);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    d.Frame("", 7, 24, 215, 28);
    constexpr int label = 92;
    // The activation row is built by hand rather than with CheckedAddress because it also has an
    // up-down for the area. Measured from x 14 + 92, the area is at 0, its up-down at 13, the byte
    // at 26 and the bit at 53.
    d.Check(I::Activation, "Objektum aktiválása:", 14, 36, label - 4);
    d.Shown(I::Area, 14 + label, 35, 13);
    d.Spin(I::AreaSpin, 14 + label + 13, 35);
    d.Number(I::Byte, I::ByteSpin, 14 + label + 26, 35, 16);
    d.Number(I::Bit, I::BitSpin, 14 + label + 53, 35, 16);
    // Ten kinds in 2 columns give 5 rows, a frame 74 high from 56 to 130, and columns 101 wide.
    // The first five kinds fill the left column, and the metal box starts the right one.
    Radios(d, "Objektumok neve", 7, 56, 215,
        { { I::PaperBox, "Papír doboz" }, { I::Sack, "Zsák" }, { I::Grain, "Szemes termény" },
            { I::Bottle, "Palack" }, { I::Barrel, "Hordó" }, { I::MetalBox, "Fém doboz" },
            { I::PlasticBox, "Műanyag doboz" }, { I::ColouredBox, "Színes doboz" }, { I::Person, "Ember" },
            { I::Car, "Gépkocsi" } },
        2);
    // The slider frame starts 4 below the object frame and ends at 178, within the dialog height
    // of 185.
    SliderFrame(d, "Adagolás üteme", 7, 134, 215, I::Slider);
    // The four directions form a narrow column 68 wide, to the right of the frames that are 215
    // wide.
    Radios(d, "Kibocsájtás", 228, 24, 68,
        { { I::Right, "Jobbra" }, { I::Left, "Balra" }, { I::Up, "Felfelé" }, { I::Down, "Lefelé" } });
    d.OkCancel(240, 146);
    return d.Template();
}

platform::DialogTemplate ObjectColorTemplate()
{
    // The names are indexed by colour code 0 to 7, so their order and the loop bound of 8 must
    // stay matched.
    const char* names[] = { "Fekete", "Kék", "Zöld", "Világos kék", "Piros", "Lila", "Sárga", "Fehér" };
    std::vector<std::pair<int, std::string>> radios;
    // Each id is ObjectColorIds::First plus the code, giving 1411 to 1418.
    for (int code = 0; code < 8; ++code)
        radios.push_back({ ObjectColorIds::First + code, names[code] });
    DialogLayout d("Objektum színe", 188, 71);
    // Eight radios in 2 columns give 4 rows and a frame 14 + 48 = 62 high, from 4 to 66, in a
    // dialog 71 high.
    Radios(d, "", 7, 4, 124, radios, 2);
    d.OkCancel(135, 7);
    return d.Template();
}

platform::DialogTemplate FillingTemplate()
{
    namespace I = FillingIds;
    DialogLayout d("Hordó és palack (töltés, érzékelés tulajdonságok)", 215, 156);
    d.Frame("Töltés aktiválása", 7, 7, 140, 30);
    // This dialog has no name row. The short label width of 50 puts both rows' fields at 64.
    CheckedAddress(d, 14, 19, 50, I::OutBox, "Kimenet:", I::OutArea, I::OutByte, I::OutByteSpin, I::OutBit,
        I::OutBitSpin);
    d.Frame("Feltöltés érzékelése, jelzése", 7, 42, 140, 30);
    CheckedAddress(
        d, 14, 54, 50, I::InBox, "Bemenet:", I::InArea, I::InByte, I::InByteSpin, I::InBit, I::InBitSpin);
    // The slider frame is wider (201) than the two address frames (140) and spans the dialog below
    // them.
    SliderFrame(d, "Töltési sebesség", 7, 77, 201, I::Slider);
    d.OkCancel(103, 135, true);
    return d.Template();
}

platform::DialogTemplate StorageBinTemplate()
{
    namespace I = StorageBinIds;
    DialogLayout d("Tároló", 213, 98);
    d.Name(I::Name, 7, 7, NameLabel, 90);
    // Three types in one column make a frame 50 high, from 26 to 76.
    Radios(d, "Típus", 7, 26, 90,
        { { I::Horizontal, "Vízszintes helyzet" }, { I::Slant45, "Ferde 45 fok" },
            { I::Slant135, "Ferde 135 fok" } });
    // The box caption continues on a separate label below it, starting 12 units further right.
    d.Check(I::Vanish, "Az objektum", 104, 40, 60);
    d.Label("eltűnése", 116, 51, 40);
    d.OkCancel(156, 7);
    return d.Template();
}

platform::DialogTemplate LiftTemplate()
{
    namespace I = LiftIds;
    DialogLayout d("Lift", 405, 275);
    constexpr int label = 100;
    // The lambda captures the layout by reference and fixes the label width at 100. It hands a
    // Row's ids to Address as area, byte, byte up-down, bit, bit up-down.
    const auto row = [&](const std::string& text, int x, int y, const I::Row& r) {
        d.Address(text, label, x, y, r.Area, r.Byte, r.ByteSpin, r.Bit, r.BitSpin);
    };
    d.Name(I::Name, 7, 7, NameLabel, 100);
    d.Frame("", 7, 24, 185, 44);
    // Rows step 16 in this first frame but 15 in the cabin and floor frames.
    row("Fülke felfelé mozgás:", 14, 35, I::Up);
    row("Fülke lelfelé mozgás:", 14, 51, I::Down);
    d.Frame("Fülke (kabin)", 7, 72, 185, 76);
    row("Ajtó nyitás:", 14, 84, I::OpenDoor);
    row("Ajtó zárás:", 14, 99, I::CloseDoor);
    row("Ajtó nyitva érzékelő:", 14, 114, I::DoorOpen);
    row("Ajtó zárva érzékelő:", 14, 129, I::DoorClosed);
    d.Frame("Frekvencia váltó használata", 7, 152, 185, 28);
    CheckedWord(d, 14, 163, label, I::Converter, "Sebesség szabályozás:", I::WordArea, I::Word, I::WordSpin);
    d.Frame("Sebesség beállítása (Frekvenciaváltó nélküli üzem)", 7, 184, 185, 44);
    // The slider is added directly, 171 wide, which fits the frame 185 wide with 7 units of margin
    // on each side.
    d.Slider(I::Slider, 14, 196, 171);

    d.Frame("Kabin érzékelők", 198, 24, 200, 108);
    // Radio buttons, not check boxes, head the inner-sensor row and the floor-sensor block. The
    // inner row places its fields by hand with AddressFields at 205 + 100.
    d.Radio(I::InnerSensor, "Kabin belső érzékelő:", 205, 36, label - 4);
    d.AddressFields(
        205 + label, 35, I::Inner.Area, I::Inner.Byte, I::Inner.ByteSpin, I::Inner.Bit, I::Inner.BitSpin);
    d.Radio(I::FloorSensors, "Kabin külső szint érzékelők:", 205, 53, 150);
    // The floor rows are indented to 215 and run from 66 to 111, inside the frame 108 high that
    // ends at 132.
    row("Kabin a földszinten:", 215, 66, I::Ground);
    row("Kabin az első emeleten:", 215, 81, I::First);
    row("Kabin a második emeleten:", 215, 96, I::Second);
    row("Kabin a harmadik emeleten:", 215, 111, I::Third);
    d.Frame("Biztonsági érzékelők !", 198, 136, 200, 44);
    CheckedAddress(d, 205, 147, label, I::DoorsClosedBox, "Ajtók zárva érzékelő:", I::DoorsClosed.Area,
        I::DoorsClosed.Byte, I::DoorsClosed.ByteSpin, I::DoorsClosed.Bit, I::DoorsClosed.BitSpin);
    CheckedAddress(d, 205, 163, label, I::EndPositionBox, "Véghelyzet [alsó, felső]:", I::EndPosition.Area,
        I::EndPosition.Byte, I::EndPosition.ByteSpin, I::EndPosition.Bit, I::EndPosition.BitSpin);
    d.OkCancel(293, 254, true);
    return d.Template();
}

platform::DialogTemplate BuildingTemplate()
{
    namespace I = BuildingIds;
    DialogLayout d("Épület (Ház)", 210, 122);
    d.Name(I::Name, 7, 7, NameLabel, 100);
    // Five views in one column make a frame 74 high, from 26 to 100, in a dialog 122 high.
    Radios(d, "Különböző nézetek", 7, 26, 140,
        { { I::Section, "A ház metszete" }, { I::Front, "A ház homlokzata" },
            { I::GroundAndFirst, "A ház földszintje és első emelete" }, { I::Ground, "A ház földszintje" },
            { I::SecondFloor, "A ház második emelete" } });
    d.OkCancel(153, 7);
    return d.Template();
}

} // namespace morvane::res
