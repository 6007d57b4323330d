#include "morvane/dialogs/CActuatorDlg.h"

#include "morvane/res/PropertyDialogIds.h"
#include "platform/dialogs/DataExchange.h"

namespace morvane::dialogs {
namespace {
namespace A = res::ActuatorIds;
}

CActuatorDlg::CActuatorDlg(platform::App& app, int templateId, scene::MorvaneState& state, Buttons valves)
    : CPropertyDlg(app, templateId, state)
{
    if (!valves.empty())
        valve_ = AddChoice(std::move(valves));
    BindUpDown(A::Out1ByteSpin, A::Out1Byte, Out1Byte);
    BindUpDown(A::Out1BitSpin, A::Out1Bit, Out1Bit);
    BindUpDown(A::Out2ByteSpin, A::Out2Byte, Out2Byte);
    BindUpDown(A::Out2BitSpin, A::Out2Bit, Out2Bit);
}

void CActuatorDlg::ExchangeOutputs(platform::DataExchange& dx)
{
    dx.Text(A::Out1Bit, Out1Bit);
    dx.MinMaxInt(Out1Bit, 0, 7);
    dx.Text(A::Out2Bit, Out2Bit);
    dx.MinMaxInt(Out2Bit, 0, 7);
    dx.Text(A::Out1Byte, Out1Byte);
    dx.MinMaxInt(Out1Byte, 0, 7);
    dx.Text(A::Out2Byte, Out2Byte);
    dx.MinMaxInt(Out2Byte, 0, 7);
    dx.Check(A::Out1Box, Out1Used);
    dx.Check(A::Out2Box, Out2Used);
    dx.Text(A::Name, NameText);
    dx.Text(A::Out1Area, Out1Area);
    dx.Text(A::Out2Area, Out2Area);
}

void CActuatorDlg::SetOutputUpDowns()
{
    Out1Area = "Q";
    Out2Area = "Q";
    SetUpDown(A::Out1ByteSpin, 0, 7, Out1Byte);
    SetUpDown(A::Out1BitSpin, 0, 7, Out1Bit);
    SetUpDown(A::Out2ByteSpin, 0, 7, Out2Byte);
    SetUpDown(A::Out2BitSpin, 0, 7, Out2Bit);
}

void CActuatorDlg::ShowOutputs(const scene::ElementEditBuffer& buffer)
{
    NameText = buffer.Name;
    Out1Byte = buffer.Byte;
    Out1Bit = buffer.Bit;
    Out2Byte = buffer.Byte2;
    Out2Bit = buffer.Bit2;
    Out1Used = buffer.Shape == 1 || buffer.Shape == 11 ? 1 : 0;
    Out2Used = buffer.Shape >= 10 ? 1 : 0;
    if (valve_ >= 0)
        Choose(valve_, buffer.Area);
    SetOutputUpDowns();
}

void CActuatorDlg::ShowOutputDefaults(const std::string& name)
{
    NameText = name;
    Out1Byte = 0;
    Out1Bit = 0;
    Out2Byte = 0;
    Out2Bit = 1;
    Out1Used = 1;
    Out2Used = 1;
    SetOutputUpDowns();
}

void CActuatorDlg::WriteOutputs(scene::ElementEditBuffer& buffer)
{
    buffer.Name = NameText;
    buffer.Byte = Out1Byte;
    buffer.Bit = Out1Bit;
    buffer.Byte2 = Out2Byte;
    buffer.Bit2 = Out2Bit;
    buffer.Shape = (Out1Used != 0 ? 1 : 0) + (Out2Used != 0 ? 10 : 0);
    if (valve_ >= 0)
        buffer.Area = Chosen(valve_).value_or(buffer.Area);
}

void CActuatorDlg::OnChoice(int choice, int code)
{
    if (choice != valve_)
        return;
    // A monostable valve drives one way only; the others both ways.
    Out1Used = 1;
    Out2Used = code == 0 ? 0 : 1;
    CheckDlgButton(res::ActuatorIds::Out1Box, Out1Used);
    CheckDlgButton(res::ActuatorIds::Out2Box, Out2Used);
}

} // namespace morvane::dialogs
