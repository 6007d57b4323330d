#include "morvane/scene/PropertyEditing.h"

#include "morvane/scene/ElementType.h"

namespace morvane::scene {
namespace {

using C = ElementColumn;

std::vector<ElementColumn> Range(ElementColumn first, ElementColumn last)
{
    std::vector<ElementColumn> columns;
    for (int label = Label(first); label <= Label(last); label += 100)
        columns.push_back(static_cast<ElementColumn>(label));
    return columns;
}

std::vector<ElementColumn> Join(std::vector<ElementColumn> a, const std::vector<ElementColumn>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

std::vector<ElementColumn> ColumnsShownByDialog(int type, int variant)
{
    const std::vector<ElementColumn> sensor { C::Area, C::Byte, C::Bit, C::Option, C::Aux3, C::Aux4,
        C::Orientation, C::Variant };
    const std::vector<ElementColumn> display { C::Area, C::Byte, C::Bit, C::Option, C::Aux1, C::Aux2, C::Aux3,
        C::Aux4, C::Shape };
    const std::vector<ElementColumn> allTexts { C::Aux5, C::ParamText, C::FileText, C::FileText2 };
    switch (type) {
    case ElementType::ToggleSwitch:
    case ElementType::SelectorSwitch:
        return { C::Area, C::Byte, C::Bit, C::Option };
    case ElementType::PushButton:
        return { C::Area, C::Byte, C::Bit, C::Option, C::Variant, C::Shape };
    case ElementType::Keypad:
    case ElementType::BcdSwitch:
    case ElementType::SevenSegment:
        return { C::Area, C::Byte, C::Bit, C::Aux1, C::Aux2 };
    case ElementType::LimitSwitch:
    case ElementType::ProximitySensor:
    case ElementType::SlotSensor:
        return sensor;
    case ElementType::ColourSensor:
    case ElementType::AnalogSensor:
        return Join(sensor, { C::Shape });
    case ElementType::Lamp:
        return { C::Area, C::Byte, C::Bit, C::Variant, C::Shape };
    case ElementType::TextDisplay:
        return { C::Area, C::Byte, C::Bit, C::ParamText };
    case ElementType::Picture:
        if (variant == 1)
            return { C::Option, C::Aux2, C::Aux3, C::FileText };
        return { C::Area, C::Byte, C::Bit, C::Option, C::Aux2, C::Aux3, C::FileText, C::FileText2 };
    case ElementType::Sound:
        return { C::Area, C::Byte, C::Bit, C::Shape, C::FileText };
    case ElementType::GraphicDisplay:
    case ElementType::Potentiometer:
        return display;
    case ElementType::Motor:
        return Join(Range(C::Area, C::Option), Range(C::Aux3, C::Speed));
    case ElementType::Actuator:
    case ElementType::Tank:
        return Join(Range(C::Area, C::Speed), allTexts);
    case ElementType::Conveyor:
        return Join(Range(C::Area, C::Aux2), Range(C::Orientation, C::Speed));
    case ElementType::Door:
        return Join(Range(C::Byte, C::Aux3), Range(C::Orientation, C::Speed));
    case ElementType::Valve:
        return Join(Range(C::Byte, C::Aux3), { C::Variant, C::Shape });
    case ElementType::Pipe:
        return { C::Byte, C::Byte2, C::Bit, C::Bit2, C::Shape };
    case ElementType::Feeder:
        return Join(Range(C::Area, C::Speed), { C::Aux5 });
    case ElementType::StorageBin:
        return { C::Orientation, C::Variant };
    case ElementType::Lift:
        return Range(C::Area, C::Speed);
    case ElementType::Building:
        return { C::Orientation };
    case ElementType::Caption:
        return { C::ParamText };
    default:
        return {};
    }
}

void LoadEditBuffer(const ElementTable& table, int slot, ElementEditBuffer& buffer)
{
    const int type = table.Type.Get(slot);
    if (type != ElementType::Caption)
        buffer.Name = table.Name.Get(slot);
    for (const ElementColumn column : ColumnsShownByDialog(type, table.Variant.Get(slot))) {
        if (IsTextColumn(column))
            buffer.SetText(column, table.GetText(column, slot));
        else
            buffer.Set(column, table.Get(column, slot));
    }
}

} // namespace morvane::scene
