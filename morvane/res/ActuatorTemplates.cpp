// Templates of the kind-19 actuators' dialogs: the pneumatic cylinder, the pneumatic and the
// electric linear axis, the rotary actuator, the suction cup, the gripper, the machines and the
// aluminium profile.
#include "morvane/res/DialogLayout.h"
#include "morvane/res/PropertyDialogIds.h"
#include "morvane/res/PropertyTemplates.h"
#include "platform/windows/ControlCodes.h"

#include <string>
#include <vector>

namespace morvane::res {
namespace {

namespace A = ActuatorIds;
namespace S = StrokeIds;

using Texts = std::vector<std::string>;

// The name and the two output rows, each a check box that shows whether the output is used.
void OutputRows(DialogLayout& d, const std::string& first, const std::string& second, int labelWidth)
{
    d.Name(A::Name, 7, 7, 25, 120);
    d.Frame("", 7, 24, 110 + labelWidth - 14, 44);
    d.Check(A::Out1Box, first, 14, 36, labelWidth - 4, false);
    d.AddressFields(
        14 + labelWidth, 35, A::Out1Area, A::Out1Byte, A::Out1ByteSpin, A::Out1Bit, A::Out1BitSpin);
    d.Check(A::Out2Box, second, 14, 52, labelWidth - 4, false);
    d.AddressFields(
        14 + labelWidth, 51, A::Out2Area, A::Out2Byte, A::Out2ByteSpin, A::Out2Bit, A::Out2BitSpin);
}

// Radio buttons in a frame, row by row in `columns` columns from the frame's top.
void RadioFrame(DialogLayout& d, const std::string& frame, int x, int y, int cx, const std::vector<int>& ids,
    const Texts& texts, int columns = 1)
{
    const int count = static_cast<int>(ids.size());
    const int rows = (count + columns - 1) / columns;
    const int width = (cx - 12) / columns;
    d.Frame(frame, x, y, cx, 14 + 12 * rows);
    for (int i = 0; i < count; ++i)
        d.Radio(ids[static_cast<std::size_t>(i)], texts[static_cast<std::size_t>(i)],
            x + 7 + (i / rows) * width, y + 12 + 12 * (i % rows), width - 2);
}

// The four sides, two by two.
void SideFrame(DialogLayout& d, const std::string& frame, int x, int y, int cx, const Texts& texts)
{
    d.Frame(frame, x, y, cx, 38);
    const int ids[] = { S::Side0, S::Side1, S::Side2, S::Side3 };
    for (int i = 0; i < 4; ++i)
        d.Radio(ids[i], texts[static_cast<std::size_t>(i)], x + 7 + (i / 2) * (cx / 2), y + 12 + 12 * (i % 2),
            cx / 2 - 10);
}

// One slider or two side by side, each with its caption above it.
void SpeedFrame(DialogLayout& d, const std::string& frame, int x, int y, int cx, const Texts& captions)
{
    d.Frame(frame, x, y, cx, 56);
    const int sliders[] = { S::OutSlider, S::BackSlider };
    const int width = (cx - 14) / static_cast<int>(captions.size());
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const int left = x + 7 + static_cast<int>(i) * width;
        d.Label(captions[i], left + 2, y + 11, width - 6);
        d.Slider(sliders[i], left, y + 21, width - 4);
    }
}

// A sensor row: its check box and its address.
void SensorRow(DialogLayout& d, int x, int y, int labelWidth, int box, const std::string& text, int area,
    int byte, int byteSpin, int bit, int bitSpin)
{
    d.Check(box, text, x, y + 1, labelWidth - 4);
    d.AddressFields(x + labelWidth, y, area, byte, byteSpin, bit, bitSpin);
}

// The analog position row: check box, "IW" and the word with its up-down.
void AnalogRow(DialogLayout& d, int x, int y, int labelWidth, const std::string& text)
{
    d.Check(S::AnalogBox, text, x, y + 1, labelWidth - 4);
    d.Shown(S::AnalogArea, x + labelWidth, y, 16);
    d.Number(S::AnalogWord, S::AnalogSpin, x + labelWidth + 18, y, 20);
}

void MovedObject(DialogLayout& d, const std::string& frame, int x, int y, int cx)
{
    d.Frame(frame, x, y, cx, 30);
    d.Edit(S::MovedObject, x + 7, y + 12, cx - 14);
}

void RangeFrame(DialogLayout& d, int x, int y, int cx)
{
    d.Frame("Analóg tartomány", x, y, cx, 28);
    d.Radio(S::Unipolar, "Egypólus (+)", x + 7, y + 12, 70);
    d.Radio(S::Bipolar, "Kétpúlus (+/-)", x + 85, y + 12, 80);
}

} // namespace

