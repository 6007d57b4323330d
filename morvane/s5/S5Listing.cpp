#include "morvane/s5/S5Listing.h"

#include <array>

#include "morvane/s5/S5Constant.h"

namespace morvane::s5 {

namespace {

std::string Num(int n)
{
    return std::to_string(n);
}

std::string BitOperand(const char* mnemonic, char area, int byte, int bit)
{
    return std::string(mnemonic) + area + Num(byte) + "." + Num(bit);
}

// E (inputs) for operand bytes 0..119, A (outputs) for 128..255; nothing between.
std::string InputOutputLine(const char* mnemonic, int opd, int bit)
{
    if (opd <= 119) {
        return BitOperand(mnemonic, 'E', opd, bit);
    }
    if (opd >= 128) {
        return BitOperand(mnemonic, 'A', opd - 128, bit);
    }
    return {};
}

struct Decoded {
    std::string Line;
    int Length = 2;
    bool End = false;
};

Decoded Decode(const S5ProgramStore& store, int pos)
{
    const int op = store.At(pos);
    const int opd = store.At(pos + 1);
    const int c1 = store.At(pos + 2);
    const int c2 = store.At(pos + 3);
    Decoded d;
    auto& line = d.Line;

    // Families of eight operations, one per bit.
    struct BitFamily {
        int First;
        const char* Mnemonic;
        bool Markers;
    };
    static constexpr std::array<BitFamily, 14> Families { {
        { 0x80, "U  ", true },
        { 0x88, "O  ", true },
        { 0x90, "S  ", true },
        { 0x98, "=  ", true },
        { 0xA0, "UN ", true },
        { 0xA8, "ON ", true },
        { 0xB0, "R  ", true },
        { 0xC0, "U  ", false },
        { 0xC8, "O  ", false },
        { 0xD0, "S  ", false },
        { 0xD8, "=  ", false },
        { 0xE0, "UN ", false },
        { 0xE8, "ON ", false },
        { 0xF0, "R  ", false },
    } };
    for (const auto& family : Families) {
        if (op >= family.First && op < family.First + 8) {
            line = family.Markers ? BitOperand(family.Mnemonic, 'M', opd, op - family.First)
                                  : InputOutputLine(family.Mnemonic, opd, op - family.First);
            return d;
        }
    }

    switch (op) {
    case 0x00:
        line = "NOP 0";
        break;
    case 0xFF:
        line = "NOP 1";
        break;
    case 0x10:
        line = "***";
        break;
    case 0xB8:
        line = "U  Z" + Num(opd);
        break;
    case 0xB9:
        line = "O  Z" + Num(opd);
        break;
    case 0xBC:
        line = "UN Z" + Num(opd);
        break;
    case 0xBD:
        line = "ON Z" + Num(opd);
        break;
    case 0xBA:
        line = opd == 0 ? "U(" : "";
        break;
    case 0xBB:
        line = opd == 0 ? "O(" : "";
        break;
    case 0xBF:
        line = opd == 0 ? ")" : "";
        break;
    case 0xF8:
        line = "U  T" + Num(opd);
        break;
    case 0xF9:
        line = "O  T" + Num(opd);
        break;
    case 0xFB:
        line = opd == 0 ? "O" : "";
        break;
    case 0xFC:
        line = "UN T" + Num(opd);
        break;
    case 0xFD:
        line = "ON T" + Num(opd);
        break;
    case 0x65:
        if (opd == 0) {
            line = "BE";
            d.End = true;
        }
        break;
    case 0x30:
        if (opd == 0x02) {
            line = "L  KT " + S5DigitText(c1, c2) + "." + Num(S5TimeBase(c1));
            d.Length = 4;
        } else if (opd == 0x01) {
            line = "L  KZ " + S5DigitText(c1, c2);
            d.Length = 4;
        } else if (opd == 0x04) {
            const int value = S5FixedValue(c1, c2);
            line = std::string("L  KF ") + (value < 0 ? "-" : "+") + Num(value < 0 ? -value : value);
            d.Length = 4;
        }
        break;
    case 0x24:
        line = "SE T" + Num(opd);
        break;
    case 0x2C:
        line = "SS T" + Num(opd);
        break;
    case 0x14:
        line = "SA T" + Num(opd);
        break;
    case 0x34:
        line = "SI T" + Num(opd);
        break;
    case 0x1C:
        line = "SV T" + Num(opd);
        break;
    case 0x3C:
        line = "R  T" + Num(opd);
        break;
    case 0x5C:
        line = "S  Z" + Num(opd);
        break;
    case 0x7C:
        line = "R  Z" + Num(opd);
        break;
    case 0x6C:
        line = "ZV Z" + Num(opd);
        break;
    case 0x54:
        line = "ZR Z" + Num(opd);
        break;
    case 0x02:
        line = "L  T" + Num(opd);
        break;
    case 0x42:
        line = "L  Z" + Num(opd);
        break;
    case 0x21:
        switch (opd) {
        case 0x20:
            line = ">  F";
            break;
        case 0x40:
            line = "<  F";
            break;
        case 0x60:
            line = ">< F";
            break;
        case 0x80:
            line = "!= F";
            break;
        case 0xA0:
            line = ">= F";
            break;
        case 0xC0:
            line = "<= F";
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return d;
}

} // namespace

std::vector<std::string> S5HeadingLines(const std::string& path, const S5BlockHeader& header)
{
    const char* kind = header.Type == S5TypeOrganisationBlock ? "OB " : "PB ";
    return { path, "", kind + Num(header.Number), "" };
}

std::vector<std::string> ListS5Store(S5ProgramStore& store)
{
    std::vector<std::string> lines;
    store.Position = 0;
    while (store.Position <= S5CodeSize - 1) {
        const int pos = store.Position;
        if (store.At(pos) == 0x70 && store.At(pos + 1) == 0x70) {
            // A block header that was loaded as code.
            const int type = store.At(pos + 2);
            const int number = store.At(pos + 3);
            lines.emplace_back();
            lines.push_back(type == 0x04 ? "PB " + Num(number) : type == 0x16 ? "OB " + Num(number) : "");
            lines.emplace_back();
            lines.emplace_back();
            store.Position += 4;
            continue;
        }
        const Decoded d = Decode(store, pos);
        lines.push_back(d.Line);
        if (d.End) {
            break;
        }
        store.Position += d.Length;
    }
    return lines;
}

} // namespace morvane::s5
