#pragma once
// The serial line the PPI link talks over; SerialPort is the real one.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace morvane::links {

class SerialLine {
public:
    virtual ~SerialLine() = default;

    struct Transfer {
        bool Ok = false; // false: the transfer ended with an error
        std::size_t Count = 0; // bytes written or read
    };

    virtual bool Open(const std::string& path, bool baud19200) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual Transfer Write(std::span<const std::uint8_t> bytes) = 0;
    virtual Transfer Read(std::span<std::uint8_t> buffer) = 0;
    // Whether the bytes read so far are a whole answer, so that the read need wait no longer.
    using AnswerComplete = std::function<bool(std::span<const std::uint8_t>)>;
    // A read that also ends as soon as `complete` says so.
    virtual Transfer ReadAnswer(std::span<std::uint8_t> buffer, const AnswerComplete& complete)
    {
        (void)complete;
        return Read(buffer);
    }
    // Drops the bytes that came before a telegram is sent; with `untilQuiet`, also those that
    // come until the line has been quiet for longer than an answer may take, as a late answer
    // would.
    virtual void DiscardInput(bool untilQuiet) { (void)untilQuiet; }
    virtual std::optional<std::uint32_t> TakeLineErrors() = 0;
};

} // namespace morvane::links