platform::DialogTemplate CylinderTemplate()
{
    DialogLayout d("Pneumatikus munkahenger", 400, 276);
    OutputRows(d, "Előre (kifelé mozgás):", "Vissza alaphelyzetbe:", 95);
    RadioFrame(d, "", 7, 72, 190, { A::Monostable, A::Bistable },
        { "Elektromos monostabil szelep", "Elektromos bistabil szelep" });
    RadioFrame(d, "Grafikai megjelenítés", 7, 114, 95, { S::View1, S::View2, S::View3 },
        { "Rajzjel nézet (V1.0)", "Henger forma", "Négyszögletes" });
    RadioFrame(d, "Kezdeti helyzet beállítás", 106, 114, 91, { S::AtHome, S::AtEnd },
        { "Benti helyzet", "Kitolt helyzet" });
    SideFrame(d, "Elhelyezés", 7, 168, 190, { "Jobra", "Balra", "Felfelé", "Lefelé" });
    SpeedFrame(d, "Mozgás sebessége", 7, 210, 190, { "Kifelé mozgás", "Befelé mozgás" });

    d.Frame("Mágneses érzékelők helyzete", 203, 24, 190, 84);
    constexpr int label = 95;
    SensorRow(d, 210, 36, label, S::HomeBox, "Alaphelyzet (bent):", S::HomeArea, S::HomeByte, S::HomeByteSpin,
        S::HomeBit, S::HomeBitSpin);
    SensorRow(d, 210, 53, label, S::MiddleBox, "Közép helyzet:", CylinderIds::MiddleArea,
        CylinderIds::MiddleByte, S::MiddleByteSpin, S::MiddleBit, S::MiddleBitSpin);
    SensorRow(d, 210, 70, label, S::EndBox, "Kitolt véghelyzet:", S::EndArea, S::EndByte, S::EndByteSpin,
        S::EndBit, S::EndBitSpin);
    AnalogRow(d, 210, 87, label, "Analóg helyzet érzék.:");
    RangeFrame(d, 203, 112, 190);
    MovedObject(d, "Másik objekt. mozgatás", 203, 144, 190);
    d.OkCancel(283, 255, true);
    return d.Template();
}

platform::DialogTemplate PneumaticAxisTemplate()
{
    DialogLayout d("Pneumatikus lineáris tengelyek", 400, 300);
    OutputRows(d, "Előre mozgás:", "Vissza alaphelyzetbe:", 95);
    RadioFrame(d, "", 7, 72, 190, { A::Monostable, A::Bistable, PneumaticAxisIds::Positioning },
        { "Elektromos monostabil útszelep", "Elektromos bistabil útszelep",
            "Elektromos útszelep monstabil (Pozicionált)" });
    RadioFrame(d, "Grafikai megjelenítés", 7, 126, 190, { S::View1, S::View2, S::View3, S::View4, S::View5 },
        { "Rajzjel nézet (V1.0)", "Valósághű (zárt rövid)", "Valósághű (nyitott rövid)",
            "Valósághű (zárt hosszú)", "Valósághű (nyitott hosszú)" });
    RadioFrame(d, "Mozgatórész kezdeti helyzet", 7, 204, 190, { S::AtHome, S::AtEnd },
        { "Alaphelyzet", "Ellentétes véghelyzet" }, 2);
    SideFrame(d, "Elhelyezés", 7, 236, 190, { "Bal oldalon", "Jobb oldalon", "Felül", "Alul" });

    d.Frame("Helyzet érzékelők (Reed)", 203, 24, 190, 84);
    constexpr int label = 95;
    SensorRow(d, 210, 36, label, S::HomeBox, "Alaphelyzet érzékelő:", S::HomeArea, S::HomeByte,
        S::HomeByteSpin, S::HomeBit, S::HomeBitSpin);
    SensorRow(d, 210, 53, label, S::MiddleBox, "Közép helyzet érzékelő:", PneumaticAxisIds::MiddleArea,
        PneumaticAxisIds::MiddleByte, S::MiddleByteSpin, S::MiddleBit, S::MiddleBitSpin);
    SensorRow(d, 210, 70, label, S::EndBox, "Véghelyzet érzékelő:", S::EndArea, S::EndByte, S::EndByteSpin,
        S::EndBit, S::EndBitSpin);
    AnalogRow(d, 210, 87, label, "Analóg pozíció érzélelő");
    RangeFrame(d, 203, 112, 190);
    MovedObject(d, "Másik objektum mozgatása", 203, 144, 190);
    SpeedFrame(d, "Sebesség beállítás", 203, 178, 190, { "Kifelé mozgás", "Befelé mozgás" });
    d.OkCancel(283, 279, true);
    return d.Template();
}

