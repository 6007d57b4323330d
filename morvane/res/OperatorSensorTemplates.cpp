// Templates of the operator elements' dialogs (switch, push button, selector switch, keypad, BCD
// switch, potentiometer) and of the sensors' (limit switch, proximity, slot, colour and analog
// sensor).
#include "morvane/res/DialogLayout.h"
#include "morvane/res/MorvaneResources.h"
#include "morvane/res/PropertyDialogIds.h"
#include "morvane/res/PropertyTemplates.h"
#include "platform/windows/ControlCodes.h"

#include <algorithm>

namespace morvane::res {
namespace {

// The label size handed to every Name row in this file, so the name fields of all these dialogs
// start at the same place.
constexpr int NameLabel = 25;
// The label size handed to every address row; Address and WordAddress both take it.
constexpr int AddressLabel = 32;

} // namespace

platform::DialogTemplate ToggleSwitchTemplate()
{
    namespace I = ToggleSwitchIds;
    // The two numbers after the title are the dialog's size. The OK and Cancel pair at (165, 7)
    // sits right of the address frame, whose 150 width ends at x 157.
    DialogLayout d("Kapcsoló", 222, 95);
    d.Name(I::Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 150, 63);
    d.Address("Bemenet:", AddressLabel, 14, 36, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin);
    d.Radio(I::No, "Alaphelyzetben nyitott (NO)", 14, 56, 135);
    d.Radio(I::Nc, "Alaphelyzetben zárt     (NC)", 14, 70, 135);
    d.OkCancel(165, 7);
    return d.Template();
}

platform::DialogTemplate PushButtonTemplate()
{
    namespace I = PushButtonIds;
    DialogLayout d("Nyomógomb", 280, 140);
    d.Name(I::Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 150, 63);
    d.Address("Bemenet:", AddressLabel, 14, 36, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin);
    d.Radio(I::No, "Alaphelyzetben nyitott  (NO)", 14, 56, 135);
    d.Radio(I::Nc, "Alaphelyzetben zárt      (NC)", 14, 70, 135);
    // This second frame starts at 92, under the contact frame that runs from 25 to 88.
    d.Frame("Formátum", 7, 92, 150, 40);
    d.Radio(I::Round, "Kör alakú", 14, 104, 100);
    d.Radio(I::Square, "Négyszögletes", 14, 117, 100);
    // Ids and labels are paired by position, so the eight names must stay in the same order as the
    // eight ids.
    d.Colours(162, 25, { I::Black, I::Blue, I::Green, I::LightBlue, I::Red, I::Violet, I::Yellow, I::White },
        { "Fekete", "Kék", "Zöld", "Világoskék", "Piros", "Lila", "Sárga", "Fehér" });
    d.OkCancel(168, 118, true);
    return d.Template();
}

platform::DialogTemplate SelectorSwitchTemplate()
{
    namespace I = SelectorIds;
    // The fields follow MultiBitTemplate's parameter order: title, address label, the name and
    // start-address ids, then each counting field as label, edit id and spin id, then the three
    // End ids.
    return MultiBitTemplate({ "Választó kapcsoló", "Bemenet:", I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit,
        I::BitSpin, { { "Bemenetek száma", I::Count, I::CountSpin } }, I::EndArea, I::EndByte, I::EndBit });
}

platform::DialogTemplate KeypadTemplate()
{
    namespace I = KeypadIds;
    return MultiBitTemplate(
        { "Billentyűzet", "Bemenet:", I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin,
            { { "Sorok száma:", I::Rows, I::RowsSpin }, { "Oszlopok száma:", I::Columns, I::ColumnsSpin } },
            I::EndArea, I::EndByte, I::EndBit });
}

platform::DialogTemplate BcdSwitchTemplate()
{
    namespace I = BcdSwitchIds;
    return MultiBitTemplate(
        { "BCD Kódkapcsoló", "Bemenet:", I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin,
            { { "Kapcsolók száma:", I::Digits, I::DigitsSpin } }, I::EndArea, I::EndByte, I::EndBit });
}

platform::DialogTemplate PotentiometerTemplate()
{
    namespace I = PotentiometerIds;
    // The groups are, in order: the four view choices as id and label; the unipolar and bipolar
    // ids with the caption of the scaling block; four limit fields with their labels; and the unit
    // label with its field.
    return ScaleTemplate({ "Potencióméter", "Bemenet:", I::Name, I::Area, I::Word, I::WordSpin,
        { { I::Vertical, "Toló függőleges" }, { I::Horizontal, "Toló vízszintes" }, { I::Rotary, "Köralakú" },
            { I::Entry, "Számbevitel" } },
        I::Unipolar, I::Bipolar, "Mérési egység számérték",
        { { I::UpperRaw, "Felső határérték  AI :" }, { I::LowerRaw, "Alsó határérték   AI :" },
            { I::UpperValue, "Felső határ számérték:" }, { I::LowerValue, "Alsó határ számérték:" } },
        "Mértékegység:", I::Unit });
}

namespace {

// What sets the sensor templates apart.
struct SensorParts {
    // Control ids of the name and the start address. For the analog sensor, Byte and ByteSpin hold
    // its word and word spin, and Bit and BitSpin stay 0.
    int Name, Area, Byte, ByteSpin, Bit, BitSpin;
    // Zero leaves out the whole contact-type frame, and the side frame then moves up by 43 to y
    // 60.
    int No = 0, Nc = 0; // none for the analog sensor
    // Ids of the side radios in the order right, left, above, below, matching the four labels
    // SensorLayout gives them.
    int Sides[4];
    // Any number of view radios; each one adds 12 to the view frame's height.
    std::vector<std::pair<int, std::string>> Views;
    int Distance = 0, DistanceSpin = 0;
    std::string KindFrame;
    // Laid out two to a row. An empty list leaves out the kind frame, and KindFrame then goes
    // unused.
    std::vector<std::pair<int, std::string>> Kinds;
};

// Name; the address and the contact on the left with the side under them; the view, the
// sensor's kind and the distance on the right. Returns where the right column ends.
int SensorLayout(DialogLayout& d, const SensorParts& p, bool wordAddress)
{
    d.Name(p.Name, 7, 7, NameLabel, 90);
    d.Frame("", 7, 25, 140, 30);
    if (wordAddress)
        d.WordAddress("Bemenet:", AddressLabel, 14, 36, p.Area, p.Byte, p.ByteSpin);
    else
        d.Address("Bemenet:", AddressLabel, 14, 36, p.Area, p.Byte, p.ByteSpin, p.Bit, p.BitSpin);
    // The contact frame, when present, takes 60 to 98 and pushes the side frame to 103, so the
    // left column ends at 141 with it or at 98 without it.
    int y = 60;
    if (p.No != 0) {
        d.Frame("Kontaktus típusa", 7, y, 140, 38);
        d.Radio(p.No, "Alaphelyzetben nyitott (NO)", 14, y + 12, 125);
        d.Radio(p.Nc, "Alaphelyzetben zárt     (NC)", 14, y + 24, 125);
        y += 43;
    }
    d.Frame("Érzékelési helyzet (elforgatás)", 7, y, 140, 38);
    d.Radio(p.Sides[0], "Jobboldalon", 14, y + 12, 60);
    d.Radio(p.Sides[1], "Baloldalon", 14, y + 24, 60);
    d.Radio(p.Sides[2], "Felülről", 78, y + 12, 60);
    d.Radio(p.Sides[3], "Alulról", 78, y + 24, 60);

    // The right column grows by each block's height plus a 5 gap. For the proximity sensor, two
    // views give height 38 and right 68; three kinds add 43 for 111; the distance row adds 18,
    // returning 129.
    int right = 25;
    const int viewHeight = 14 + 12 * static_cast<int>(p.Views.size());
    d.Frame("Grafikai megjelenítés", 153, right, 140, viewHeight);
    for (std::size_t i = 0; i < p.Views.size(); ++i)
        d.Radio(p.Views[i].first, p.Views[i].second, 160, right + 12 + 12 * static_cast<int>(i), 128);
    right += viewHeight + 5;
    if (!p.Kinds.empty()) {
        // Rounded up so an odd last kind still gets its row: 3 kinds make 2 rows, and so do 4.
        const int kindHeight = 14 + 12 * static_cast<int>((p.Kinds.size() + 1) / 2);
        d.Frame(p.KindFrame, 153, right, 140, kindHeight);
        // Even indices go to the left column at 160 and odd ones to 225, while i / 2 picks the
        // row.
        for (std::size_t i = 0; i < p.Kinds.size(); ++i)
            d.Radio(p.Kinds[i].first, p.Kinds[i].second, i % 2 == 0 ? 160 : 225,
                right + 12 + 12 * static_cast<int>(i / 2), 63);
        right += kindHeight + 5;
    }
    if (p.Distance != 0) {
        d.Label("Érzékelési távolság:", 153, right + 2, 72);
        d.Number(p.Distance, p.DistanceSpin, 228, right, 26);
        right += 18;
    }
    // Only the colour sensor uses this, to place its block below both columns.
    return right;
}

} // namespace

platform::DialogTemplate LimitSwitchTemplate()
{
    namespace I = LimitSwitchIds;
    DialogLayout d("Görgős véghelyzet kapcsoló", 300, 150);
    SensorLayout(d,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Realistic, "Valósághű nézet" } }, 0, 0, "", {} },
        false);
    // With no distance and no kinds the right column ends at 68, well above the buttons at 129.
    d.OkCancel(188, 129, true);
    return d.Template();
}

