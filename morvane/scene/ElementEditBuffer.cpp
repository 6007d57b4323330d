#include "morvane/scene/ElementEditBuffer.h"

#include <type_traits>

namespace morvane::scene {
namespace {

// The integer field of a label, for a const or a mutable buffer.
template <typename Buffer> auto IntField(Buffer& b, ElementColumn column)
{
    using Field = std::conditional_t<std::is_const_v<Buffer>, const int*, int*>;
    switch (column) {
    case ElementColumn::Area:
        return Field { &b.Area };
    case ElementColumn::Byte:
        return Field { &b.Byte };
    case ElementColumn::Byte2:
        return Field { &b.Byte2 };
    case ElementColumn::Bit:
        return Field { &b.Bit };
    case ElementColumn::Bit2:
        return Field { &b.Bit2 };
    case ElementColumn::Option:
        return Field { &b.Option };
    case ElementColumn::Aux1:
        return Field { &b.Aux1 };
    case ElementColumn::Aux2:
        return Field { &b.Aux2 };
    case ElementColumn::Aux3:
        return Field { &b.Aux3 };
    case ElementColumn::Aux4:
        return Field { &b.Aux4 };
    case ElementColumn::Orientation:
        return Field { &b.Orientation };
    case ElementColumn::Variant:
        return Field { &b.Variant };
    case ElementColumn::Shape:
        return Field { &b.Shape };
    case ElementColumn::Speed:
        return Field { &b.Speed };
    case ElementColumn::Aux5:
        return Field { &b.Aux5 };
    default:
        return Field { nullptr };
    }
}

template <typename Buffer> auto TextField(Buffer& b, ElementColumn column)
{
    using Field = std::conditional_t<std::is_const_v<Buffer>, const std::string*, std::string*>;
    switch (column) {
    case ElementColumn::Name:
        return Field { &b.Name };
    case ElementColumn::ParamText:
        return Field { &b.ParamText };
    case ElementColumn::FileText:
        return Field { &b.FileText };
    case ElementColumn::FileText2:
        return Field { &b.FileText2 };
    default:
        return Field { nullptr };
    }
}

} // namespace

int ElementEditBuffer::Get(ElementColumn column) const
{
    const int* field = IntField(*this, column);
    return field ? *field : 0;
}

void ElementEditBuffer::Set(ElementColumn column, int value)
{
    if (int* field = IntField(*this, column))
        *field = value;
}

std::string ElementEditBuffer::GetText(ElementColumn column) const
{
    const std::string* field = TextField(*this, column);
    return field ? *field : std::string {};
}

void ElementEditBuffer::SetText(ElementColumn column, const std::string& text)
{
    if (std::string* field = TextField(*this, column))
        *field = text;
}

} // namespace morvane::scene