platform::DialogTemplate RotaryActuatorTemplate()
{
    DialogLayout d("Pneumatikus fordítómű", 400, 240);
    OutputRows(d, "Jobbra forgatás:", "Ballra forgatás:", 95);
    RadioFrame(d, "", 7, 72, 190, { A::Monostable, A::Bistable, RotaryIds::Positioning },
        { "Elektromos monostabil útszelep", "Elektromos bistabil útszelep",
            "Elektromos monostabil útszelep (Pozicionáló)" });
    RadioFrame(d, "Grafikai megjelenítés", 7, 126, 95, { S::View1, S::View2 },
        { "Rajzjel nézet (V1.0)", "Valósághű nézet" });
    RadioFrame(d, "Kar kezdeti helyzete", 106, 126, 91, { S::AtHome, S::AtEnd },
        { "Alap helyzet", "Ellentétes helyzet" });
    SideFrame(
        d, "Elhelyezés", 7, 168, 190, { "Kar bal oldalon", "Kar jobb oldalon", "Kar felül", "Kar alul" });

    d.Frame("Pozíció érzékelők", 203, 24, 190, 50);
    constexpr int label = 95;
    SensorRow(d, 210, 36, label, S::HomeBox, "Alaphelyzet érzékelő:", S::HomeArea, S::HomeByte,
        S::HomeByteSpin, S::HomeBit, S::HomeBitSpin);
    SensorRow(d, 210, 53, label, S::EndBox, "Véghelyzet érzékelő:", S::EndArea, S::EndByte, S::EndByteSpin,
        S::EndBit, S::EndBitSpin);
    SpeedFrame(d, "Sebesség beállítás", 203, 78, 190, { "Kifelé mozgás", "Visszafelé mozgás" });
    MovedObject(d, "Másik objekt. mozgatás", 203, 138, 190);
    d.Frame("Forgás tengely sugara", 203, 172, 190, 30);
    d.Edit(RotaryIds::Radius, 210, 184, 40, platform::ES_RIGHT);
    d.Label("0.5-5.0", 256, 186, 40);
    d.OkCancel(283, 219, true);
    return d.Template();
}

platform::DialogTemplate ElectricAxisTemplate()
{
    namespace E = ElectricAxisIds;
    DialogLayout d("Elektromos lineáris tengelyek", 478, 228);
    OutputRows(d, "Előre (jobbra) mozgás", "Hátra (balra) mozgás", 95);
    RadioFrame(d, "Grafikai megjelenítés", 7, 72, 95, { S::View1, S::View2, S::View3 },
        { "Valósághű 1", "Valósághű 2", "Valósághű 3" });
    RadioFrame(d, "Mozgatórész helyzete", 106, 72, 91, { S::AtHome, S::AtEnd },
        { "Motor felől", "Ellentétes oldalon" });
    SideFrame(d, "Motor helyzete", 7, 126, 190,
        { "Motor bal oldalon", "Motor jobb oldalon", "Motor alul", "Motor felül" });
    SpeedFrame(d, "Sebesség beállítása", 7, 168, 190, { "" });

    const std::vector<std::string> kinds = { "Görgős kapcsoló", "Induktív érzékelő", "Kapacitív érzékelő",
        "Mágneses érzékelő", "Fényérzékelő reflexiós", "Színérzékelő reflexiós" };
    d.Frame("Pozíció érzékelők", 203, 24, 268, 84);
    constexpr int label = 95;
    SensorRow(d, 210, 36, label, S::HomeBox, "Alaphelyzeti érzékelő:", S::HomeArea, S::HomeByte,
        S::HomeByteSpin, S::HomeBit, S::HomeBitSpin);
    d.Combo(E::HomeKind, 375, 36, 88, kinds);
    SensorRow(d, 210, 53, label, S::MiddleBox, "Középső érzékelő", E::MiddleArea, E::MiddleByte,
        S::MiddleByteSpin, S::MiddleBit, S::MiddleBitSpin);
    d.Combo(E::MiddleKind, 375, 53, 88, kinds);
    SensorRow(d, 210, 70, label, S::EndBox, "Véghelyzet érzékelő:", S::EndArea, S::EndByte, S::EndByteSpin,
        S::EndBit, S::EndBitSpin);
    d.Combo(E::EndKind, 375, 70, 88, kinds);
    AnalogRow(d, 210, 87, label, "Analóg pozíc. érzékelő:");
    RangeFrame(d, 203, 112, 190);
    MovedObject(d, "Másik objekt. mozgatás", 203, 144, 190);
    d.OkCancel(361, 207, true);
    return d.Template();
}

