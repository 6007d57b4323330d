// The I/O exchange text as either program finds it on the clipboard: Morvane's text read by
// Quarel's exchange step (inputs, analog inputs and the RUN/STOP request into the PLC), and
// Quarel's text taken by Morvane's tick into the plant's outputs.
//
// Input: the clipboard's text.

#include "exchange/IoExchangeText.h"
#include "fuzz/support/Check.h"
#include "morvane/links/ExchangeText.h"
#include "quarel/engine/plc/Plc.h"
#include "quarel/engine/testing/QuietPlcHost.h"

#include <cstdint>
#include <memory>
#include <string>

using namespace quarel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto state = std::make_unique<engine::PlcState>();
    static engine::testing::QuietPlcHost host;
    const std::string text(reinterpret_cast<const char*>(data), size);

    if (const auto fields = exchange::ReadMorvaneText(text))
        for (const int value : fields->InputBytes)
            FUZZ_CHECK(value >= 0 && value <= 255);
    // What Morvane takes is written back at its columns whatever it holds.
    morvane::scene::PlantIo io;
    morvane::links::TakeQuarelText(text, io, 0);
    io.PackInputBytes();
    FUZZ_CHECK(morvane::links::MorvaneText(io, true).size() == exchange::MorvaneTextLength);

    engine::Plc plc(*state, host);
    state->ExchangeModeFlag = 1;
    state->DialogOpenFlag = size % 2; // a request may come while a box is open
    host.Clipboard = text;
    plc.Exchange.Exchange();
    state->DialogOpenFlag = 0;
    host.Clipboard.reset();
    plc.Exchange.Exchange();
    FUZZ_CHECK(plc.Exchange.QuarelText().size() == exchange::QuarelTextLength);
    return 0;
}
