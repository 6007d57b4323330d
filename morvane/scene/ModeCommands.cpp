#include "morvane/scene/ModeCommands.h"

#include "morvane/scene/ElementType.h"
#include "morvane/scene/MorvaneState.h"
#include "morvane/scene/SceneEdits.h"

#include <iterator>

namespace morvane::scene {
namespace {

bool IsContact(int type)
{
    return type == ElementType::ToggleSwitch || type == ElementType::PushButton
        || type == ElementType::LimitSwitch || type == ElementType::ProximitySensor
        || type == ElementType::SlotSensor || type == ElementType::ColourSensor;
}

// The kinds that move while running: RUN saves their rectangles, STOP and Edit restore them.
bool KeepsRunRectangle(int type)
{
    return type == ElementType::Actuator || type == ElementType::Picture || type == ElementType::Conveyor
        || type == ElementType::LimitSwitch || type == ElementType::ProximitySensor
        || type == ElementType::SlotSensor || type == ElementType::ColourSensor
        || type == ElementType::AnalogSensor;
}

// Actuators that rest extended: the single-acting cylinders and the electric axes that park out.
bool RestsExtendedAtRun(int subtype)
{
    return (subtype >= 21 && subtype <= 26) || subtype == 31 || subtype == 33 || subtype == 35;
}

// A mode command's own changes to the scene are no edit; an edit made before it stays one.
class ModeChange {
public:
    explicit ModeChange(MorvaneState& state)
        : state_(state)
        , fromEdit_(state.Modes.EditModeFlag == 1)
    {
        SceneEdited(state_);
    }
    ~ModeChange() { ModeChangeIsNoEdit(state_); }
    ModeChange(const ModeChange&) = delete;
    ModeChange& operator=(const ModeChange&) = delete;

    // Whether the command began in edit mode.
    bool FromEdit() const { return fromEdit_; }

private:
    MorvaneState& state_;
    bool fromEdit_;
};

// The mode pane of the Ethernet connect commands, by EthernetPlc.
constexpr const char* Connecting[] = { "Conectando LOGO", "Conectando S7-1200", "Conectando S7-1500" };
constexpr const char* Connected[] = { "Conexión LOGO", "Conexión S7-1200", "Conexión S7-1500" };
constexpr const char* NotConnected[]
    = { "Sin conexión LOGO", "Sin conexión S7-1200", "Sin conexión S7-1500" };
static_assert(std::size(Connecting) == EthernetPlcCount && std::size(Connected) == EthernetPlcCount
    && std::size(NotConnected) == EthernetPlcCount);

void ClearSelection(MorvaneState& state)
{
    SelectionState& selection = state.Edit.Selection;
    selection.OneSelectedFlag = 0;
    selection.SelectAllFlag = 0;
    selection.RubberBandFlag = 0;
    selection.GroupFlag = 0;
    selection.GroupModeFlag = 0;
}

} // namespace

ModeCommands::ModeCommands(MorvaneState& state, ModeHost& host, ModeLinks& links)
    : state_(state)
    , host_(host)
    , links_(links)
{
}

bool ModeCommands::SerialLinkChosen() const
{
    const LinkKind& kind = state_.Links.Kind;
    return kind.LinkLogo == 0 && kind.LinkS71200 == 0 && kind.LinkS71500 == 0;
}

void ModeCommands::ContactsAtRest()
{
    ElementTable& table = state_.Elements;
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot)
        if (table.IsLive(slot) && IsContact(table.Type.Get(slot)))
            state_.Io.InputBitImage.Set(
                table.Byte.Get(slot), table.Bit.Get(slot), table.Option.Get(slot) != 0 ? 1 : 0);
}

void ModeCommands::ResetSelectorInputs(int slot)
{
    ElementTable& table = state_.Elements;
    const int positions = table.Option.Get(slot);
    if (positions < 1 || positions > 4)
        return;
    table.Counter.Set(slot, 0);
    BitImage& inputs = state_.Io.InputBitImage;
    const int byte = table.Byte.Get(slot);
    const int bit = table.Bit.Get(slot);
    if (positions == 1) {
        inputs.Set(byte, bit, 0);
        return;
    }
    inputs.SetAfter(byte, bit, 0, 1);
    for (int n = 1; n < positions; ++n)
        inputs.SetAfter(byte, bit, n, 0);
}

