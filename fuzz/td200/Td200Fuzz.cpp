// The TD 200's parameter block in V memory filled from DB1 text: the block read on showing the
// window, then the display's ticks and the nine keys, with the painter's plan of every cell.
//
// Input: a first line of keys (1-4 F1-F4, S Shift, X Esc, E Enter, U up, D down, T a display
// tick; R switches RUN and STOP; P reads the block again; a digit 0-9 before "C" chooses the
// CPU), then the DB1 text.

#include "fuzz/support/Check.h"
#include "fuzz/support/Td200Input.h"
#include "quarel/engine/PlcState.h"
#include "quarel/files/Db1Reader.h"
#include "quarel/monitor/core/Td200CellPlan.h"
#include "quarel/monitor/core/Td200Model.h"

#include <cstdint>
#include <memory>
#include <string_view>

using namespace quarel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto plc = std::make_unique<engine::PlcState>();
    static const auto rows = std::make_unique<files::DataBlockText>();
    const auto [keys, text] = fuzzing::SplitTd200Input(data, size);

    files::Db1Reader::ReadDb1Text(text, true, *rows, plc->Memory);
    plc->CpuType = 224;
    plc->PlcRunFlag = 1;
    plc->Forces = engine::ForceTable();
    monitor::Td200Model model(*plc, [] { return 2; });
    model.ParseTd200ParameterBlock();
    int digit = 0;
    for (const char key : keys) {
        switch (key) {
        // clang-format off
        case '1': model.OnKeyF1(); break;
        case '2': model.OnKeyF2(); break;
        case '3': model.OnKeyF3(); break;
        case '4': model.OnKeyF4(); break;
        case 'S': model.OnKeyShift(); break;
        case 'X': model.OnKeyEsc(); break;
        case 'E': model.OnKeyEnter(); break;
        case 'U': model.OnKeyArrowUp(); break;
        case 'D': model.OnKeyArrowDown(); break;
        case 'T': model.OnTimer(); break;
        case 'P': model.ParseTd200ParameterBlock(); break;
        case 'R': plc->PlcRunFlag = 1 - plc->PlcRunFlag; break;
        // clang-format on
        case 'C':
            plc->CpuType = fuzzing::Td200Cpus[digit % 10];
            break;
        default:
            if (key >= '0' && key <= '9')
                digit = key - '0';
            continue;
        }
        const auto plan = monitor::Td200CellPlan::Plan(model.State());
        for (const auto& cell : plan)
            for (const int strip : cell)
                FUZZ_CHECK(strip >= 0 && strip < monitor::Td200CellPlan::StripCells);
        FUZZ_CHECK(monitor::Td200CellPlan::ShownText(model.State()).size() == 40);
    }
    return 0;
}
