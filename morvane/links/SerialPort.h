#pragma once
// A serial port through POSIX termios, raw 8E1 at 9600 or 19200 baud, owned by this object
// (none = -1). Reads end 30 ms after the last byte or 100 ms after they began (SerialTimeouts);
// writes may take 20 ms per byte. Every call blocks until its transfer ends or times out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "morvane/links/SerialLine.h"

namespace morvane::links {

// The port's line-error flags in the classic communications-error bits.
inline constexpr std::uint32_t LineErrorRxOver = 0x01;
inline constexpr std::uint32_t LineErrorOverrun = 0x02;
inline constexpr std::uint32_t LineErrorParity = 0x04;
inline constexpr std::uint32_t LineErrorFrame = 0x08;
inline constexpr std::uint32_t LineErrorBreak = 0x10;

// Device path of COM1..COM4 (the first four serial devices); empty for any other number.
std::string SerialPortPath(int portNumber);

// When a read ends. A test on a loaded machine, whose far end answers late, waits longer.
struct SerialTimeouts {
    int InterByteMs = 30;
    int ReadTotalMs = 100;
};

class SerialPort final : public SerialLine {
public:
    SerialPort() = default;
    void SetTimeouts(SerialTimeouts timeouts) { timeouts_ = timeouts; }
    ~SerialPort();
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Closes any open port first. False when the device cannot be opened or refuses the
    // settings; a device without parity (a pseudo-terminal) is taken as it is.
    bool Open(const std::string& path, bool baud19200) override;
    void Close() override;
    bool IsOpen() const override { return fd_ >= 0; }
    Transfer Write(std::span<const std::uint8_t> bytes) override;
    Transfer Read(std::span<std::uint8_t> buffer) override;
    Transfer ReadAnswer(std::span<std::uint8_t> buffer, const AnswerComplete& complete) override;
    void DiscardInput(bool untilQuiet) override;

    // Reads and clears the line errors counted since the last call; nothing when the device
    // cannot tell (pseudo-terminals, most USB adapters).
    std::optional<std::uint32_t> TakeLineErrors() override;

private:
    int fd_ = -1;
    SerialTimeouts timeouts_;
    struct Counts {
        int Frame = 0, Overrun = 0, Parity = 0, Break = 0, BufferOverrun = 0;
    };
    std::optional<Counts> lastCounts_;
    std::optional<Counts> ReadCounts() const;
};

} // namespace morvane::links
