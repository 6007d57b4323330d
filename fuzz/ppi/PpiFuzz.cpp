// What an S7-200 answers on the PPI serial line: the per-tick exchange of the chosen areas,
// the RUN/STOP sequence and the closing sequence, each reading its answers from the line.
//
// Input: a byte of settings (bits 0-5: ExchangeId0, Id4, Qd0, Qd4, Ai0, Aq0), a byte of
// commands (bits 0-1: exchanges 0-3; bit 2 RUN, bit 3 STOP, bit 4 close), then the line's
// answers: a length byte and that many bytes each, read by one read of the link (0xFF: the
// read fails with a line error).

#include "fuzz/support/Check.h"
#include "morvane/links/PpiFrame.h"
#include "morvane/links/PpiLink.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

using namespace morvane;

namespace {

class ScriptedLine : public links::SerialLine {
public:
    ScriptedLine(const std::uint8_t* data, std::size_t size)
        : data_(data)
        , size_(size)
    {
    }

    bool Open(const std::string&, bool) override { return open_ = true; }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    Transfer Write(std::span<const std::uint8_t> bytes) override
    {
        // What goes out is always one whole, well-formed telegram.
        FUZZ_CHECK(links::IsValidPpiFrame(bytes));
        return { true, bytes.size() };
    }
    Transfer Read(std::span<std::uint8_t> buffer) override
    {
        if (at_ >= size_)
            return { true, 0 };
        const std::size_t length = data_[at_++];
        if (length == 0xFF) {
            errors_ = 0x10;
            return { false, 0 };
        }
        const std::size_t count = std::min({ length, size_ - at_, buffer.size() });
        std::memcpy(buffer.data(), data_ + at_, count);
        at_ += std::min(length, size_ - at_);
        return { true, count };
    }
    std::optional<std::uint32_t> TakeLineErrors() override { return std::exchange(errors_, 0); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    bool open_ = false;
    std::uint32_t errors_ = 0;
};

class QuietLinkHost : public links::LinkHost {
public:
    void SetPaneText(int, const std::string&) override { }
    void Beep() override { }
    void ShowMessage(const std::string&) override { }
    void ReturnToEditMode() override { }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    scene::SettingsGlobals settings;
    settings.ExchangeId0 = data[0] & 1;
    settings.ExchangeId4 = (data[0] >> 1) & 1;
    settings.ExchangeQd0 = (data[0] >> 2) & 1;
    settings.ExchangeQd4 = (data[0] >> 3) & 1;
    settings.ExchangeAi0 = (data[0] >> 4) & 1;
    settings.ExchangeAq0 = (data[0] >> 5) & 1;
    const int commands = data[1];

    ScriptedLine line(data + 2, size - 2);
    QuietLinkHost host;
    scene::LinkState state;
    scene::PlantIo io;
    for (int k = 0; k < 8; ++k)
        io.InputByteImage.Set(k, 0x11 * k);
    io.AnalogInputWords.Set(0, 12345);
    links::PpiLink link(host, line, state);
    link.OpenSerialPort("/dev/null", 1);
    for (int exchange = 0; exchange < (commands & 3); ++exchange) {
        link.ExchangePpi(io, settings);
        for (int k = 0; k < 8; ++k)
            FUZZ_CHECK(io.OutputByte(k) >= 0 && io.OutputByte(k) <= 255);
        FUZZ_CHECK(io.AnalogOutput(0) >= 0 && io.AnalogOutput(0) <= 65535);
    }
    if (commands & 4)
        link.StartRunStop(true);
    if (commands & 8)
        link.StartRunStop(false);
    if (commands & 16)
        link.PpiEndSession();
    // Whatever the line said, the reply parser alone takes the rest as one answer.
    links::ParsePpiReadReply({ data + 2, size - 2 });
    return 0;
}
