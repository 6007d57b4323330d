#pragma once
// Programs in the exported shape: a main block, then subroutine and interrupt blocks, built
// from their lines and run through the engine.

#include "EngineFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {

class BlockProgramTest : public EngineTest {
protected:
    // The lines through Row, and the end row.
    void LoadProgram(const std::vector<std::string>& lines)
    {
        std::vector<std::string> rows;
        for (const std::string& line : lines)
            rows.push_back(Row(line));
        LoadRaw(rows);
    }

    // The main block's lines, then the blocks after it.
    static std::vector<std::string> Program(
        const std::vector<std::string>& main, const std::vector<std::string>& blocks)
    {
        std::vector<std::string> lines { "ORGANIZATION_BLOCK MAIN:OB1", "TITLE=Main", "BEGIN", "Network 1" };
        lines.insert(lines.end(), main.begin(), main.end());
        lines.push_back("END_ORGANIZATION_BLOCK");
        lines.insert(lines.end(), blocks.begin(), blocks.end());
        return lines;
    }

    // A subroutine block with its declaration sections and a body in one network.
    static std::vector<std::string> Block(const std::string& header, const std::vector<std::string>& sections,
        const std::vector<std::string>& body)
    {
        std::vector<std::string> lines { "SUBROUTINE_BLOCK " + header, "TITLE=Routine" };
        lines.insert(lines.end(), sections.begin(), sections.end());
        lines.push_back("BEGIN");
        lines.push_back("Network 1");
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("END_SUBROUTINE_BLOCK");
        return lines;
    }

    // An interrupt routine with a body in one network.
    static std::vector<std::string> Interrupt(const std::string& header, const std::vector<std::string>& body)
    {
        std::vector<std::string> lines { "INTERRUPT_BLOCK " + header, "TITLE=Interrupt", "BEGIN",
            "Network 1" };
        lines.insert(lines.end(), body.begin(), body.end());
        lines.push_back("END_INTERRUPT_BLOCK");
        return lines;
    }

    static std::vector<std::string> Section(const std::string& keyword, const std::vector<std::string>& names)
    {
        std::vector<std::string> lines { keyword };
        lines.insert(lines.end(), names.begin(), names.end());
        lines.push_back("END_VAR");
        return lines;
    }

    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    void RunProgram(const std::vector<std::string>& lines, int ticks = 1)
    {
        LoadProgram(lines);
        plc.Run.GoRun();
        Ticks(ticks);
    }

    int VB(int n) const { return s.Memory.Cell(Area::V, n); }
    int VW(int n) const { return static_cast<int>(s.Memory.AssembleWord(Area::V, n)); }
    int QB(int n) const { return s.Memory.Cell(Area::Q, n); }
    int HC(int n) const { return s.Memory.Cell(Area::HC, n); }
    // The first bytes of the L memory that the last run of the routine with the header left
    // ("SBR_0:SBR0" stands for "SUBROUTINE_BLOCK SBR_0:SBR0"); zeros for one that has not run.
    std::vector<int> RoutineL(int count, const std::string& header = "SBR_0:SBR0") const
    {
        const LocalMemory* locals = nullptr;
        for (int row = 0; row < s.Program.EndRow() && !locals; ++row) {
            const std::string text = s.Program.RawRow(row).Text();
            if (text == "SUBROUTINE_BLOCK " + header || text == "INTERRUPT_BLOCK " + header)
                locals = s.LastLocalsOf(row);
        }
        std::vector<int> bytes;
        for (int i = 0; i < count; ++i)
            bytes.push_back(locals ? locals->Cell(i) : 0);
        return bytes;
    }
    static std::string Box(LineError error, const std::string& line)
    {
        return ErrorMessages::Format(error, line);
    }
};

} // namespace enginetest
