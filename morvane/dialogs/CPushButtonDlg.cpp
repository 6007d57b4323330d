#include "morvane/dialogs/CPushButtonDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace I = res::PushButtonIds;
}

CPushButtonDlg::CPushButtonDlg(platform::App& app, scene::MorvaneState& state)
    : CPropertyDlg(app, scene::TemplateId(scene::PropertyDialog::PushButton), state)
    , contact_(AddChoice({ { I::No, 0 }, { I::Nc, 1 } }))
    , shape_(AddChoice({ { I::Round, 0 }, { I::Square, 1 } }))
    // Green is 0 although it is not the first button.
    , colour_(AddChoice({ { I::Green, 0 }, { I::Black, 1 }, { I::Blue, 2 }, { I::LightBlue, 3 },
          { I::Red, 4 }, { I::Violet, 5 }, { I::Yellow, 6 }, { I::White, 7 } }))
{
    BindUpDown(I::ByteSpin, I::Byte, Byte);
    BindUpDown(I::BitSpin, I::Bit, Bit);
}

void CPushButtonDlg::DoDataExchange(platform::DataExchange& dx)
{
    dx.Text(I::Bit, Bit);
    dx.MinMaxInt(Bit, 0, 7);
    dx.Text(I::Byte, Byte);
    dx.MinMaxInt(Byte, 0, 7);
    dx.Text(I::Area, AreaText);
    dx.MaxChars(AreaText, 1);
    dx.Text(I::Name, NameText);
    dx.MaxChars(NameText, 15);
}

void CPushButtonDlg::ShowAddress()
{
    AreaText = "I";
    SetUpDown(I::ByteSpin, 0, 7, Byte);
    SetUpDown(I::BitSpin, 0, 7, Bit);
}

void CPushButtonDlg::ShowElement(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Byte = buffer.Byte;
    Bit = buffer.Bit;
    Choose(contact_, buffer.Option == 0 ? 0 : 1);
    Choose(shape_, buffer.Shape == 0 ? 0 : 1);
    Choose(colour_, buffer.Variant);
    ShowAddress();
}

void CPushButtonDlg::ShowDefaults()
{
    NameText = "Nyomógomb";
    Byte = 0;
    Bit = 0;
    Choose(contact_, 0);
    Choose(shape_, 0);
    Choose(colour_, 0);
    ShowAddress();
}

void CPushButtonDlg::WriteBuffer(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Area = 0;
    buffer.Byte = Byte;
    buffer.Bit = Bit;
    buffer.Option = Chosen(contact_) == 0 ? 0 : 1;
    buffer.Variant = Chosen(colour_).value_or(buffer.Variant);
    buffer.Shape = Chosen(shape_).value_or(buffer.Shape);
}

} // namespace morvane::dialogs