void ModeCommands::ModeEntry(bool fromEdit)
{
    state_.Modes.EditModeFlag = 0;
    state_.Edit.DrawingTool = 0;
    ClearSelection(state_);
    state_.Links.S5RestartFlag = 1;

    // While the serial PLC does not answer, the inputs and strokes stay as they are.
    const bool linkUp = state_.Links.LinkErrorFlag == 0;
    // A run from edit mode starts from the inputs the scene's elements set: nothing that an
    // element since removed or changed, or the scene before, set stays and is sent.
    if (fromEdit && linkUp)
        state_.Io.ClearInputs();
    if (linkUp)
        ContactsAtRest();
    ElementTable& table = state_.Elements;
    BitImage& inputs = state_.Io.InputBitImage;
    for (table.CurrentSlot = 0; table.CurrentSlot < ElementTable::SlotCount; ++table.CurrentSlot) {
        const int slot = table.CurrentSlot;
        if (!table.IsLive(slot))
            continue;
        const int type = table.Type.Get(slot);
        if (type == ElementType::SelectorSwitch) {
            ResetSelectorInputs(slot);
        } else if (type == ElementType::Actuator) {
            if (linkUp)
                table.Counter.Set(slot, 0);
            table.RetractLatch.Set(slot, 0);
            table.ExtendLatch.Set(slot, 0);
            const int subtype = table.Variant.Get(slot);
            int rest = -1;
            if (subtype >= 20 && subtype <= 25)
                rest = 110;
            else if (subtype == 31 || subtype == 33 || subtype == 35)
                rest = 350;
            else if (subtype == 220)
                rest = 90;
            else if (subtype == 240)
                rest = 170;
            if (rest >= 0) {
                table.Counter.Set(slot, rest);
                table.ExtendLatch.Set(slot, 1);
            }
        } else if (type == ElementType::Conveyor || type == ElementType::Tank) {
            if (linkUp)
                table.Counter.Set(slot, 0);
        } else if (type == ElementType::Door) {
            if (linkUp)
                table.Counter.Set(slot, 0);
            // Closed-position input at Orientation.Variant, open-position input at Shape.Option.
            inputs.Set(table.Orientation.Get(slot), table.Variant.Get(slot), 1);
            inputs.Set(table.Shape.Get(slot), table.Option.Get(slot), 0);
            table.Area.Set(slot, 1);
            table.Aux5.Set(slot, 0);
        } else if (type == ElementType::Feeder) {
            table.Option.Set(slot, 0);
        } else if (type == ElementType::Lift) {
            table.Counter.Set(slot, 0);
            table.LiftDoorPosition.Set(slot, 0);
        }
    }
    state_.Workpieces.Empty();
}

void ModeCommands::OnConnectPpi()
{
    const ModeChange change(state_);
    if (state_.Modes.SimulationModeFlag == 1 && state_.Links.S5ProgramFlag == 0)
        host_.EmptyClipboard();
    LinkKind& kind = state_.Links.Kind;
    kind.Clear();
    kind.LinkPpi = 1;
    state_.Modes.ConnectionModeFlag = 1;
    state_.Modes.SimulationModeFlag = 0;
    state_.BackgroundRepaintFlag = 1;
    ModeEntry(change.FromEdit());

    if (!links_.OpenSerialPort(state_)) {
        host_.SetPaneText(MessagePane, ModeTexts::LinkError);
        host_.Beep();
        kind.Clear();
        state_.Modes.EditModeFlag = 1;
        state_.Modes.ConnectionModeFlag = 0;
    }
    if (state_.Links.LinkReopenFlag == 0) {
        state_.BackgroundRepaintFlag = 1;
        host_.InvalidateView(false);
        host_.SetPaneText(ModePane, ModeTexts::NoS7200);
    } else {
        state_.BackgroundRepaintFlag = 0;
    }
    state_.Links.LinkReopenFlag = 0;
    kind.LinkLogo = kind.LinkS71200 = kind.LinkS71500 = 0;
}

void ModeCommands::OnConnectEthernet(EthernetPlc plc)
{
    const ModeChange change(state_);

    if (state_.Modes.SimulationModeFlag == 1 && state_.Links.S5ProgramFlag == 0)
        host_.EmptyClipboard();
    state_.Modes.ConnectionModeFlag = 1;
    state_.Modes.SimulationModeFlag = 0;
    // Only the command's own field is set.
    LinkKind& kind = state_.Links.Kind;
    kind.LinkPpi = 0;
    kind.LinkLogo = plc == EthernetPlc::Logo ? 1 : 0;
    kind.LinkS71200 = plc == EthernetPlc::S71200 ? 1 : 0;
    kind.LinkS71500 = plc == EthernetPlc::S71500 ? 1 : 0;
    state_.BackgroundRepaintFlag = 1;
    ModeEntry(change.FromEdit());

    host_.SetPaneText(ModePane, Connecting[static_cast<int>(plc)]);
    // Nothing has failed while the connect is under way.
    host_.SetPaneText(MessagePane, "");
    const bool connected = links_.ConnectEthernet(plc, state_);
    if (!connected || !links_.ConnectPending())
        EthernetConnectEnded(plc, connected);
}

