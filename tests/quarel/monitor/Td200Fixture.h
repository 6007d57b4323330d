#pragma once
// A PLC whose V memory holds a TD 200 parameter block and twenty 20-character messages, and a
// TD 200 on it, for the TD 200 tests.
//
// The block at VB0: "TD", update every tick, date-and-time and force menus, 20 messages,
// function keys on MB0, texts from VB100, enable bytes from VB50. Message m reads
// "MESSAGE mm" and ten blanks.

#include "quarel/engine/state/PlcState.h"
#include "quarel/monitor/core/Td200Model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace monitortest {

using namespace quarel::engine;
using namespace quarel::monitor;

class Td200Test : public ::testing::Test {
protected:
    std::unique_ptr<PlcState> plc = std::make_unique<PlcState>();
    int cpuAddress = 2;
    Td200Model td { *plc, [this] { return cpuAddress; } };
    Td200DisplayState& d = td.State();

    static constexpr int Texts = 100;
    static constexpr int Enables = 50;

    void ClearV() { plc->Memory.Clear(Area::V, 0, CellCount(Area::V)); }
    void V(int address, int value) { plc->Memory.SetCell(Area::V, address, value); }
    int V(int address) const { return plc->Memory.Cell(Area::V, address); }
    void VText(int address, const std::string& text)
    {
        for (std::size_t i = 0; i < text.size(); ++i)
            V(address + static_cast<int>(i), static_cast<unsigned char>(text[i]));
    }

    void WriteBlock(int at = 0, int menuFlags = 0x30, int displayFlags = 0x01)
    {
        VText(at, "TD");
        V(at + 2, displayFlags);
        V(at + 3, menuFlags);
        V(at + 4, 20);
        V(at + 5, 0);
        V(at + 6, Texts >> 8);
        V(at + 7, Texts & 0xFF);
        V(at + 8, Enables >> 8);
        V(at + 9, Enables & 0xFF);
    }
    static std::string MessageText(int m)
    {
        std::string text = "MESSAGE " + std::string(m < 10 ? "0" : "") + std::to_string(m);
        text.resize(20, ' ');
        return text;
    }
    void WriteMessages(int count = 20, int length = 20)
    {
        for (int m = 1; m <= count; ++m) {
            std::string text = MessageText(m);
            text.resize(static_cast<std::size_t>(length), ' ');
            VText(Texts + (m - 1) * length, text);
        }
    }
    void Enable(int m, bool on = true)
    {
        const int address = Enables + (m - 1) / 8;
        const int bit = 7 - (m - 1) % 8;
        V(address, on ? (V(address) | (1 << bit)) : (V(address) & ~(1 << bit)));
    }
    bool Enabled(int m) const { return ((V(Enables + (m - 1) / 8) >> (7 - (m - 1) % 8)) & 1) != 0; }

    // The standard fixture, read as the window does when it is shown.
    void Show(int menuFlags = 0x30)
    {
        WriteBlock(0, menuFlags);
        WriteMessages();
        td.ParseTd200ParameterBlock();
    }
    // Ticks; returns the display text after the last.
    std::string Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            td.OnTimer();
        return d.DisplayText;
    }
    // Ends the start-up text.
    void Ready() { Tick(4); }

    static std::string Lines(const std::string& first, const std::string& second)
    {
        std::string a = first;
        std::string b = second;
        a.resize(20, ' ');
        b.resize(20, ' ');
        return a + b;
    }
};

} // namespace monitortest