platform::DialogTemplate ProximitySensorTemplate()
{
    namespace I = ProximityIds;
    DialogLayout d("Érzékelők (közelítés szenzorok)", 300, 150);
    SensorLayout(d,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Realistic, "Valósághű nézet" } }, I::Distance,
            I::DistanceSpin, "Érzékelők fajtája ",
            { { I::Inductive, "Induktív" }, { I::Capacitive, "Kapacitív" },
                { I::Ultrasonic, "Ultrahang" } } },
        false);
    // SensorLayout returns 129 here, so the right column ends exactly where the buttons begin.
    d.OkCancel(188, 129, true);
    return d.Template();
}

platform::DialogTemplate SlotSensorTemplate()
{
    namespace I = SlotSensorIds;
    DialogLayout d("Optikai rés érzékelő", 300, 150);
    SensorLayout(d,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Realistic, "Valósághű nézet" } }, I::Distance,
            I::DistanceSpin, "", {} },
        false);
    // With no kinds the column ends at 68 + 18 = 86.
    d.OkCancel(188, 129, true);
    return d.Template();
}

platform::DialogTemplate ColorSensorTemplate()
{
    namespace I = ColorSensorIds;
    DialogLayout d("Színérzékelő (reflexiós)", 300, 222);
    const int right = SensorLayout(d,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin, I::No, I::Nc,
            { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Square, "Valósághű nézet 1 (négyszögletes)" },
                { I::Round, "Valósághű nézet 2 (hengeres)" } },
            I::Distance, I::DistanceSpin, "", {} },
        false);
    // With three views the right column ends at 80 + 18 = 98 and the left column at 141, so 146
    // wins and the colour frame starts at 148, below both columns.
    const int y = std::max(right, 146) + 2;
    d.Frame("", 7, y, 286, 52);
    d.Check(I::Detect, "Színérzékelés", 14, y + 10, 80);
    const std::pair<int, const char*> colours[]
        = { { I::Black, "Fekete" }, { I::Blue, "Kék" }, { I::Green, "Zöld" }, { I::LightBlue, "Világoskék" },
              { I::Red, "Piros" }, { I::Violet, "Lila" }, { I::Yellow, "Sárga" }, { I::White, "Fehér" } };
    // Four colours per row, 70 apart, in two rows 13 apart: entry 5 lands at x 84 and y + 37.
    for (int i = 0; i < 8; ++i)
        d.Radio(colours[i].first, colours[i].second, 14 + 70 * (i % 4), y + 24 + 13 * (i / 4), 66);
    // With y at 148 the frame ends at 200 and the buttons sit at 204, inside the dialog's 222
    // height.
    d.OkCancel(188, y + 56, true);
    return d.Template();
}

