#pragma once
// The columns of the element table, by their labels: column 0 to column 3200 in steps of 100.
// The element table, the edit buffer, the scene file and the placement tables all name columns
// this way.

#include <array>
#include <optional>

namespace morvane::scene {

enum class ElementColumn : int {
    Deleted = 0, // 1 = removed by undo or cut; the columns stay
    Id = 100, // the slot's own index
    Type = 200, // ElementType; 0 = empty
    Name = 300, // text
    X1 = 400,
    Y1 = 500,
    X2 = 600,
    Y2 = 700,
    RunX1 = 800, // the rectangle saved at RUN
    RunY1 = 900,
    RunX2 = 1000,
    RunY2 = 1100,
    RunValue = 1200, // a valve's column 1900 saved at RUN
    Area = 1300, // I/O area: 0 I, 1 Q, 2 IW; other uses by kind
    Byte = 1400,
    Byte2 = 1500,
    Bit = 1600,
    Bit2 = 1700,
    Option = 1800,
    Aux1 = 1900,
    Aux2 = 2000,
    Aux3 = 2100,
    Aux4 = 2200,
    Orientation = 2300,
    Variant = 2400, // subtype or variant; a drawing object's colour
    Shape = 2500,
    Speed = 2600,
    GroupMark = 2700,
    ParamText = 2800, // text: ElementParams, a display's or a caption's text
    FileText = 2900, // text: first picture, sound file, tank capacity
    FileText2 = 3000, // text: second picture of a custom element
    Aux5 = 3100, // picture index of kind 14; a further byte or bit elsewhere
    Counter = 3200, // stroke, frame, position or level counter while running
};

constexpr int Label(ElementColumn column)
{
    return static_cast<int>(column);
}

constexpr bool IsTextColumn(ElementColumn column)
{
    return column == ElementColumn::Name || column == ElementColumn::ParamText
        || column == ElementColumn::FileText || column == ElementColumn::FileText2;
}

// The column with that label; nothing for a number that is no label.
constexpr std::optional<ElementColumn> ColumnFromLabel(int label)
{
    if (label < 0 || label > 3200 || label % 100 != 0)
        return std::nullopt;
    return static_cast<ElementColumn>(label);
}

// The fourteen element parameters, columns 1300 to 2600 in order.
inline constexpr std::array<ElementColumn, 14> ParameterColumns { ElementColumn::Area, ElementColumn::Byte,
    ElementColumn::Byte2, ElementColumn::Bit, ElementColumn::Bit2, ElementColumn::Option, ElementColumn::Aux1,
    ElementColumn::Aux2, ElementColumn::Aux3, ElementColumn::Aux4, ElementColumn::Orientation,
    ElementColumn::Variant, ElementColumn::Shape, ElementColumn::Speed };

} // namespace morvane::scene
