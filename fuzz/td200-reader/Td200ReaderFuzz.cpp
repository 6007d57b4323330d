// The TD 200's parameter block in V memory filled from DB1 text, read as showing the window
// reads it, without the display's ticks and keys: every field the block gives must come out in
// its range. The TD 200 target runs the display on what this one reads; this one tries many more
// blocks a second.
//
// Input: a first line that chooses the CPU (its first character a digit 0-9: 212, 214, 215, 216,
// 221, 222, 224, 225, 226, 227; 224 otherwise) and, after that character, where the setup looks
// for the block (a number 0-999; 0 otherwise), then the DB1 text.

#include "fuzz/support/Check.h"
#include "fuzz/support/Td200Input.h"
#include "quarel/engine/PlcState.h"
#include "quarel/files/Db1Reader.h"
#include "quarel/monitor/core/Td200Model.h"
#include "quarel/monitor/core/Td200ParameterBlock.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <string_view>

using namespace quarel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto plc = std::make_unique<engine::PlcState>();
    static const auto rows = std::make_unique<files::DataBlockText>();
    const auto [choices, text] = fuzzing::SplitTd200Input(data, size);

    plc->CpuType = !choices.empty() && choices[0] >= '0' && choices[0] <= '9'
        ? fuzzing::Td200Cpus[choices[0] - '0']
        : 224;
    int blockAddress = 0;
    if (choices.size() > 1)
        std::from_chars(choices.data() + 1, choices.data() + choices.size(), blockAddress);
    files::Db1Reader::ReadDb1Text(text, true, *rows, plc->Memory);

    monitor::Td200Model model(*plc, [] { return 2; });
    model.State().ParameterBlockAddress = blockAddress >= 0 && blockAddress <= 999 ? blockAddress : 0;
    model.ParseTd200ParameterBlock();

    const auto& d = model.State();
    const int highest = monitor::Td200ParameterBlock::HighestAddress(plc->CpuType);
    FUZZ_CHECK(d.MessageCount >= 0 && d.MessageCount <= 80);
    FUZZ_CHECK(d.FunctionKeyByte >= 0 && d.FunctionKeyByte <= (plc->CpuType == 212 ? 15 : 31));
    FUZZ_CHECK(d.MessageTextAddress >= 0 && d.MessageTextAddress <= highest);
    FUZZ_CHECK(d.MessageEnableAddress >= 0 && d.MessageEnableAddress <= highest);
    FUZZ_CHECK(d.Password >= 0 && d.Password <= 9999);
    FUZZ_CHECK(d.UpdatePeriod >= 0 && d.UpdatePeriod <= 15);
    return 0;
}
