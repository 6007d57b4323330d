/*
 * Paints the front panel onto a PanelCanvas from the PLC state and QuarelState, and makes the
 * panel's child windows through a PanelControlSets. Paint is the entry point. It applies a pending
 * rebuild, runs FullRepaint when the PLC state asks for it, draws the RUN/STOP lamps, and then
 * always redraws the I/O lamps. FullRepaint draws the fixed parts and asks for the potentiometer,
 * CPU 224 XP and module windows while walking the slots. DrawIoLamps walks the slots again for
 * switch and lamp pictures. Both passes use quarel_.NextInputByte and NextOutputByte as running
 * counters, so those fields keep what the last pass left.
 */
#include "quarel/panel/PanelPainter.h"

#include "quarel/cpu/PulseTraceGeometry.h"

#include <cstdio>

namespace quarel::panel {

using namespace panel_ids;
using cpu::PulseTraceGeometry;
using engine::Area;
using namespace cpu;

namespace {

// Formats one int; snprintf cuts short any output longer than 31 characters.
std::string Printed(const char* format, int value)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The panel shows input and output bytes 0 to 15; a module counted past them has no image to
// show, and its switches and lamps stay off.
int BitOf(const engine::BitImage<16>& image, int byte, int bit)
{
    return engine::BitImage<16>::Holds(byte, bit) && image.Get(byte, bit) == 1 ? 1 : 0;
}

} // namespace

// sets_ shares quarel and controls with the painter, so the creation flags it keeps in QuarelState
// carry over from one paint to the next.
PanelPainter::PanelPainter(
    engine::Plc& plc, state::QuarelState& quarel, PanelCanvas& canvas, PanelControls& controls)
    : plc_(plc)
    , state_(plc.State)
    , quarel_(quarel)
    , canvas_(canvas)
    , controls_(controls)
    , sets_(quarel, controls)
{
}

void PanelPainter::Paint()
{
    // Rebuild runs before FullRepaint because FullRepaint clears PanelRebuildFlag after destroying
    // the potentiometers. In the other order, the rebuild would never see the flag set.
    if (quarel_.PanelRebuildFlag == 1)
        sets_.Rebuild(state_);
    if (state_.FullRepaintFlag == 1)
        FullRepaint();
    // An unknown CPU type gets no RUN/STOP lamps. In STOP, the RUN lamp is off and the STOP lamp
    // is orange.
    if (const CpuPanelRow* row = PanelLayout::Cpu(state_.CpuType)) {
        const bool run = state_.PlcRunFlag == 1;
        canvas_.Picture(run ? "LED_ON" : "LED_OFF", row->LampColumn, PanelLayout::RunLampY);
        canvas_.Picture(run ? "LED_OFF" : "LED_NARANJA", row->LampColumn, PanelLayout::StopLampY);
    }
    // In STOP every paint is a full one; in RUN the flag drops to 0, so later paints draw only
    // lamps until it is set again. For example, PlcRunFlag 0 makes the next Paint run FullRepaint.
    state_.FullRepaintFlag = state_.PlcRunFlag == 0 ? 1 : 0;
    DrawIoLamps();
}

// The box frames the text from 4 pixels left of it to 40 pixels right and 15 down.
void PanelPainter::DrawLabel(int x, int y, const char* format, int value)
{
    canvas_.Text(x, y, Printed(format, value));
    canvas_.Box(x - 4, y, x + 40, y + 15);
}

void PanelPainter::FullRepaint()
{
    const int cpu = state_.CpuType;
    const CpuPanelRow* row = PanelLayout::Cpu(cpu);
    // The counters start at 0 and take the CPU's first counters only when its row exists.
    quarel_.NextInputByte = 0;
    quarel_.NextOutputByte = 0;

    // Without a CPU row, the status label falls back to BoardY.
    canvas_.Picture(state_.PlcRunFlag != 0 ? "ETI_RUN" : "ETI_STOP", PanelLayout::CpuX,
        row ? row->StatusLabelY : PanelLayout::BoardY);
    if (row) {
        canvas_.Picture(row->Picture, PanelLayout::CpuX, PanelLayout::CpuY);
        canvas_.Picture(row->SwitchBoard, row->BoardX, PanelLayout::BoardY);
        canvas_.Text(row->BitNumbersX, PanelLayout::BitNumbersY, row->BitNumbers);
        const IoCounters first = CpuCatalogue::FirstCounters(cpu);
        quarel_.NextInputByte = first.InputByte;
        quarel_.NextOutputByte = first.OutputByte;
        canvas_.Text(row->TitleX, PanelLayout::TitleY, quarel_.LoadedProgramName);
    }
    plc_.UpdateCpuFamilyLevel();

    // On a rebuild, the potentiometers are destroyed here and made again below, since
    // CreatePotentiometers is guarded by their flags.
    if (quarel_.PanelRebuildFlag == 1) {
        sets_.DestroyPotentiometers();
        quarel_.PanelRebuildFlag = 0;
    }
    if (!row)
        return; // nothing else of the panel can be placed without the CPU's row

    // The boxes sit relative to the row's PotX; the SMB 29 box is drawn only for a CPU with a
    // second potentiometer.
    const int p = row->PotX;
    canvas_.Box(p - 73, 348, p + 202, 382);
    canvas_.Text(p - 65, 357, "SMB 28");
    canvas_.Box(p - 70, 357, p - 5, 372);
    if (row->SecondPot) {
        canvas_.Box(p - 73, 382, p + 202, 416);
        canvas_.Text(p - 65, 391, "SMB 29");
        canvas_.Box(p - 70, 391, p - 5, 406);
    }
    sets_.CreatePotentiometers(cpu);

    // One trace frame is drawn per pulse output, PLS0 above PLS1, FrameHeight apart.
    const cpu::PanelPoint origin = PulseTraceGeometry::PulseTraceOrigin(cpu);
    for (int output = 0; output < 2; ++output) {
        const int x = origin.X;
        const int y = origin.Y + output * PulseTraceGeometry::FrameHeight;
        canvas_.Box(x, y, x + 365, y + 30);
        canvas_.Box(x + 3, y + 6, x + 42, y + 24);
        canvas_.Text(x + 6, y + 8, output == 0 ? "PLS0" : "PLS1");
        canvas_.Frame(x + 51, y + 6, x + 356, y + 24);
    }

    // Analog words start at AnalogBase. On CPU type 225 the module words begin at 4, after the
    // CPU's own AI 0, AI 2 and AQ 0, so its first module reads AI 4.
    int analogInput = PanelControlSets::AnalogBase(cpu);
    int analogOutput = analogInput;
    if (cpu == 225) {
        canvas_.Box(102, 456, 368, 564);
        DrawLabel(110, 460, "AI %d", 0);
        DrawLabel(110, 477, "AI %d", 2);
        DrawLabel(110, 511, "AQ %d", 0);
        sets_.CreateXpControls(state_);
    }

    const bool family22x = CpuCatalogue::Is22x(cpu);
    // DrawSlot advances analogInput and analogOutput by reference, so each slot sees the words
    // left by the slots before it.
    for (const SlotPlace& place : PanelLayout::Slots(cpu, quarel_.ModuleSlots))
        DrawSlot(place, family22x, analogInput, analogOutput);
}

void PanelPainter::DrawSlot(const SlotPlace& place, bool family22x, int& analogInput, int& analogOutput)
{
    const int x = place.X;
    // The slot frame is 138 wide on the 22x family and 270 otherwise.
    canvas_.Frame(x, PanelLayout::SlotTop, x + (family22x ? 138 : 270), PanelLayout::SlotBottom);
    const ModulePanelRow layout = place.Module ? PanelLayout::Module(place.Module->Kind, family22x)
                                               : PanelLayout::EmptySlot(family22x);
    if (const ModuleType* module = place.Module) {
        canvas_.Picture(layout.Picture, x, PanelLayout::SlotTop);
        for (int offset : layout.BitNumbersX)
            canvas_.Text(x + offset, PanelLayout::BitNumbersY, layout.BitNumbers);
        // The labels use the counters before this module advances them, so n, m, a and q are its
        // own first addresses.
        const int n = quarel_.NextInputByte;
        const int m = quarel_.NextOutputByte;
        const int a = analogInput;
        const int q = analogOutput;
        switch (module->Kind) {
        case ModuleKind::Em221:
            DrawLabel(x + 10, 275, "IB %d", n);
            break;
        case ModuleKind::Em222:
            DrawLabel(x + 10, 275, "QB %d", m);
            break;
        case ModuleKind::Em223x16:
            // A 16-point EM223 holds two bytes each way. Its second bytes' labels come first, then
            // it falls through to the labels for n and m.
            DrawLabel(x + 54, 260, "IB %d", n + 1);
            DrawLabel(x + 54, 275, "QB %d", m + 1);
            [[fallthrough]];
        case ModuleKind::Em223x4:
        case ModuleKind::Em223x8:
            DrawLabel(x + 10, 260, "IB %d", n);
            DrawLabel(x + 10, 275, "QB %d", m);
            break;
        case ModuleKind::Em231:
        case ModuleKind::Em235: {
            const int labelX = family22x ? x + 46 : x + 10;
            // Each AIW is a 2-byte word, so channel c reads a + 2c. On the 22x family with a at 4,
            // the labels read AI 4, 6, 8 and 10.
            const int channels = family22x ? 4 : 3;
            canvas_.Box(x + 2, 256, family22x ? x + 211 : x + 268, family22x ? 494 : 364);
            for (int c = 0; c < channels; ++c)
                DrawLabel(labelX, family22x ? 260 + 40 * c : 260 + 17 * c, "AI %d", a + 2 * c);
            if (module->Kind == ModuleKind::Em235)
                DrawLabel(labelX, family22x ? 420 : 311, "AQ %d", q);
            break;
        }
        case ModuleKind::Em232:
            canvas_.Box(x + 2, 256, family22x ? x + 136 : x + 268, family22x ? 445 : 364);
            DrawLabel(x + 10, 260, "AQ %d", q);
            // The two output channels are one word apart: AQ q and AQ q + 2.
            DrawLabel(x + 10, family22x ? 340 : 294, "AQ %d", q + 2);
            break;
        }
        // The set is asked for with this module's a and q; it is made only when its set is free.
        if (module->IsAnalog())
            sets_.CreateModuleSet(state_, place, a, q);
        // An empty slot advances no counter but still gets its slot number below.
        quarel_.NextInputByte += module->InputBytes;
        quarel_.NextOutputByte += module->OutputBytes;
        analogInput += module->AiwStep;
        analogOutput += module->AqwStep;
    }
    canvas_.Text(x + layout.SlotNumberX, PanelLayout::SlotNumberY, Printed("%d", place.Slot));
}

// Every paint redraws the CPU's switches, then one input lamp per switch from the same
// InputSwitchImage bit, then the output lamps from OutputLampImage.
void PanelPainter::DrawIoLamps()
{
    const int cpu = state_.CpuType;
    const auto& switches = state_.InputSwitchImage;
    const auto& lamps = state_.OutputLampImage;
    const std::vector<IoPoint> inputs = PanelLayout::CpuInputs(cpu);
    for (const IoPoint& in : inputs)
        canvas_.Picture(
            BitOf(switches, in.Byte, in.Bit) ? "INT_ON" : "INT_OFF", in.SwitchX, PanelLayout::SwitchY);
    for (const IoPoint& in : inputs)
        canvas_.Picture(BitOf(switches, in.Byte, in.Bit) ? "LED_ON" : "LED_OFF", in.LampX, in.LampY);
    for (const IoPoint& out : PanelLayout::CpuOutputs(cpu)) {
        // In RUN the pulse train service draws the lamp of its output itself; a train that
        // STOP cut short holds the lamp no longer.
        if (out.Byte == 0 && out.Bit < 2 && state_.PulseOutputs.Get(out.Bit).PtoActive == 1
            && state_.PlcRunFlag == 1)
            continue;
        canvas_.Picture(BitOf(lamps, out.Byte, out.Bit) ? "LED_ON" : "LED_OFF", out.LampX, out.LampY);
    }

    // The counters restart at the CPU's first counters, and analog modules are skipped before
    // advancing. After this pass they hold the first counters plus the digital modules' bytes,
    // which is what Apply's limit reads.
    const IoCounters first = CpuCatalogue::FirstCounters(cpu);
    quarel_.NextInputByte = first.InputByte;
    quarel_.NextOutputByte = first.OutputByte;
    const bool family22x = CpuCatalogue::Is22x(cpu);
    for (const SlotPlace& place : PanelLayout::Slots(cpu, quarel_.ModuleSlots)) {
        const ModuleType* module = place.Module;
        if (!module || module->IsAnalog())
            continue;
        // Module points shift by the slot's lamp column plus its paint offset, as in SwitchAt and
        // OutputLamp.
        const int x = place.LampX + PanelLayout::ModulePaintOffset(module->Kind, family22x);
        const int n = quarel_.NextInputByte;
        const int m = quarel_.NextOutputByte;
        const std::vector<IoPoint> moduleInputs = PanelLayout::ModuleInputs(module->Kind, family22x);
        for (const IoPoint& in : moduleInputs)
            canvas_.Picture(BitOf(switches, n + in.Byte, in.Bit) ? "INT_ON" : "INT_OFF", x + in.SwitchX,
                PanelLayout::SwitchY);
        for (const IoPoint& in : moduleInputs)
            canvas_.Picture(
                BitOf(switches, n + in.Byte, in.Bit) ? "LED_ON" : "LED_OFF", x + in.LampX, in.LampY);
        for (const IoPoint& out : PanelLayout::ModuleOutputs(module->Kind, family22x))
            canvas_.Picture(
                BitOf(lamps, m + out.Byte, out.Bit) ? "LED_ON" : "LED_OFF", x + out.LampX, out.LampY);
        quarel_.NextInputByte += module->InputBytes;
        quarel_.NextOutputByte += module->OutputBytes;
    }
    // Analog outputs are shown for any CPU with a panel row except type 221.
    if (PanelLayout::Cpu(cpu) && cpu != 221)
        sets_.ShowAnalogOutputs(state_);
}

// Finds a lamp from the slots' Before counters rather than the painter's running ones, so no paint
// is needed first. The CPU's outputs are searched before the digital modules', and no match gives
// nullopt.
std::optional<PanelPoint> PanelPainter::OutputLamp(int cpuType, const SlotCodes& slots, int byte, int bit)
{
    for (const IoPoint& out : PanelLayout::CpuOutputs(cpuType))
        if (out.Byte == byte && out.Bit == bit)
            return PanelPoint { out.LampX, out.LampY };
    const bool family22x = CpuCatalogue::Is22x(cpuType);
    for (const SlotPlace& place : PanelLayout::Slots(cpuType, slots)) {
        const ModuleType* module = place.Module;
        if (!module || module->IsAnalog())
            continue;
        const int x = place.LampX + PanelLayout::ModulePaintOffset(module->Kind, family22x);
        for (const IoPoint& out : PanelLayout::ModuleOutputs(module->Kind, family22x))
            if (place.Before.OutputByte + out.Byte == byte && out.Bit == bit)
                return PanelPoint { x + out.LampX, out.LampY };
    }
    return std::nullopt;
}

} // namespace quarel::panel
