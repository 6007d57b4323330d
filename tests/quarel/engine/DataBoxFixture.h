#pragma once
// Box instructions run one line at a time over VB0.. and SMB1, with a table of cases.

#include "EngineFixture.h"

#include "quarel/engine/plc/ErrorMessages.h"

namespace enginetest {

// A box line run with the top of the stack at 1 over VB0.. and SMB1; what VB0.. and SMB1 hold
// afterwards.
struct BoxCase {
    int Cpu;
    const char* Line;
    std::vector<int> V;
    int Smb1Before;
    std::vector<int> WantV;
    int WantSmb1;
    bool NotExecutable = false;
};

class DataBoxTest : public EngineTest {
protected:
    void RunCases(const std::vector<BoxCase>& cases)
    {
        for (const BoxCase& c : cases) {
            host.Boxes.clear();
            SetCpu(c.Cpu);
            s.Memory.Clear(Area::V, 0, 16);
            for (std::size_t i = 0; i < c.V.size(); ++i)
                s.Memory.SetCell(Area::V, static_cast<int>(i), c.V[i]);
            s.Memory.SetCell(Area::SM, 1, c.Smb1Before);
            s.LogicStack[0] = 1;
            Exec({ c.Line });
            std::vector<int> v;
            for (std::size_t i = 0; i < c.WantV.size(); ++i)
                v.push_back(s.Memory.Cell(Area::V, static_cast<int>(i)));
            EXPECT_EQ(v, c.WantV) << c.Cpu << " " << c.Line;
            EXPECT_EQ(Sm(1), c.WantSmb1) << c.Cpu << " " << c.Line;
            const std::vector<std::string> want = c.NotExecutable
                ? std::vector<std::string> { ErrorMessages::Format(LineError::NotExecutable, Row(c.Line)) }
                : std::vector<std::string> {};
            EXPECT_EQ(BoxTexts(), want) << c.Cpu << " " << c.Line;
        }
    }
};

} // namespace enginetest
