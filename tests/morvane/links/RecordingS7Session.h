#pragma once
// An S7 session that writes down every call a link makes, one line each, with the bytes it
// writes, and answers from a script: connects from one queue, reads, writes, starts and stops
// from another (Ok once a queue is empty). A read returns bytes that tell which read it was
// (0x10 times its number, plus the byte's offset), so where each byte lands shows.

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "s7link/S7Session.h"

namespace morvane::links::testing {

struct S7Wire {
    std::vector<std::string> lines;
    std::deque<s7link::S7Status> connectResults;
    std::deque<s7link::S7Status> answers;
    int reads = 0;

    std::string Transcript() const
    {
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        return text;
    }
};

class RecordingS7Session final : public s7link::S7Session {
public:
    explicit RecordingS7Session(S7Wire& wire)
        : wire_(wire)
    {
    }

    void SetTimeout(int microseconds) override { Log("timeout " + std::to_string(microseconds)); }
    s7link::S7Status Connect(const std::string& address, int port, int rack, int slot) override
    {
        Log("connect " + address + ":" + std::to_string(port) + " rack " + std::to_string(rack) + " slot "
            + std::to_string(slot));
        connected_ = Next(wire_.connectResults) == s7link::S7Status::Ok;
        return connected_ ? s7link::S7Status::Ok : s7link::S7Status::ConnectFailed;
    }
    void Close() override
    {
        Log("close");
        connected_ = false;
    }
    bool IsConnected() const override { return connected_; }

    s7link::S7Status ReadBytes(std::uint8_t area, int block, int start, int length) override
    {
        Log("read " + Hex(area) + " " + std::to_string(block) + " " + std::to_string(start) + " "
            + std::to_string(length));
        const int number = ++wire_.reads;
        const s7link::S7Status status = Answer();
        last_.clear();
        cursor_ = 0;
        if (status == s7link::S7Status::Ok) {
            for (int i = 0; i < length; ++i)
                last_.push_back((0x10 * number + i) & 0xFF);
        }
        return status;
    }
    int GetU8() override { return cursor_ < last_.size() ? last_[cursor_++] : 0; }
    int GetU16() override
    {
        const int high = GetU8();
        return (high << 8) | GetU8();
    }
    s7link::S7Status WriteBytes(
        std::uint8_t area, int block, int start, std::span<const std::uint8_t> bytes) override
    {
        std::string line
            = "write " + Hex(area) + " " + std::to_string(block) + " " + std::to_string(start) + ":";
        for (const auto byte : bytes)
            line += " " + Hex(byte);
        Log(line);
        return Answer();
    }
    s7link::S7Status Start() override
    {
        Log("start");
        return Answer();
    }
    s7link::S7Status Stop() override
    {
        Log("stop");
        return Answer();
    }

private:
    static s7link::S7Status Next(std::deque<s7link::S7Status>& queue)
    {
        if (queue.empty())
            return s7link::S7Status::Ok;
        const auto status = queue.front();
        queue.pop_front();
        return status;
    }
    // As the real client: a connection that closed or broke its framing is closed.
    s7link::S7Status Answer()
    {
        const auto status = Next(wire_.answers);
        if (status == s7link::S7Status::Closed || status == s7link::S7Status::BadReply)
            connected_ = false;
        return status;
    }
    static std::string Hex(int value)
    {
        char text[8];
        std::snprintf(text, sizeof text, "%02X", value & 0xFF);
        return text;
    }
    void Log(const std::string& line) { wire_.lines.push_back(line); }

    S7Wire& wire_;
    bool connected_ = false;
    std::vector<int> last_;
    std::size_t cursor_ = 0;
};

} // namespace morvane::links::testing
