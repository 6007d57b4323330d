// Quarel's configuration line (*.cfg and config.cfg): the file read cell by cell, the header
// check, the fields into the program's values, and a few scans at the speed and on the CPU
// the line names.
//
// Input: the file's bytes.

#include "fuzz/support/Check.h"
#include "quarel/engine/Plc.h"
#include "quarel/engine/testing/QuietPlcHost.h"
#include "quarel/files/ConfigurationFile.h"
#include "quarel/state/QuarelState.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using namespace quarel;
using files::ConfigurationLine;

namespace {

// A file in memory, named by a path the reader opens afresh each time.
int MemoryFile()
{
    const int fd = memfd_create("config-line", 0);
    if (fd < 0)
        std::abort();
    return fd;
}

// A clock that moves 16 ms at each reading, on a fixed Saturday.
engine::testing::QuietPlcHost MovingClockHost()
{
    engine::testing::QuietPlcHost host;
    host.ClockStep = 16;
    host.Now = { 2026, 3, 14, 12, 30, 0, 6 };
    return host;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const int fd = MemoryFile();
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    static const auto plc = std::make_unique<engine::PlcState>();
    static const auto quarel = std::make_unique<state::QuarelState>();
    static engine::testing::QuietPlcHost host = MovingClockHost();
    if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        std::abort();
    files::ConfigurationCells cells {};
    if (!files::ConfigurationFile::Read(path, 151, cells) || !ConfigurationLine::HasHeader(cells))
        return 0;
    const files::SimulatorConfiguration configuration = ConfigurationLine::Parse(cells);
    // Every value read fits its columns when written again.
    const std::string line = ConfigurationLine::Format(configuration);
    FUZZ_CHECK(line.size() == ConfigurationLine::Length);

    state::ApplyConfiguration(configuration, *plc, *quarel);
    static engine::Plc engine(*plc, host);
    engine.UpdateCpuFamilyLevel();
    plc->Program.SetLine(0, "LD     SM0.5");
    plc->Program.SetLine(1, "=      Q0.0");
    plc->Program.SetLine(2, "***");
    plc->ProgramLoadedFlag = 1;
    // Calibrated as on a slow machine, so that a tick runs up to 9 scans by the speed.
    plc->CalibrationWindowClosed = 1;
    plc->CalibrationTickCount = 8;
    engine.Run.GoRun();
    for (int tick = 0; tick < 2; ++tick)
        engine.OnTimer();
    engine.Run.GoStop();
    return 0;
}