void ModeCommands::EthernetConnectEnded(EthernetPlc plc, bool connected)
{
    const int index = static_cast<int>(plc);
    if (connected) {
        host_.SetPaneText(ModePane, Connected[index]);
        // RUN given while the connection was being made starts the PLC now.
        if (state_.Modes.RunFlag == 1)
            host_.SetPaneText(
                MessagePane, links_.Run(state_) ? ModeTexts::LinkEstablished : ModeTexts::LinkError);
        return;
    }
    // A RUN given meanwhile ends as Szerkesztés ends it.
    if (state_.Modes.RunFlag == 1)
        OnModeEdit();
    host_.SetPaneText(ModePane, NotConnected[index]);
    host_.SetPaneText(MessagePane, ModeTexts::LinkError);
    state_.Links.Kind.Clear();
    state_.Modes.EditModeFlag = 1;
    state_.Modes.ConnectionModeFlag = 0;
}

void ModeCommands::OnConnectLogo()
{
    OnConnectEthernet(EthernetPlc::Logo);
}

void ModeCommands::OnConnectS71200()
{
    OnConnectEthernet(EthernetPlc::S71200);
}

void ModeCommands::OnConnectS71500()
{
    OnConnectEthernet(EthernetPlc::S71500);
}

void ModeCommands::OnModeSimulation()
{
    const ModeChange change(state_);
    state_.Links.LinkErrorFlag = 0;
    if (state_.Links.S5ProgramFlag == 0)
        host_.EmptyClipboard();
    if (state_.Modes.ConnectionModeFlag == 1 && SerialLinkChosen()) {
        links_.PpiEndSession(state_);
        links_.CloseSerialPort();
    }
    state_.Modes.EditModeFlag = 0;
    state_.Modes.ConnectionModeFlag = 0;
    state_.Links.Kind.Clear();
    state_.Modes.SimulationModeFlag = 1;
    state_.BackgroundRepaintFlag = 0;
    ModeEntry(change.FromEdit());

    state_.BackgroundRepaintFlag = 1;
    host_.InvalidateView(false);
    host_.SetPaneText(
        ModePane, state_.Links.S5ProgramFlag == 1 ? ModeTexts::SimulationS5 : ModeTexts::Simulation);
    state_.Modes.ConnectionModeFlag = 0;
    state_.Links.Kind.Clear();
}

void ModeCommands::OnModeEdit()
{
    const ModeChange change(state_);
    state_.Links.LinkErrorFlag = 0;
    if (state_.Modes.EditModeFlag == 0) {
        if (state_.Modes.SimulationModeFlag == 1 && state_.Links.S5ProgramFlag == 0)
            host_.EmptyClipboard();
        if (state_.Modes.ConnectionModeFlag == 1 && SerialLinkChosen())
            links_.PpiEndSession(state_);
        links_.CloseSerialPort();
        state_.Modes.EditModeFlag = 1;
        state_.Modes.ConnectionModeFlag = 0;
        state_.Modes.SimulationModeFlag = 0;
        state_.Edit.DrawingTool = 0;
        state_.Modes.RunFlag = 0;
        SelectionState& selection = state_.Edit.Selection;
        selection.SelectAllFlag = 0;
        selection.RubberBandFlag = 0;
        selection.GroupFlag = 0;
        selection.GroupModeFlag = 0;
        state_.Links.S5RestartFlag = 1;
        state_.BackgroundRepaintFlag = 1;
        host_.InvalidateView(false);
    }
    state_.Links.PpiRunRequest = 1;
    state_.Links.PpiStopRequest = 1;
    host_.SetPaneText(RunPane, ModeTexts::Stop);
    host_.SetPaneText(ModePane, ModeTexts::Edit);
    links_.CloseSocket();
    state_.Links.Kind.Clear();
    RestorePass();
}

