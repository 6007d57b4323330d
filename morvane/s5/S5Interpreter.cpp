#include "morvane/s5/S5Interpreter.h"

#include <algorithm>
#include <array>

#include "morvane/s5/S5Constant.h"

namespace morvane::s5 {

namespace {

constexpr int MaxDepth = 8;

enum class LogicKind { And, Or, AndNot, OrNot };
enum class AssignKind { Set, Assign, Reset };

// The state of one scan.
class S5Scan {
public:
    S5Scan(S5ProgramStore& store, int& reloadFlag, scene::BitImage& inputs, scene::BitImage& outputs)
        : store_(store)
        , reloadFlag_(reloadFlag)
        , inputs_(inputs)
        , outputs_(outputs)
    {
    }

    void Run();

private:
    int& R() { return result_[static_cast<std::size_t>(depth_)]; }
    // The image and byte of E (operand 0..119) or A (128..255); none for 120..127.
    scene::BitImage* InputOutputImage(int opd, int& byte);
    int& Marker(int opd, int bit)
    {
        return store_.Markers[static_cast<std::size_t>(opd & 0xFF)][static_cast<std::size_t>(bit)];
    }

    void Logic(LogicKind kind, int cell);
    void Assign(AssignKind kind, int& cell);
    void Execute(int op, int opd, int c1, int c2);
    void Timer(int op, int n);
    void Counter(int op, int n);
    int Preset() const;

    S5ProgramStore& store_;
    int& reloadFlag_;
    scene::BitImage& inputs_;
    scene::BitImage& outputs_;

