/*
 * Edits a push button's properties: the base CBitAddressDlg shows, exchanges and writes the name
 * and bit address, while three button groups hold the contact, the shape and the colour.
 * ShowElement or ShowDefaults fills the dialog from the edit buffer or from fixed values, and
 * WriteBuffer copies the choices back.
 */
#include "morvane/dialogs/CPushButtonDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PushButtonIds;
}

CPushButtonDlg::CPushButtonDlg(platform::App& app, scene::MorvaneState& state)
    : CBitAddressDlg(app, scene::TemplateId(scene::PropertyDialog::PushButton), state,
        { I::Name, I::Area, I::Byte, I::ByteSpin, I::Bit, I::BitSpin }, 0)
    , contact_(AddChoice({ { I::No, 0 }, { I::Nc, 1 } }))
    , shape_(AddChoice({ { I::Round, 0 }, { I::Square, 1 } }))
    // Green is 0 although it is not the first button.
    , colour_(AddChoice({ { I::Green, 0 }, { I::Black, 1 }, { I::Blue, 2 }, { I::LightBlue, 3 },
          { I::Red, 4 }, { I::Violet, 5 }, { I::Yellow, 6 }, { I::White, 7 } }))
{
}

void CPushButtonDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    ShowAddress(buffer.Name, buffer.Byte, buffer.Bit);
    // Any nonzero Option is shown as the second contact button, and any nonzero Shape as the
    // second shape.
    Choose(contact_, buffer.Option == 0 ? 0 : 1);
    Choose(shape_, buffer.Shape == 0 ? 0 : 1);
    Choose(colour_, buffer.Variant);
}

void CPushButtonDlg::ShowDefaults()
{
    ShowAddress("Nyomógomb", 0, 0);
    Choose(contact_, 0);
    Choose(shape_, 0);
    Choose(colour_, 0);
}

void CPushButtonDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    WriteAddress(buffer);
    // An empty contact choice is unequal to 0 as well, so it also writes 1.
    buffer.Option = Chosen(contact_) == 0 ? 0 : 1;
    // value_or keeps the stored colour or shape when no button of that group is chosen.
    buffer.Variant = Chosen(colour_).value_or(buffer.Variant);
    buffer.Shape = Chosen(shape_).value_or(buffer.Shape);
}

} // namespace morvane::dialogs
