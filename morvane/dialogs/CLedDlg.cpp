/*
 * Edits an LED. CBitAddressDlg supplies the name, area, byte and bit rows, and this class adds two
 * radio groups: colour with codes 0 to 7 and shape with codes 0 and 1. The Show methods set the
 * address and both choices. WriteBuffer writes the address through the base, zeroes Option and
 * stores the chosen codes.
 */
#include "morvane/dialogs/CLedDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::LedIds;
}

CLedDlg::CLedDlg(platform::App& app, scene::MorvaneState& state)
    : CBitAddressDlg(app, scene::TemplateId(scene::PropertyDialog::Led), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin }, 1)
    , colour_(AddChoice({ { I::Green, 0 }, { I::Black, 1 }, { I::Blue, 2 }, { I::LightBlue, 3 },
          { I::Red, 4 }, { I::Violet, 5 }, { I::Yellow, 6 }, { I::White, 7 } }))
    , shape_(AddChoice({ { I::Round, 0 }, { I::Square, 1 } }))
{
}

void CLedDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowAddress(buffer.Name, buffer.Byte, buffer.Bit);
    Choose(colour_, buffer.Variant);
    Choose(shape_, buffer.Shape);
}

void CLedDlg::ShowDefaults()
{
    ShowAddress("Led", 0, 0);
    Choose(colour_, 0);
    Choose(shape_, 0);
}

void CLedDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteAddress(buffer);
    buffer.Option = 0;
    // If no colour or shape radio is chosen, Variant and Shape keep their current values.
    buffer.Variant = Chosen(colour_).value_or(buffer.Variant);
    buffer.Shape = Chosen(shape_).value_or(buffer.Shape);
}

} // namespace morvane::dialogs