void ModeCommands::OnRun()
{
    ElementTable& table = state_.Elements;
    if (state_.Modes.InRunMode()) {
        ContactsAtRest();
        state_.Modes.RunFlag = 1;
        state_.BackgroundRepaintFlag = 1;
        if (state_.Links.S5ProgramFlag == 1) {
            links_.ResetS5Memory();
            state_.Io.OutputBitImage.Clear();
        }
        if (state_.Modes.ConnectionModeFlag == 1) {
            const LinkKind& kind = state_.Links.Kind;
            if (kind.LinkPpi == 1 || kind.LinkLogo == 1 || kind.LinkS71200 == 1 || kind.LinkS71500 == 1) {
                state_.Links.PpiStep = 1;
                state_.Links.PpiRunRequest = 1;
                state_.Links.PpiStopRequest = 0;
                // Only a PLC that confirmed the start is said to be in contact; while it is being
                // connected or its start is on its way nothing has failed, and the links say it
                // once the connect or the start has ended.
                const bool confirmed = links_.Run(state_);
                if (links_.RunOutcomePending(state_))
                    host_.SetPaneText(MessagePane, "");
                else if (confirmed)
                    host_.SetPaneText(MessagePane, ModeTexts::LinkEstablished);
                else if (!links_.ConnectPending())
                    host_.SetPaneText(MessagePane, ModeTexts::LinkError);
            }
        }
    }
    for (int slot = 0; slot < ElementTable::SlotCount; ++slot) {
        if (!table.IsLive(slot))
            continue;
        const int type = table.Type.Get(slot);
        if (KeepsRunRectangle(type)) {
            table.RunX1.Set(slot, table.X1.Get(slot));
            table.RunY1.Set(slot, table.Y1.Get(slot));
            table.RunX2.Set(slot, table.X2.Get(slot));
            table.RunY2.Set(slot, table.Y2.Get(slot));
            table.RunSavedFlag.Set(slot, 1);
            if (type == ElementType::Actuator && RestsExtendedAtRun(table.Variant.Get(slot))) {
                table.ExtendLatch.Set(slot, 1);
                table.RetractLatch.Set(slot, 0);
            }
        } else if (type == ElementType::Valve) {
            table.RunValue.Set(slot, table.Aux1.Get(slot));
            table.Speed.Set(slot, 0);
        }
    }
    host_.InvalidateView(false);
    host_.SetPaneText(RunPane, ModeTexts::Run);
}

void ModeCommands::OnStop()
{
    state_.Modes.RunFlag = 0;
    state_.Links.S5RestartFlag = 1;
    PlantIo& io = state_.Io;
    io.InputBitImage.ClearBytes(0, PlantIo::PackedByteCount);
    io.OutputBitImage.ClearBytes(0, PlantIo::PackedByteCount);
    io.InputByteImage.Fill(0);
    io.OutputByteImage.Fill(0);
    for (int address = 0; address <= 30; ++address) {
        io.AnalogInputWords.Set(address, 0);
        io.AnalogOutputWords.Set(address, 0);
    }
    if (state_.Modes.ConnectionModeFlag == 1) {
        const LinkKind& kind = state_.Links.Kind;
        if (kind.LinkPpi == 1 || kind.LinkLogo == 1 || kind.LinkS71200 == 1 || kind.LinkS71500 == 1) {
            state_.Links.PpiStep = 1;
            state_.Links.PpiRunRequest = 0;
            state_.Links.PpiStopRequest = 1;
            state_.Links.PpiDoneFlag = 0;
            links_.Stop(state_);
        }
    }
    RestorePass();
    host_.InvalidateView(true);
    host_.SetPaneText(RunPane, ModeTexts::Stop);
}

void ModeCommands::RestorePass()
{
    ElementTable& table = state_.Elements;
    for (table.CurrentSlot = 0; table.CurrentSlot < ElementTable::SlotCount; ++table.CurrentSlot) {
        const int slot = table.CurrentSlot;
        if (!table.IsLive(slot))
            continue;
        const int type = table.Type.Get(slot);
        if (KeepsRunRectangle(type)) {
            if (table.RunSavedFlag.Get(slot) == 1) {
                table.X1.Set(slot, table.RunX1.Get(slot));
                table.X2.Set(slot, table.RunX2.Get(slot));
                table.Y1.Set(slot, table.RunY1.Get(slot));
                table.Y2.Set(slot, table.RunY2.Get(slot));
            }
            table.ExtendLatch.Set(slot, 0);
            table.RetractLatch.Set(slot, 0);
            table.RunSavedFlag.Set(slot, 0);
            table.Counter.Set(slot, 0);
        } else if (type == ElementType::Valve) {
            table.Aux1.Set(slot, table.RunValue.Get(slot));
            table.Speed.Set(slot, 0);
        }
    }
}

} // namespace morvane::scene
