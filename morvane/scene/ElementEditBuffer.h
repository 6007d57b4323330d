#pragma once
// The values through which one element passes to and from its property dialog, with the same
// column labels as the element table. The buffer has no type, id or rectangle: the kind travels
// in PlacementKind and the rectangle comes from the mouse. It is never cleared: a column a
// dialog does not write keeps what the previous dialog left there.

#include "morvane/scene/ElementColumn.h"

#include <string>

namespace morvane::scene {

struct ElementEditBuffer {
    std::string Name; // column 300
    int Area = 0; // columns 1300 to 2600
    int Byte = 0;
    int Byte2 = 0;
    int Bit = 0;
    int Bit2 = 0;
    int Option = 0;
    int Aux1 = 0;
    int Aux2 = 0;
    int Aux3 = 0;
    int Aux4 = 0;
    int Orientation = 0;
    int Variant = 0;
    int Shape = 0;
    int Speed = 0;
    std::string ParamText; // column 2800, ElementParams
    std::string FileText; // column 2900
    std::string FileText2; // column 3000
    int Aux5 = 0; // column 3100

    // By label. Columns the buffer does not carry read 0 or empty and take no writes.
    int Get(ElementColumn column) const;
    void Set(ElementColumn column, int value);
    std::string GetText(ElementColumn column) const;
    void SetText(ElementColumn column, const std::string& text);

    bool operator==(const ElementEditBuffer&) const = default;
};

} // namespace morvane::scene