platform::DialogTemplate AnalogSensorTemplate()
{
    namespace I = AnalogSensorIds;
    DialogLayout d("Érzékelők (Analóg kimenet)", 300, 150);
    // The word address fills the byte slots and wordAddress is true, so no bit fields are made. No
    // and Nc are 0, so the side frame sits from 60 to 98.
    SensorLayout(d,
        { I::Name, I::Area, I::Word, I::WordSpin, 0, 0, 0, 0, { I::Right, I::Left, I::Above, I::Below },
            { { I::Symbol, "Rajzjel nézet (V1.0)" }, { I::Realistic, "Valósághű nézet" } }, I::Distance,
            I::DistanceSpin, "Érzékelők fajtája ",
            { { I::Inductive, "Induktív" }, { I::Capacitive, "Kapacitív" }, { I::Magnetic, "Mágneses" },
                { I::Ultrasonic, "Ultrahangos" } } },
        true);
    // Takes the place the contact frame has in the other sensors, 103 to 141, which is free
    // because No is 0.
    d.Frame("Analóg tartomány", 7, 103, 140, 38);
    d.Radio(I::Unipolar, "Egypólus (+)", 14, 115, 120);
    d.Radio(I::Bipolar, "Kétpúlus (+/-)", 14, 127, 120);
    d.OkCancel(188, 129, true);
    return d.Template();
}

} // namespace morvane::res
