/*
 * Edits a rotary actuator on top of CStrokeDlg, which shows and writes the shared stroke fields.
 * The subtype is looked up in the Subtypes table by view and rest position. The turning radius
 * travels as text in FileText. RadiusText and RadiusOf convert it with to_chars and from_chars, so
 * the decimal point does not depend on the locale.
 */
#include "morvane/dialogs/CRotaryActuatorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/dialogs/DataExchange.h"

#include <charconv>
#include <cmath>

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
namespace S = res::StrokeIds;

// View (0 symbol, 1 realistic) and position at rest (0 home, 1 opposite) of each subtype.
constexpr int Subtypes[2][2] = { { 210, 220 }, { 230, 240 } };
} // namespace

std::string RadiusText(double radius)
{
    char text[64];
    // Fixed notation with six decimals turns 1.0 into "1.000000"; if the 64 characters do not
    // suffice, the fixed fallback text is returned.
    const auto [end, error] = std::to_chars(text, text + sizeof text, radius, std::chars_format::fixed, 6);
    return error == std::errc() ? std::string(text, end) : std::string("0.000000");
}

double RadiusOf(std::string_view text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so both are stripped first.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of the number, so "2.5 mm" gives 2.5.
    // No number, an out-of-range value or a non-finite one such as "inf" gives 0.
    return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

CRotaryActuatorDlg::CRotaryActuatorDlg(platform::App& app, scene::MorvaneState& state)
    : CStrokeDlg(app, scene::TemplateId(scene::PropertyDialog::RotaryActuator), state,
        { { { A::Monostable, 0 }, { A::Bistable, 1 }, { res::RotaryIds::Positioning, 2 } },
            { { S::View1, 0 }, { S::View2, 1 } } })
{
}

void CRotaryActuatorDlg::DoDataExchange(platform::DataExchange& dx)
{
    CStrokeDlg::DoDataExchange(dx);
    dx.Text(res::RotaryIds::Radius, Radius);
    dx.MinMaxDouble(Radius, 0.5, 5.0);
}

void CRotaryActuatorDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowStroke(buffer);
    // A Variant that is not in the table leaves both groups as they were; 230 selects view 1 and
    // rest position 0.
    for (int view = 0; view < 2; ++view)
        for (int start = 0; start < 2; ++start)
            if (buffer.Variant == Subtypes[view][start]) {
                Choose(view_, view);
                Choose(start_, start);
            }
    // A FileText without a leading number shows radius 0, which lies outside the 0.5 to 5.0 that
    // DoDataExchange accepts.
    Radius = RadiusOf(buffer.FileText);
}

void CRotaryActuatorDlg::ShowDefaults()
{
    ShowStrokeDefaults("Pneu fordítómű");
    Choose(valve_, 1);
    Choose(view_, 1);
    Radius = 1.0;
}

void CRotaryActuatorDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteStroke(buffer);
    const std::optional<int> start = Chosen(start_);
    const std::optional<int> view = Chosen(view_);
    // If either group is empty, the stored Variant is kept; view 1 with start 1 writes 240.
    if (start && view)
        buffer.Variant = Subtypes[*view][*start];
    // Only the first field, the speed back, carries a value; the middle and analog sensor fields
    // are written 0.
    buffer.ParamText = scene::FormatElementParams({ BackSpeed, 0, 0, 0, 0, 0, 0 });
    buffer.FileText = RadiusText(Radius);
}

} // namespace morvane::dialogs