platform::DialogTemplate SuctionCupTemplate()
{
    namespace C = SuctionCupIds;
    DialogLayout d("Szívókorong (Vákuum megfogó)", 275, 150);
    OutputRows(d, "Szívás:", "Lefújás:", 67);
    RadioFrame(d, "", 7, 72, 163, { A::Monostable, A::Bistable },
        { "Elektromos monostabil útszelep", "Elektromos bistabil útszelep" });
    d.Frame("", 7, 114, 163, 28);
    SensorRow(d, 14, 126, 80, C::SensorBox, "Vákuum érzékelés", C::SensorArea, C::SensorByte,
        C::SensorByteSpin, C::SensorBit, C::SensorBitSpin);
    RadioFrame(
        d, "", 176, 24, 92, { C::Symbol, C::Realistic }, { "Rajzjel nézet (V1.0)", "Valósághű nézet" });
    d.OkCancel(218, 110);
    return d.Template();
}

platform::DialogTemplate GripperTemplate()
{
    namespace G = GripperIds;
    DialogLayout d("Megfogó", 290, 170);
    OutputRows(d, "Megfogó nyitás:", "Megfogó zárás:", 68);
    RadioFrame(d, "", 7, 72, 161, { A::Monostable, A::Bistable },
        { "Elektromos vezérlésű monostabil szelep", "Elektromos vezérlésű bistabil szelep" });
    d.Frame("Mágneses helyzetérzékelő (Reed kontaktus)", 7, 114, 161, 44);
    SensorRow(d, 14, 126, 78, G::ClosedBox, "Megfogó zárva:", G::ClosedArea, G::ClosedByte, G::ClosedByteSpin,
        G::ClosedBit, G::ClosedBitSpin);
    SensorRow(d, 14, 142, 78, G::OpenBox, "Megfogó nyitva:", G::OpenArea, G::OpenByte, G::OpenByteSpin,
        G::OpenBit, G::OpenBitSpin);
    RadioFrame(
        d, "", 173, 24, 110, { G::Electric, G::Pneumatic }, { "Elektromos megfogó", "Pneumatik. megfogó" });
    d.OkCancel(233, 136);
    return d.Template();
}

platform::DialogTemplate MachineTemplate()
{
    namespace M = MachineIds;
    DialogLayout d("Elektromos motor meghajtású gépek", 262, 140);
    OutputRows(d, "Indítás ", "Megállítás", 60);
    RadioFrame(d, "", 7, 72, 153, { A::Monostable, A::Bistable }, { "Monostabil", "Bistabil" });
    RadioFrame(d, "Gépválasztás", 165, 24, 90,
        { M::Drill, M::Saw1, M::Saw2, M::Mixer, M::Pump, M::Fan, M::Compressor },
        { "Fúrógép", "Körfűrész 1", "Körfűrész 2", "Keverő", "Szívattyú", "Ventilátor", "Kompresszor" });
    d.OkCancel(7, 119, true);
    return d.Template();
}

platform::DialogTemplate AluProfileTemplate()
{
    namespace P = AluProfileIds;
    DialogLayout d("Alu profil", 250, 150);
    d.Name(P::Name, 7, 7, 25, 100);
    RadioFrame(d, "Elhelyezés", 7, 24, 115, { P::Horizontal, P::Vertical },
        { "Vízszintes pozició", "Függőleges pozició" });
    RadioFrame(d, "Típus", 7, 66, 115, { P::OneStripe, P::TwoStripes, P::NoStripe },
        { "Egy sávos", "Két sávos", "Nincs sáv" });
    RadioFrame(d, "Szín", 128, 24, 115, { P::Light, P::Dark }, { "Világos felület", "Sötét felület" });
    d.Frame("", 128, 66, 115, 62);
    d.Check(P::StretchX, "X - Vízszintes nagyítás", 135, 76, 104);
    d.Check(P::StretchY, "Y - Függőleges nagyítás", 135, 89, 104);
    d.Check(P::NotVisible, "A tárgy nem látható", 135, 102, 104);
    d.Check(P::StaysVisible, "A tárgy látható marad", 135, 115, 104);
    d.OkCancel(7, 129, true);
    return d.Template();
}

} // namespace morvane::res
