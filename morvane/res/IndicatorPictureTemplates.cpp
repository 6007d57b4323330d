// Templates of the indicators' dialogs (LED, seven-segment and text display, sound signal,
// graphic display), of the two picture dialogs and of the caption's.
#include "morvane/res/DialogLayout.h"
#include "morvane/res/PropertyDialogIds.h"
#include "morvane/res/PropertyTemplates.h"
#include "platform/windows/ControlCodes.h"

namespace morvane::res {
namespace {

constexpr int NameLabel = 25;
constexpr int AddressLabel = 32;

} // namespace

platform::DialogTemplate LedTemplate()
{
    namespace I = LedIds;
    DialogLayout d("Világító dióda (LED)", 280, 128);
    d.Name(I::Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 150, 30);
    d.Address("Kimenet:", AddressLabel, 14, 36, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin);
    d.Frame("Formátum", 7, 60, 150, 40);
    d.Radio(I::Round, "Kör alakú", 14, 72, 100);
    d.Radio(I::Square, "Négyszögletes", 14, 85, 100);
    // The LED's yellow is spelt "Sága".
    d.Colours(162, 25, { I::Black, I::Blue, I::Green, I::LightBlue, I::Red, I::Violet, I::Yellow, I::White },
        { "Fekete", "Kék", "Zöld", "Világoskék", "Piros", "Lila", "Sága", "Fehér" });
    d.OkCancel(168, 107, true);
    return d.Template();
}

platform::DialogTemplate SevenSegmentTemplate()
{
    namespace I = SevenSegmentIds;
    return MultiBitTemplate({ "7sz. LED kijelző (Közös katód)", "Kimenet:", I::Name, I::Area, I::Byte,
        I::ByteSpin, I::Bit, I::BitSpin, { { "Kijelzők száma:", I::Digits, I::DigitsSpin } }, I::EndArea,
        I::EndByte, I::EndBit });
}

platform::DialogTemplate TextDisplayTemplate()
{
    namespace I = TextDisplayIds;
    DialogLayout d("Szöveg kijelző", 222, 95);
    d.Name(I::Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 150, 63);
    d.Address("Kimenet:", AddressLabel, 14, 36, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin);
    d.Label("Szöveg:", 14, 56, 40);
    d.Edit(I::Text, 14, 67, 136);
    d.OkCancel(165, 7);
    return d.Template();
}

platform::DialogTemplate SoundTemplate()
{
    namespace I = SoundIds;
    DialogLayout d("Hangjelzők", 222, 160);
    d.Name(I::Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 150, 30);
    d.Address("Kimenet:", AddressLabel, 14, 36, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin);
    d.Frame("Hangjelzők kiválasztása", 7, 60, 150, 93);
    d.Radio(I::Bell, "Csengő", 14, 72, 120);
    d.Radio(I::Siren, "Sziréna", 14, 84, 120);
    d.Radio(I::Horn, "Kürt", 14, 96, 120);
    d.Radio(I::Buzzer, "Berregő", 14, 108, 120);
    d.Radio(I::Wave, "Egyedi hangzás (WAV)", 14, 120, 120);
    d.Edit(I::File, 24, 134, 126);
    d.OkCancel(165, 7);
    return d.Template();
}

platform::DialogTemplate BarGraphTemplate()
{
    namespace I = BarGraphIds;
    return ScaleTemplate({ "Grafikus kijelzők", "Kimenet:", I::Name, I::Area, I::Word, I::WordSpin,
        { { I::Vertical, "Függőleges sáv" }, { I::Horizontal, "Vízszintes sáv" },
            { I::Pointer, "Mutatós műszer" }, { I::Number, "Számkijelzés" } },
        I::Unipolar, I::Bipolar, "Skála számozás",
        { { I::UpperRaw, "Felső határérték  AQ :" }, { I::LowerRaw, "Alsó határérték   AQ :" },
            { I::UpperValue, "Felső határ számérték" }, { I::LowerValue, "Alsó határ számérték" } },
        "Mérési egység számérték:", I::Unit });
}

platform::DialogTemplate CustomElementTemplate()
{
    namespace I = PictureIds;
    DialogLayout d("Egyéni objektum készítés (be/kimenet, kép beillesztés)", 290, 162);
    d.Name(I::Name, 7, 7, NameLabel, 80);
    d.Frame("", 7, 25, 276, 30);
    constexpr int label = 62;
    d.Label("Bemenet/Kimenet:", 14, 38, label);
    d.Shown(I::Area, 14 + label, 36, 13);
    d.Spin(I::AreaSpin, 14 + label + 13, 36);
    d.Number(I::Byte, I::ByteSpin, 14 + label + 26, 36, 16);
    d.Number(I::Bit, I::BitSpin, 14 + label + 53, 36, 16);
    d.Frame("", 7, 60, 276, 40);
    d.Button(I::Browse1, "0  Alap helyzeti (BMP) kép      ", 14, 68, 120);
    d.Edit(I::File1, 138, 69, 138, platform::ES_READONLY);
    d.Button(I::Browse2, "1  Bekapcsolt helyzeti (BMP) kép", 14, 83, 120);
    d.Edit(I::File2, 138, 84, 138, platform::ES_READONLY);
    d.Check(I::Transparent, "Átlátszó", 14, 110, 60);
    d.Frame("Nagyítás", 80, 104, 140, 32);
    d.Check(I::StretchX, "X - Vízszintes irányú nagyítás", 86, 114, 130);
    d.Check(I::StretchY, "Y - Függőleges irányú nagyítás", 86, 124, 130);
    d.OkCancel(178, 141, true, "Mégsem");
    return d.Template();
}

platform::DialogTemplate PictureTemplate()
{
    namespace I = PictureIds;
    DialogLayout d("Kép beillesztés", 260, 100);
    d.Name(I::Name, 7, 7, NameLabel, 120);
    d.Frame("", 7, 25, 246, 26);
    d.Button(I::Browse1, "BMP kép", 14, 32, 50);
    d.Edit(I::File1, 68, 33, 178, platform::ES_READONLY);
    d.Check(I::Transparent, "Átlátszó", 14, 62, 60);
    d.Frame("Átméretezés (Nagyítás)", 80, 55, 110, 38);
    d.Check(I::StretchX, "X - Vízszintes nagyítás", 86, 66, 100);
    d.Check(I::StretchY, "Y - Függőleges nagyítás", 86, 78, 100);
    d.OkCancel(203, 58, false);
    return d.Template();
}

platform::DialogTemplate CaptionTemplate()
{
    DialogLayout d("Szöveg felirat", 250, 48);
    d.Edit(CaptionIds::Text, 7, 9, 180);
    d.OkCancel(193, 7, false);
    return d.Template();
}

} // namespace morvane::res
