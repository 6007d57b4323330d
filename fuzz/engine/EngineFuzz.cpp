// Program text as a user loads or pastes it, through the AWL reader and the engine for a few
// scans, then again on another CPU: the lines are decoded and run, and every error stop shown.
//
// Input: byte 0 chooses the CPU, the reader (file or paste) and the V3.1 reformat; byte 1 sets
// the input switches I0.0-I0.7; the rest is the text.

#include "quarel/engine/Plc.h"
#include "quarel/engine/testing/QuietPlcHost.h"
#include "quarel/files/AwlReader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

using namespace quarel::engine;

constexpr int Cpus[] = { 212, 214, 215, 216, 221, 222, 224, 225, 226, 227, 0 };
constexpr int CpuCount = static_cast<int>(std::size(Cpus));

void SetCpu(Plc& plc, int cpu)
{
    plc.State.CpuType = cpu;
    plc.UpdateCpuFamilyLevel();
}

// Scans with the PLC started again after each error stop, so the lines after a faulty one run too.
void RunTicks(Plc& plc, int ticks)
{
    for (int i = 0; i < ticks; ++i) {
        if (plc.State.PlcRunFlag == 0)
            plc.Run.GoRun();
        plc.OnTimer();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const int choice = data[0];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    // One state for every input, set back to a new one's: making it afresh costs more than the run.
    static const auto fresh = std::make_unique<const PlcState>();
    static const auto state = std::make_unique<PlcState>();
    *state = *fresh;
    testing::QuietPlcHost host;
    host.Potentiometers = { 40, 200 };
    host.Now = { 2026, 3, 4, 5, 6, 7, 3 };
    Plc plc(*state, host);
    plc.OnInitialUpdate();
    SetCpu(plc, Cpus[choice % CpuCount]);
    if (choice & 0x80)
        quarel::files::AwlReader::PasteAwlText(text, state->Program);
    else
        quarel::files::AwlReader::ReadAwlText(text, (choice & 0x40) != 0, state->Program);
    state->ProgramLoadedFlag = 1;
    state->InputSwitchImage.Explode(0, data[1]);

    plc.Run.GoRun();
    RunTicks(plc, 3);
    // Another CPU: what was decoded for the first must not hold any more.
    SetCpu(plc, Cpus[(choice / CpuCount + 1) % CpuCount]);
    state->InputSwitchImage.Explode(0, ~data[1]);
    RunTicks(plc, 2);
    return 0;
}
