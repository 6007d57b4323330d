/*
 * Creates and destroys the front panel's groups of controls through PanelControls: potentiometer
 * sliders with readouts, the Xp analog inputs and output, and one set per analog input module
 * (with an Em235's output part) or per Em232. Flags in QuarelState record which groups and sets
 * exist, and every create and destroy updates them, so groups are not made twice and the destroy
 * functions know what to remove. Each set's control ids are derived from its AIW or AQW address or
 * its set index, which is how ShowAnalogOutputs finds the bars and readouts to update from AQW
 * words. Rebuild removes every analog control before it changes the module configuration.
 */
#include "quarel/panel/PanelControlSets.h"

#include "quarel/panel/AnalogScaling.h"

namespace quarel::panel {

using namespace panel_ids;
using namespace cpu;

namespace {

// This is the top of every scroll bar and bar range.
constexpr int InputPositions = 4095;
// The CPU 224 XP's own inputs are bipolar.
constexpr int XpInputRange = -10000;
constexpr const char* ZeroVolts = "0.00V";
constexpr const char* ConfigureCaption = "Conf. Module";

} // namespace

PanelControlSets::PanelControlSets(state::QuarelState& quarel, PanelControls& controls)
    : quarel_(quarel)
    , controls_(controls)
{
}

// The bar starts at its range's 0, position 0 for unipolar and 2048 for bipolar, and while
// ExchangeModeFlag is 0 the AIW word is set to 0 to match.
void PanelControlSets::MakeScrollBar(
    engine::PlcState& plc, int id, const PanelRect& rect, int word, int rangeCode)
{
    controls_.Create(PanelControlKind::ScrollBar, id, rect, {});
    controls_.SetRange(id, 0, InputPositions);
    controls_.SetPos(id, AnalogScaling::InputZeroPosition(rangeCode));
    if (plc.ExchangeModeFlag == 0)
        plc.Memory.SetCell(engine::Area::AIW, word, 0);
}

void PanelControlSets::MakeReadout(int id, const PanelRect& rect, const std::string& text)
{
    controls_.Create(PanelControlKind::Readout, id, rect, text);
}

void PanelControlSets::MakeBar(int id, const PanelRect& rect)
{
    controls_.Create(PanelControlKind::Bar, id, rect, {});
    controls_.SetRange(id, 0, InputPositions);
}

void PanelControlSets::Rebuild(engine::PlcState& plc)
{
    // Removing first leaves no control of the old layout. Request 1 clears every slot and request
    // 2 keeps slots 0 and 1; the request is then reset so it applies once.
    DestroyXpControls();
    DestroyAnalogControls();
    plc.FullRepaintFlag = 1;
    if (quarel_.ModuleResetRequest == 1)
        for (int slot = 0; slot < CpuCatalogue::SlotCount; ++slot)
            quarel_.ModuleSlots.Set(slot, 0);
    else if (quarel_.ModuleResetRequest == 2)
        for (int slot = 2; slot < CpuCatalogue::SlotCount; ++slot)
            quarel_.ModuleSlots.Set(slot, 0);
    quarel_.ModuleResetRequest = 0;
    // PreviousCpuType stays, so a later rebuild finds nothing left to convert.
    CpuCatalogue::ConvertFamily(quarel_.ModuleSlots, quarel_.PreviousCpuType, plc.CpuType);
}

void PanelControlSets::CreatePotentiometers(int cpuType)
{
    const CpuPanelRow* row = PanelLayout::Cpu(cpuType);
    if (!row)
        return;
    const int p = row->PotX;
    // The flags stop a second call from creating the sliders twice, and the second slider exists
    // only when the CPU's row has SecondPot. A CPU type without a row gets no sliders.
    if (quarel_.PotSmb28Flag == 0) {
        controls_.Create(PanelControlKind::Slider, PotSlider28, { p, 350, p + 150, 381 }, {});
        controls_.SetRange(PotSlider28, 0, 255);
        controls_.SetPos(PotSlider28, 0);
        MakeReadout(PotReadout28, { p + 155, 357, p + 200, 372 }, ZeroVolts);
        quarel_.PotSmb28Flag = 1;
    }
    if (row->SecondPot && quarel_.PotSmb29Flag == 0) {
        controls_.Create(PanelControlKind::Slider, PotSlider29, { p, 384, p + 150, 415 }, {});
        controls_.SetRange(PotSlider29, 0, 255);
        controls_.SetPos(PotSlider29, 0);
        MakeReadout(PotReadout29, { p + 155, 391, p + 200, 406 }, ZeroVolts);
        quarel_.PotSmb29Flag = 1;
    }
}

void PanelControlSets::DestroyPotentiometers()
{
    controls_.Destroy(PotSlider28);
    controls_.Destroy(PotReadout28);
    quarel_.PotSmb28Flag = 0;
    if (quarel_.PotSmb29Flag == 1) {
        controls_.Destroy(PotSlider29);
        controls_.Destroy(PotReadout29);
        quarel_.PotSmb29Flag = 0;
    }
}

void PanelControlSets::CreateXpControls(engine::PlcState& plc)
{
    if (quarel_.XpControlsFlag == 1)
        return;
    // These use AIW words 0 and 2 with a bipolar range, so both bars start in the middle.
    MakeScrollBar(plc, XpInput0, { 155, 460, 285, 475 }, 0, XpInputRange);
    MakeReadout(XpInputReadout0, { 290, 460, 365, 475 }, ZeroVolts);
    MakeScrollBar(plc, XpInput1, { 155, 477, 285, 492 }, 2, XpInputRange);
    MakeReadout(XpInputReadout1, { 290, 477, 365, 492 }, ZeroVolts);
    MakeBar(XpOutputBar, { 155, 511, 285, 527 });
    MakeReadout(XpOutputReadout, { 290, 511, 365, 526 }, ZeroVolts);
    controls_.Create(PanelControlKind::Button, XpConfigure, { 188, 530, 280, 560 }, ConfigureCaption);
    quarel_.XpControlsFlag = 1;
}

void PanelControlSets::DestroyXpControls()
{
    if (quarel_.XpControlsFlag != 1)
        return;
    for (int id :
        { XpInput0, XpInput1, XpInputReadout0, XpInputReadout1, XpConfigure, XpOutputBar, XpOutputReadout })
        controls_.Destroy(id);
    quarel_.XpControlsFlag = 0;
}

void PanelControlSets::CreateModuleSet(engine::PlcState& plc, const SlotPlace& place, int a, int q)
{
    if (!place.Module)
        return;
    const int cpuType = plc.CpuType;
    const int b = AnalogBase(cpuType);
    const bool family22x = CpuCatalogue::Is22x(cpuType);
    if (place.Module->HasAnalogInputs()) {
        for (int j = 0; j < Sets; ++j) {
            // a is the module's AIW address, and each input set takes 8 bytes from the base: with
            // base 0, a module at AIW 16 gets set 2 if that set is free.
            if (quarel_.InputSetFlags.Get(j) == 0 && a == b + 8 * j) {
                CreateInputSet(plc, j, place.X, place.Module->Kind);
                return;
            }
        }
        return; // a fifth analog input module gets no windows
    }
    if (place.Module->Kind != ModuleKind::Em232)
        return;
    // e counts the input sets that already own an Em235 output part. Em232 set k must sit at AQW b
    // + 4 x (k + e), 4 bytes per output part, and k + e may not pass 3. With one output part, an
    // Em232 at b + 4 gets set 0.
    int e = 0;
    for (int j = 0; j < Sets; ++j)
        e += quarel_.OutputPartFlags.Get(j) == 1 ? 1 : 0;
    for (int k = 0; k < Sets; ++k) {
        if (quarel_.Em232SetFlags.Get(k) == 0 && e <= 3 - k && q == b + 4 * (k + e)) {
            CreateEm232Set(k, place.X, family22x);
            return;
        }
    }
}

void PanelControlSets::CreateInputSet(engine::PlcState& plc, int j, int x, ModuleKind kind)
{
    const int cpuType = plc.CpuType;
    const int b = AnalogBase(cpuType);
    const bool family22x = CpuCatalogue::Is22x(cpuType);
    const int channels = family22x ? 4 : 3;
    // Each bar stands at its range's 0, which its box shows.
    const int range = static_cast<int>(quarel_.ModuleInputRanges.Get(j));
    const std::string zero = AnalogScaling::InputZeroText(range);
    for (int c = 0; c < channels; ++c) {
        // Channel c reads AIW n = b + 8j + 2c, and its bar and readout ids are offset by n / 2,
        // one id per word: base 0, set 1, channel 2 gives AIW 12 and offset 6.
        const int n = b + 8 * j + 2 * c;
        const int bar = FirstChannel + n / 2;
        const int readout = FirstChannelReadout + n / 2;
        if (family22x) {
            // 22x sets stack the channels 40 px apart with the readout above the bar; the others
            // put bar and readout side by side, 17 px per row.
            const int top = 260 + 40 * c;
            MakeScrollBar(plc, bar, { x + 42, top + 20, x + 172, top + 36 }, n, range);
            MakeReadout(readout, { x + 97, top, x + 172, top + (c == 0 ? 15 : 16) }, zero);
        } else {
            const int top = 260 + 17 * c;
            MakeScrollBar(plc, bar, { x + 55, top, x + 185, top + 15 }, n, range);
            MakeReadout(readout, { x + 190, top, x + 265, top + 15 }, zero);
        }
    }
    if (kind == ModuleKind::Em235) {
        // The output part's ids step by 2 from m, and OutputPartFlags records the part for destroy
        // and display.
        const int m = OutputPart(cpuType, j);
        if (family22x) {
            MakeBar(FirstEm235Bar + 2 * m, { x + 42, 440, x + 172, 456 });
            MakeReadout(FirstEm235Readout + 2 * m, { x + 97, 420, x + 172, 436 }, ZeroVolts);
        } else {
            MakeBar(FirstEm235Bar + 2 * m, { x + 55, 311, x + 185, 327 });
            MakeReadout(FirstEm235Readout + 2 * m, { x + 190, 311, x + 265, 326 }, ZeroVolts);
        }
        quarel_.OutputPartFlags.Set(j, 1);
    }
    const PanelRect button
        = family22x ? PanelRect { x + 61, 460, x + 153, 490 } : PanelRect { x + 88, 330, x + 180, 360 };
    controls_.Create(PanelControlKind::Button, FirstInputModuleButton + j, button, ConfigureCaption);
    quarel_.InputSetFlags.Set(j, 1);
}

void PanelControlSets::CreateEm232Set(int k, int x, bool family22x)
{
    const int bar = FirstEm232Bar + 2 * k;
    const int readout = FirstEm232Readout + 2 * k;
    if (family22x) {
        MakeBar(bar, { x + 4, 280, x + 134, 296 });
        MakeReadout(readout, { x + 59, 260, x + 134, 275 }, ZeroVolts);
        MakeBar(bar + 1, { x + 4, 360, x + 134, 376 });
        MakeReadout(readout + 1, { x + 59, 340, x + 134, 356 }, ZeroVolts);
        controls_.Create(
            PanelControlKind::Button, FirstEm232Button + k, { x + 23, 400, x + 115, 430 }, ConfigureCaption);
    } else {
        MakeBar(bar, { x + 55, 260, x + 185, 276 });
        MakeReadout(readout, { x + 190, 260, x + 265, 275 }, ZeroVolts);
        MakeBar(bar + 1, { x + 55, 294, x + 185, 310 });
        MakeReadout(readout + 1, { x + 190, 293, x + 265, 309 }, ZeroVolts);
        controls_.Create(
            PanelControlKind::Button, FirstEm232Button + k, { x + 88, 330, x + 180, 360 }, ConfigureCaption);
    }
    quarel_.Em232SetFlags.Set(k, 1);
}

void PanelControlSets::DestroyInputSet(int cpuType, int j)
{
    const int b = AnalogBase(cpuType);
    // The loop covers four channels, the most a set makes, so three-channel sets are covered too.
    for (int c = 0; c < 4; ++c) {
        const int n = b + 8 * j + 2 * c;
        controls_.Destroy(FirstChannel + n / 2);
        controls_.Destroy(FirstChannelReadout + n / 2);
    }
    controls_.Destroy(FirstInputModuleButton + j);
    // The Em235 part is removed only when its flag shows it exists, and both flags of set j are
    // then cleared.
    if (quarel_.OutputPartFlags.Get(j) == 1) {
        const int m = OutputPart(cpuType, j);
        controls_.Destroy(FirstEm235Bar + 2 * m);
        controls_.Destroy(FirstEm235Readout + 2 * m);
    }
    quarel_.InputSetFlags.Set(j, 0);
    quarel_.OutputPartFlags.Set(j, 0);
}

void PanelControlSets::DestroyEm232Set(int k)
{
    for (int channel = 0; channel < 2; ++channel) {
        controls_.Destroy(FirstEm232Bar + 2 * k + channel);
        controls_.Destroy(FirstEm232Readout + 2 * k + channel);
    }
    controls_.Destroy(FirstEm232Button + k);
    quarel_.Em232SetFlags.Set(k, 0);
}

void PanelControlSets::DestroyAnalogControls()
{
    // Every window of the module pools, whatever layout made it: the configuration the sets
    // belong to is being replaced, so none may stay behind to write AIW words.
    for (int id = FirstChannel; id <= LastChannel; ++id) {
        controls_.Destroy(id);
        controls_.Destroy(FirstChannelReadout + (id - FirstChannel));
    }
    for (int m = 0; m <= Sets; ++m) {
        controls_.Destroy(FirstEm235Bar + 2 * m);
        controls_.Destroy(FirstEm235Readout + 2 * m);
    }
    for (int j = 0; j < Sets; ++j) {
        controls_.Destroy(FirstInputModuleButton + j);
        quarel_.InputSetFlags.Set(j, 0);
        quarel_.OutputPartFlags.Set(j, 0);
    }
    for (int k = 0; k < Sets; ++k)
        DestroyEm232Set(k);
}

// Removes the highest-numbered existing set of the module's kind and returns whether one was
// removed. For an input set, the range goes back to 10000, which CreateInputSet reads when a
// module later takes set j.
bool PanelControlSets::RemoveHighestSet(engine::PlcState& plc, const ModuleType& module)
{
    if (module.HasAnalogInputs()) {
        for (int j = Sets - 1; j >= 0; --j) {
            if (quarel_.InputSetFlags.Get(j) == 1) {
                // No bar is left to set them: the program would go on reading the last input.
                if (plc.ExchangeModeFlag == 0)
                    for (int c = 0; c < 4; ++c)
                        plc.Memory.SetCell(engine::Area::AIW, AnalogBase(plc.CpuType) + 8 * j + 2 * c, 0);
                DestroyInputSet(plc.CpuType, j);
                quarel_.ModuleInputRanges.Set(j, 10000.0f);
                quarel_.Em235OutputRanges.Set(j, 10);
                return true;
            }
        }
        return false;
    }
    if (module.Kind == ModuleKind::Em232) {
        for (int k = Sets - 1; k >= 0; --k) {
            if (quarel_.Em232SetFlags.Get(k) == 1) {
                DestroyEm232Set(k);
                quarel_.Em232OutputRanges.Set(k, 10);
                return true;
            }
        }
    }
    return false;
}

void PanelControlSets::Show(int barId, int readoutId, const OutputDisplay& display)
{
    if (display.MovesBar)
        controls_.SetPos(barId, display.BarPosition);
    controls_.SetText(readoutId, display.Readout);
}

void PanelControlSets::ShowAnalogOutputs(const engine::PlcState& plc)
{
    const int cpu = plc.CpuType;
    const auto word = [&plc](int address) { return plc.Memory.Cell(engine::Area::AQW, address); };
    // The Xp output shows AQW 0, and only on CPU type 225 with the Xp controls present.
    if (cpu == 225 && quarel_.XpControlsFlag == 1)
        Show(XpOutputBar, XpOutputReadout, AnalogScaling::XpOutput(quarel_.XpOutputRange, word(0)));
    // q follows the AQW addresses from the analog base in slot order, advancing by each module's
    // AqwStep, so each output module reads the words at its own place.
    int q = AnalogBase(cpu);
    for (const SlotPlace& place : PanelLayout::Slots(cpu, quarel_.ModuleSlots)) {
        if (!place.Module)
            continue;
        // An Em235 shows one word, at q; an Em232 shows two, at q and q + 2.
        if (place.Module->Kind == ModuleKind::Em235) {
            const int j = place.AnalogInputIndex;
            // Only sets whose controls exist are updated.
            if (quarel_.OutputPartFlags.Get(j) == 1) {
                const int m = OutputPart(cpu, j);
                Show(FirstEm235Bar + 2 * m, FirstEm235Readout + 2 * m,
                    AnalogScaling::ModuleOutput(quarel_.Em235OutputRanges.Get(j), word(q)));
            }
        } else if (place.Module->Kind == ModuleKind::Em232) {
            const int k = place.Em232Index;
            if (quarel_.Em232SetFlags.Get(k) == 1) {
                const int range = quarel_.Em232OutputRanges.Get(k);
                for (int channel = 0; channel < 2; ++channel)
                    Show(FirstEm232Bar + 2 * k + channel, FirstEm232Readout + 2 * k + channel,
                        AnalogScaling::ModuleOutput(range, word(q + 2 * channel)));
            }
        }
        q += place.Module->AqwStep;
    }
}

} // namespace quarel::panel