    std::array<int, MaxDepth + 1> result_ {};
    std::array<int, MaxDepth + 1> bracket_ {}; // 0 none, 1 AND, 2 OR
    int depth_ = 0;
    int firstQuery_ = 1;
    int orMemory_ = 0;
    int orDepth_ = 0;
    int timeValue_ = 0;
    int timeBase_ = 0;
    int counterPreset_ = 0;
    int accu1_ = 0;
    int accu2_ = 0;
};

scene::BitImage* S5Scan::InputOutputImage(int opd, int& byte)
{
    if (opd >= 0 && opd <= 119) {
        byte = opd;
        return &inputs_;
    }
    if (opd >= 128 && opd <= 255) {
        byte = opd - 128;
        return &outputs_;
    }
    return nullptr;
}

void S5Scan::Logic(LogicKind kind, int cell)
{
    const int x = cell == 1 ? 1 : 0;
    int& r = R();
    if (firstQuery_ == 1) {
        r = kind == LogicKind::And || kind == LogicKind::AndNot ? 1 : 0;
        firstQuery_ = 0;
    }
    switch (kind) {
    case LogicKind::And:
        r = r & x;
        break;
    case LogicKind::Or:
        r = r | x;
        break;
    case LogicKind::AndNot:
        if (x == 1) {
            r = 0;
        }
        break;
    case LogicKind::OrNot:
        if (x == 0) {
            r = 1;
        }
        break;
    }
}

void S5Scan::Assign(AssignKind kind, int& cell)
{
    if (orMemory_ == 1) {
        R() = 1;
        orMemory_ = 0;
    }
    switch (kind) {
    case AssignKind::Set:
        if (R() == 1) {
            cell = 1;
        }
        break;
    case AssignKind::Assign:
        cell = R();
        break;
    case AssignKind::Reset:
        if (R() == 1) {
            cell = 0;
        }
        break;
    }
}

int S5Scan::Preset() const
{
    switch (timeBase_) {
    case 0:
        return timeValue_ / 10;
    case 1:
        return timeValue_;
    case 2:
        return timeValue_ * 10;
    case 3:
        return timeValue_ * 100;
    default:
        return 0;
    }
}

void S5Scan::Timer(int op, int n)
{
    const auto i = static_cast<std::size_t>(n & 0xFF);
    int& bit = store_.TimerBit[i];
    int& count = store_.TimerCount[i];
    int& running = store_.TimerRunning[i];
    const int r = R();
    const int preset = Preset();
    const bool reload = reloadFlag_ == 1;
    switch (op) {
    case 0x24: // SE, on delay
        if (r == 1) {
            if (reload) {
                count = preset;
            }
            count = std::max(count, 0);
            if (count == 0) {
                bit = 1;
            }
            count -= 1;
        } else {
            count = preset;
            bit = 0;
        }
        break;
    case 0x2C: // SS, stored on delay
        if (r == 1 || running == 1) {
            running = 1;
            count = std::max(count - 1, 0);
            if (count == 0) {
                bit = 1;
            }
        } else {
            count = preset;
        }
        break;
    case 0x14: // SA, off delay
        if (r == 1) {
            running = 1;
            bit = 1;
        } else if (running == 1) {
            count = std::max(count - 1, 0);
            if (count == 0) {
                bit = 0;
                running = 0;
            }
        }
        if (running == 0) {
            count = preset;
        }
        break;
    case 0x34: // SI, pulse
        if (r == 1) {
            if (reload) {
                count = preset;
            }
            bit = count == 0 ? 0 : 1;
            count = std::max(count - 1, 0);
        } else {
            count = preset;
            bit = 0;
        }
        break;
    case 0x1C: // SV, extended pulse
        if (r == 1 || running == 1) {
            if (reload) {
                count = preset;
            }
            running = 1;
            count = std::max(count - 1, 0);
            if (count == 0) {
                bit = 0;
                running = 0;
            } else {
                bit = 1;
            }
        } else {
            count = preset;
            bit = 0;
        }
        break;
    case 0x3C: // R T
        if (r == 1) {
            bit = 0;
            running = 0;
        }
        break;
    default:
        break;
    }
}

void S5Scan::Counter(int op, int n)
{
    const auto i = static_cast<std::size_t>(n & 0xFF);
    int& count = store_.CounterCount[i];
    const int r = R();
    switch (op) {
    case 0x5C: // S Z
        if (r == 1) {
            count = std::clamp(counterPreset_, 0, S5CounterMax);
        }
        break;
    case 0x7C: // R Z
        if (r == 1) {
            count = 0;
        }
        break;
    case 0x6C: // ZV
        if (r == 1 && store_.CountUpEdge[i] == 0) {
            count = std::min(count + 1, S5CounterMax);
        }
        store_.CountUpEdge[i] = r;
        break;
    case 0x54: // ZR
        if (r == 1 && store_.CountDownEdge[i] == 0) {
            count = std::max(count - 1, 0);
        }
        store_.CountDownEdge[i] = r;
        break;
    default:
        break;
    }
    store_.CounterBit[i] = count > 0 ? 1 : 0;
}

void S5Scan::Execute(int op, int opd, int c1, int c2)
{
    struct BitFamily {
        int First;
        bool Markers;
        bool IsLogic;
        LogicKind Logic;
        AssignKind Assign;
    };
    static constexpr std::array<BitFamily, 14> Families { {
        { 0x80, true, true, LogicKind::And, {} },
        { 0x88, true, true, LogicKind::Or, {} },
        { 0xA0, true, true, LogicKind::AndNot, {} },
        { 0xA8, true, true, LogicKind::OrNot, {} },
        { 0x90, true, false, {}, AssignKind::Set },
        { 0x98, true, false, {}, AssignKind::Assign },
        { 0xB0, true, false, {}, AssignKind::Reset },
        { 0xC0, false, true, LogicKind::And, {} },
        { 0xC8, false, true, LogicKind::Or, {} },
        { 0xE0, false, true, LogicKind::AndNot, {} },
        { 0xE8, false, true, LogicKind::OrNot, {} },
        { 0xD0, false, false, {}, AssignKind::Set },
        { 0xD8, false, false, {}, AssignKind::Assign },
        { 0xF0, false, false, {}, AssignKind::Reset },
    } };
    for (const auto& family : Families) {
        if (op < family.First || op >= family.First + 8) {
            continue;
        }
        const int bit = op - family.First;
        if (family.Markers) {
            if (family.IsLogic) {
                Logic(family.Logic, Marker(opd, bit));
            } else {
                Assign(family.Assign, Marker(opd, bit));
            }
            return;
        }
        int byte = 0;
        scene::BitImage* image = InputOutputImage(opd, byte);
        if (image == nullptr) {
            return;
        }
        int cell = image->Get(byte, bit);
        if (family.IsLogic) {
            Logic(family.Logic, cell);
        } else {
            Assign(family.Assign, cell);
            image->Set(byte, bit, cell);
        }
        return;
    }

    const auto counterBit = [&] { return store_.CounterBit[static_cast<std::size_t>(opd & 0xFF)]; };
    const auto timerBit = [&] { return store_.TimerBit[static_cast<std::size_t>(opd & 0xFF)]; };
    switch (op) {
    case 0xB8:
        Logic(LogicKind::And, counterBit());
        break;
    case 0xB9:
        Logic(LogicKind::Or, counterBit());
        break;
    case 0xBC:
        Logic(LogicKind::AndNot, counterBit());
        break;
    case 0xBD:
        Logic(LogicKind::OrNot, counterBit());
        break;
    case 0xF8:
        Logic(LogicKind::And, timerBit());
        break;
    case 0xF9:
        Logic(LogicKind::Or, timerBit());
        break;
    case 0xFC:
        Logic(LogicKind::AndNot, timerBit());
        break;
    case 0xFD:
        Logic(LogicKind::OrNot, timerBit());
        break;
    case 0xBA: // U(
    case 0xBB: // O(
        if (opd == 0) {
            if (firstQuery_ == 1) {
                R() = op == 0xBA ? 1 : 0;
            }
            firstQuery_ = 1;
            depth_ = std::min(depth_ + 1, MaxDepth);
            bracket_[static_cast<std::size_t>(depth_)] = op == 0xBA ? 1 : 2;
        }
        break;
    case 0xBF: // )
        if (opd == 0) {
            if (orMemory_ == 1) {
                R() = 1;
                if (depth_ == orDepth_) {
                    orMemory_ = 0;
                }
            }
            const auto d = static_cast<std::size_t>(depth_);
            if (depth_ > 0) {
                if (bracket_[d] == 1) {
                    result_[d - 1] = result_[d] & result_[d - 1];
                } else if (bracket_[d] == 2) {
                    result_[d - 1] = result_[d] | result_[d - 1];
                }
            }
            bracket_[d] = 0;
            depth_ = std::max(depth_ - 1, 0);
        }
        break;
    case 0xFB: // O
        if (opd == 0) {
            if (R() == 1) {
                orMemory_ = 1;
                orDepth_ = depth_;
            } else {
                orMemory_ = 0;
            }
            firstQuery_ = 1;
        }
        break;
    case 0x30:
        if (opd == 0x02) {
            timeValue_ = S5DigitValue(c1, c2);
            timeBase_ = S5TimeBase(c1);
        } else if (opd == 0x01) {
            counterPreset_ = S5DigitValue(c1, c2);
        } else if (opd == 0x04) {
            accu2_ = accu1_;
            accu1_ = S5FixedValue(c1, c2);
        }
        break;
    case 0x02:
        accu2_ = accu1_;
        accu1_ = store_.TimerCount[static_cast<std::size_t>(opd & 0xFF)];
        break;
    case 0x42:
        accu2_ = accu1_;
        accu1_ = store_.CounterCount[static_cast<std::size_t>(opd & 0xFF)];
        break;
    case 0x21: {
        int relation = -1;
        switch (opd) {
        case 0x20:
            relation = accu2_ > accu1_;
            break;
        case 0x40:
            relation = accu2_ < accu1_;
            break;
        case 0x60:
            relation = accu2_ != accu1_;
            break;
        case 0x80:
            relation = accu2_ == accu1_;
            break;
        case 0xA0:
            relation = accu2_ >= accu1_;
            break;
        case 0xC0:
            relation = accu2_ <= accu1_;
            break;
        default:
            break;
        }
        if (relation >= 0) {
            R() = relation;
        }
        break;
    }
    case 0x24:
    case 0x2C:
    case 0x14:
    case 0x34:
    case 0x1C:
    case 0x3C:
        Timer(op, opd);
        break;
    case 0x5C:
    case 0x7C:
    case 0x6C:
    case 0x54:
        Counter(op, opd);
        break;
    default:
        break;
    }
}

bool EndsQuery(int op)
{
    return (op >= 0x90 && op <= 0x9F) || (op >= 0xB0 && op <= 0xB7) || (op >= 0xD0 && op <= 0xDF)
        || (op >= 0xF0 && op <= 0xF7) || op == 0x24 || op == 0x2C || op == 0x14 || op == 0x34 || op == 0x1C
        || op == 0x3C || op == 0x5C || op == 0x7C || op == 0x6C || op == 0x54;
}

void S5Scan::Run()
{
    store_.Position = 0;
    while (store_.Position < S5CodeSize) {
        const int pc = store_.Position;
        const int op = store_.At(pc);
        const int opd = store_.At(pc + 1);
        int length = 2;
        if (op == 0x10) {
            result_.fill(0);
            bracket_.fill(0);
            firstQuery_ = 1;
            orMemory_ = 0;
            orDepth_ = 0;
        } else if (op != 0x00 && op != 0xFF) {
            Execute(op, opd, store_.At(pc + 2), store_.At(pc + 3));
            if (EndsQuery(op)) {
                firstQuery_ = 1;
            }
            if (op == 0x65 && opd == 0) {
                firstQuery_ = 1;
                orMemory_ = 0;
                orDepth_ = 0;
                break;
            }
            if (op == 0x30 && (opd == 0x01 || opd == 0x02 || opd == 0x04)) {
                length = 4; // the constant's bytes are never executed
            }
        }
        store_.Position = pc + length;
    }
    reloadFlag_ = 0;
}

} // namespace

void PrepareS5Scan(scene::BitImage& inputs, scene::BitImage& outputs)
{
    const auto copyRow = [](scene::BitImage& image, int to, int from) {
        for (int bit = 0; bit < 8; ++bit) {
            image.Set(to, bit, image.Get(from, bit));
        }
    };
    copyRow(outputs, 0, 32);
    copyRow(outputs, 1, 33);
    copyRow(inputs, 32, 0);
    copyRow(inputs, 33, 1);
    copyRow(inputs, 64, 2);
    copyRow(inputs, 65, 3);
}

void RunS5Scan(S5ProgramStore& store, int& s5ReloadFlag, scene::BitImage& inputs, scene::BitImage& outputs)
{
    S5Scan(store, s5ReloadFlag, inputs, outputs).Run();
}

} // namespace morvane::s5
