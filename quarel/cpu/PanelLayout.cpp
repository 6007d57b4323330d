/*
 * Turns the panel's fixed geometry into data shared by the painter and the mouse: a table of CPU
 * picture rows, per-model switch and lamp positions, per-kind module layouts for each family, and
 * a walk over the used slots. Column and Row append one byte's lamp points with SwitchX at 0, and
 * Switches then fills switch x for a tail of the list, so each input builder appends lamps before
 * setting switches. Slots ties this to CpuCatalogue: it resolves each slot code, advances the
 * drawing x, the lamp walk and the address counters together, and numbers analog modules from the
 * left.
 */
#include "quarel/cpu/PanelLayout.h"

#include <array>

namespace quarel::cpu {

namespace {

// The BitNumbers texts of the CPU rows: Row1 serves the CPU 212 and 222, Row2 the 221, Row3 the
// 214, 224 and 224 XP, Row4 the 215, Row5 the 216, code 0, 226 and 226 XM.
constexpr std::string_view Row1 = "0  1  2  3      4  5  6  7";
constexpr std::string_view Row2 = "0  1  2  3      4  5";
constexpr std::string_view Row3 = "0  1  2  3  4  5  6  7      0  1  2  3  4  5";
constexpr std::string_view Row4 = "0  1  2  3  4  5  6  7                          0  1  2  3  4  5";
constexpr std::string_view Row5
    = "0  1  2  3  4  5  6  7  0  1  2  3  4      5  6  7  0  1  2  3  4  5  6  7";

// Fields in CpuPanelRow order; code 0 repeats the CPU 216's row, so a station with code 0 is drawn
// as a 216.
constexpr std::array<CpuPanelRow, 11> CpuRows { {
    { 212, "212", "SWBOARD1", 44, Row1, 64, 40, 174, false, 235, 488, 356 },
    { 214, "214", "SWBOARD2", 44, Row3, 64, 40, 228, true, 281, 596, 356 },
    { 215, "215", "SWBOARD3", 95, Row4, 116, 92, 254, true, 227, 648, 253 },
    { 216, "216", "SWBOARD3", 95, Row5, 116, 92, 254, true, 227, 648, 253 },
    { 0, "216", "SWBOARD3", 95, Row5, 116, 92, 254, true, 227, 648, 253 },
    { 221, "221", "SWBOARD1", 75, Row2, 96, 75, 80, false, 18, 281, 253 },
    { 222, "222", "SWBOARD1", 75, Row1, 96, 75, 80, false, 18, 281, 253 },
    { 224, "224", "SWBOARD2", 75, Row3, 96, 75, 127, true, 18, 375, 253 },
    { 225, "XP224", "SWBOARD2", 132, Row3, 153, 132, 170, true, 78, 433, 253 },
    { 226, "226", "SWBOARD3", 132, Row5, 153, 132, 230, true, 78, 599, 253 },
    { 227, "XM226", "SWBOARD3", 132, Row5, 153, 132, 230, true, 78, 599, 253 },
} };

// Module bit-number texts: the EM223 4/4 prints four numbers, the other digital input modules
// eight.
constexpr std::string_view EightBits = "0  1  2  3  4  5  6  7";
constexpr std::string_view FourBits = "0  1  2  3";

// A byte of lamps in a column (21X, 17 pixels apart) or a row (22X, 14 pixels apart).
void Column(std::vector<IoPoint>& out, int byte, int bits, int x, int y = 69)
{
    // Each bit sits 17 pixels below the last: Column(in, 0, 8, 270) puts lamps at x 270, y 69, 86
    // and so on down to 188.
    for (int t = 0; t < bits; ++t)
        out.push_back({ byte, t, 0, x, y + 17 * t });
}

// Lays a byte out left to right, 14 pixels per bit: Row(in, 0, 6, 75, 188) gives x 75 to 145 at y
// 188.
void Row(std::vector<IoPoint>& out, int byte, int bits, int x, int y)
{
    for (int t = 0; t < bits; ++t)
        out.push_back({ byte, t, 0, x + 14 * t, y });
}

// Gives the switches of an input byte: x of bit t is first + 16t, and `gapAfter` bits in the
// row leaves a gap of 16 pixels.
void Switches(std::vector<IoPoint>& points, std::size_t from, int first, int gapAfter = 8)
{
    // Rewrites every point from index `from` to the end, not just one byte, so each later call
    // must overwrite the tail. For the CPU 214 the first call also sets byte 1, and Switches(in,
    // 8, 204) then replaces it. `from` counts points, so 8 starts after an eight-bit first byte.
    for (std::size_t k = from; k < points.size(); ++k) {
        const int t = points[k].Bit;
        // With first 60 and gapAfter 4, bits 0 to 3 land at 60, 76, 92, 108 and bit 4 at 60 + 64 +
        // 16 = 140; with the default 8 no bit of a byte reaches the gap.
        points[k].SwitchX = first + 16 * t + (t >= gapAfter ? 16 : 0);
    }
}

} // namespace

// Linear search; code 0 has its own row, so it resolves too.
const CpuPanelRow* PanelLayout::Cpu(int cpuType)
{
    for (const CpuPanelRow& row : CpuRows)
        if (row.Code == cpuType)
            return &row;
    return nullptr;
}

std::vector<IoPoint> PanelLayout::CpuInputs(int cpuType)
{
    std::vector<IoPoint> in;
    // The 21X models stack each byte in a column at the default y 69, the 22X models line bytes up
    // along y 188; unknown codes reach default and return an empty list.
    switch (cpuType) {
    case 212:
        Column(in, 0, 8, 270);
        Switches(in, 0, 60, 4);
        break;
    case 214:
        Column(in, 0, 8, 316);
        Column(in, 1, 6, 351);
        Switches(in, 0, 60);
        Switches(in, 8, 204);
        break;
    case 215:
        Column(in, 0, 8, 262);
        Column(in, 1, 6, 297);
        Switches(in, 0, 112);
        Switches(in, 8, 336);
        break;
    case 216:
    case 0:
        Column(in, 0, 8, 262);
        Column(in, 1, 8, 297);
        Column(in, 2, 8, 332);
        Switches(in, 0, 112);
        // The middle byte gets its gap after bit 4, so its bits 5 to 7 move 16 pixels right.
        Switches(in, 8, 240, 5);
        Switches(in, 16, 384);
        break;
    case 221:
        Row(in, 0, 6, 75, 188);
        Switches(in, 0, 92, 4);
        break;
    case 222:
        Row(in, 0, 8, 75, 188);
        Switches(in, 0, 92, 4);
        break;
    case 224:
        Row(in, 0, 8, 75, 188);
        Row(in, 1, 6, 201, 188);
        Switches(in, 0, 92);
        Switches(in, 8, 236);
        break;
    case 225:
        Row(in, 0, 8, 132, 188);
        Row(in, 1, 6, 258, 188);
        Switches(in, 0, 149);
        Switches(in, 8, 293);
        break;
    case 226:
    case 227:
        Row(in, 0, 8, 132, 188);
        Row(in, 1, 8, 258, 188);
        Row(in, 2, 8, 384, 188);
        Switches(in, 0, 149);
        Switches(in, 8, 277, 5);
        Switches(in, 16, 421);
        break;
    default:
        break;
    }
    return in;
}

std::vector<IoPoint> PanelLayout::CpuOutputs(int cpuType)
{
    std::vector<IoPoint> out;
    // Outputs take no switches, so SwitchX stays 0; the 22X output lamps run along y 69 above the
    // inputs.
    switch (cpuType) {
    case 212:
        Column(out, 0, 6, 310);
        break;
    case 214:
        Column(out, 0, 8, 390);
        Column(out, 1, 2, 425);
        break;
    case 215:
        Column(out, 0, 8, 371);
        Column(out, 1, 2, 406);
        break;
    case 216:
    case 0:
        Column(out, 0, 8, 371);
        Column(out, 1, 8, 406);
        break;
    case 221:
        Row(out, 0, 4, 75, 69);
        break;
    case 222:
        Row(out, 0, 6, 75, 69);
        break;
    case 224:
        Row(out, 0, 8, 75, 69);
        Row(out, 1, 2, 201, 69);
        break;
    case 225:
        Row(out, 0, 8, 132, 69);
        Row(out, 1, 2, 258, 69);
        break;
    case 226:
    case 227:
        Row(out, 0, 8, 132, 69);
        Row(out, 1, 8, 258, 69);
        break;
    default:
        break;
    }
    return out;
}

ModulePanelRow PanelLayout::Module(ModuleKind kind, bool family22x)
{
    // Braced values follow ModulePanelRow: picture, advance, hit width, bit-number x offsets,
    // bit-number text, slot-number x. A kind outside the enumerators falls out of this switch into
    // the 22X one and finally to EmptySlot.
    if (!family22x) {
        switch (kind) {
        case ModuleKind::Em221:
            return { "EM221", 271, 270, { 74 }, EightBits, 130 };
        case ModuleKind::Em222:
            return { "EM222", 271, 270, {}, {}, 130 };
        case ModuleKind::Em223x4:
            return { "EM223_4", 271, 270, { 107 }, FourBits, 130 };
        case ModuleKind::Em223x8:
            return { "EM223_8", 271, 270, { 74 }, EightBits, 130 };
        case ModuleKind::Em223x16:
            // On the 21X family only the EM223 16/16 takes a wider slot, 482 instead of 271, with
            // one bit-number row per input byte.
            return { "EM223_16", 482, 480, { 115, 259 }, EightBits, 235 };
        case ModuleKind::Em231:
            return { "EM231", 271, 270, {}, {}, 130 };
        case ModuleKind::Em232:
            return { "EM232", 271, 270, {}, {}, 130 };
        case ModuleKind::Em235:
            return { "EM235", 271, 270, {}, {}, 130 };
        }
    }
    // On the 22X family the advance varies by kind: 140, 215 or 416.
    switch (kind) {
    case ModuleKind::Em221:
        return { "EM21", 140, 138, { 12 }, EightBits, 66 };
    case ModuleKind::Em222:
        return { "EM22", 140, 138, {}, {}, 66 };
    case ModuleKind::Em223x4:
        return { "EM23_4", 140, 138, { 47 }, FourBits, 66 };
    case ModuleKind::Em223x8:
        return { "EM23_8", 215, 213, { 47 }, EightBits, 100 };
    case ModuleKind::Em223x16:
        return { "EM23_16", 416, 414, { 47, 191 }, EightBits, 198 };
    case ModuleKind::Em231:
        return { "EM31", 215, 213, {}, {}, 100 };
    case ModuleKind::Em232:
        return { "EM32", 140, 138, {}, {}, 66 };
    case ModuleKind::Em235:
        return { "EM35", 215, 213, {}, {}, 100 };
    }
    return EmptySlot(family22x);
}

ModulePanelRow PanelLayout::EmptySlot(bool family22x)
{
    // An empty 22X slot advances 139, while every 22X module advances at least 140; the 21X empty
    // slot matches the 271 of most 21X modules.
    if (family22x)
        return { {}, 139, 138, {}, {}, 66 };
    return { {}, 271, 270, {}, {}, 130 };
}

std::vector<SlotPlace> PanelLayout::Slots(int cpuType, const SlotCodes& slots)
{
    std::vector<SlotPlace> places;
    const CpuPanelRow* row = Cpu(cpuType);
    // An unknown code returns no places before UsedSlots is consulted.
    if (!row)
        return places;
    const bool family22x = CpuCatalogue::Is22x(cpuType);
    // One SlotPlace is reused: each pass records it, then advances X, LampX and Before, so every
    // entry holds the values from before its own module.
    SlotPlace place;
    place.X = row->FirstSlotX;
    place.LampX = ModuleOrigin(cpuType);
    place.Before = CpuCatalogue::FirstCounters(cpuType);
    int analogInputs = 0;
    int em232s = 0;
    for (int slot = 0; slot < CpuCatalogue::UsedSlots(cpuType); ++slot) {
        place.Slot = slot;
        place.Module = CpuCatalogue::ModuleOn(cpuType, slots.Get(slot));
        // The post-increments number modules from the left within their own kind: slots holding
        // EM231, EM232, EM235 give AnalogInputIndex 0, -1, 1 and Em232Index -1, 0, -1.
        place.AnalogInputIndex = place.Module && place.Module->HasAnalogInputs() ? analogInputs++ : -1;
        place.Em232Index = place.Module && place.Module->Kind == ModuleKind::Em232 ? em232s++ : -1;
        places.push_back(place);
        // X and LampX step differently on 22X CPUs: an empty slot moves X by 139 but leaves LampX
        // where it is; on 21X CPUs both steps are equal.
        place.X
            += place.Module ? Module(place.Module->Kind, family22x).Advance : EmptySlot(family22x).Advance;
        place.LampX += WalkAdvance(place.Module, family22x);
        place.Before = CpuCatalogue::Advanced(place.Before, place.Module);
    }
    return places;
}

int PanelLayout::ModuleOrigin(int cpuType)
{
    const CpuPanelRow* row = Cpu(cpuType);
    // An unknown code gives 0; a CPU 224, whose FirstSlotX is 375, starts its walk at 374.
    return row ? row->FirstSlotX - 1 : 0;
}

int PanelLayout::ModulePaintOffset(ModuleKind kind, bool family22x)
{
    // Every 22X kind paints 9 pixels right of the walk position; on 21X the offset depends on the
    // kind, 71 for those not listed.
    if (family22x)
        return 9;
    switch (kind) {
    case ModuleKind::Em222:
        return 128;
    case ModuleKind::Em223x4:
        return 104;
    case ModuleKind::Em223x16:
        return 112;
    default:
        return 71;
    }
}

int PanelLayout::WalkAdvance(const ModuleType* module, bool family22x)
{
    // The 21X steps equal Module().Advance: 482 for the EM223 16/16, 271 for every other kind and
    // for an empty slot.
    if (!family22x)
        return module && module->Kind == ModuleKind::Em223x16 ? 482 : 271;
    // On the 22X CPUs the walk passes over an empty slot without moving.
    return module ? Module(module->Kind, true).Advance : 0;
}

std::vector<IoPoint> PanelLayout::ModuleInputs(ModuleKind kind, bool family22x)
{
    // Kinds with no digital inputs, the EM222 and the analog modules, return an empty list in both
    // families.
    std::vector<IoPoint> in;
    if (!family22x) {
        switch (kind) {
        case ModuleKind::Em221:
            Column(in, 0, 8, 58);
            // Switch x is relative to the paint position: the EM221's switches fall at 0, 16 and
            // so on up to 112.
            Switches(in, 0, 0);
            break;
        case ModuleKind::Em223x4:
            Column(in, 0, 4, 25);
            Switches(in, 0, 0);
            break;
        case ModuleKind::Em223x8:
            Column(in, 0, 8, 27);
            Switches(in, 0, 0);
            break;
        case ModuleKind::Em223x16:
            Column(in, 0, 8, 54);
            Column(in, 1, 8, 93);
            Switches(in, 0, 0);
            // After the first call set byte 1 from 0, this call moves its switches to start at
            // 144.
            Switches(in, 8, 144);
            break;
        default:
            break;
        }
        return in;
    }
    switch (kind) {
    case ModuleKind::Em221:
        Row(in, 0, 4, 0, 69);
        // The 22X EM221 splits its byte: bits 0 to 3 in a row at y 69, bits 4 to 7 at y 188, both
        // starting at x 0, so bits 0 and 4 share a lamp x while their switches still run from 0 to
        // 112.
        for (int t = 4; t < 8; ++t)
            in.push_back({ 0, t, 0, 14 * (t - 4), 188 });
        Switches(in, 0, 0);
        break;
    case ModuleKind::Em223x4:
        Row(in, 0, 4, 0, 188);
        // The other 22X digital input modules start their switches 35 pixels in.
        Switches(in, 0, 35);
        break;
    case ModuleKind::Em223x8:
        Row(in, 0, 8, 0, 188);
        Switches(in, 0, 35);
        break;
    case ModuleKind::Em223x16:
        Row(in, 0, 8, 0, 188);
        Row(in, 1, 8, 126, 188);
        Switches(in, 0, 35);
        Switches(in, 8, 179);
        break;
    default:
        break;
    }
    return in;
}

std::vector<IoPoint> PanelLayout::ModuleOutputs(ModuleKind kind, bool family22x)
{
    std::vector<IoPoint> out;
    if (!family22x) {
        switch (kind) {
        case ModuleKind::Em222:
            Column(out, 0, 8, 0);
            break;
        case ModuleKind::Em223x4:
            // The 21X EM223 4/4 starts its output column at y 137, below its input lamps at the
            // same x 25, which run from y 69 to 120.
            Column(out, 0, 4, 25, 137);
            break;
        case ModuleKind::Em223x8:
            Column(out, 0, 8, 66);
            break;
        case ModuleKind::Em223x16:
            Column(out, 0, 8, 132);
            Column(out, 1, 8, 171);
            break;
        default:
            break;
        }
        return out;
    }
    switch (kind) {
    case ModuleKind::Em222:
        Row(out, 0, 4, 0, 69);
        // The same split as the 22X EM221's inputs: four lamps along y 69, the other four along y
        // 188.
        for (int t = 4; t < 8; ++t)
            out.push_back({ 0, t, 0, 14 * (t - 4), 188 });
        break;
    case ModuleKind::Em223x4:
        Row(out, 0, 4, 0, 69);
        break;
    case ModuleKind::Em223x8:
        Row(out, 0, 8, 0, 69);
        break;
    case ModuleKind::Em223x16:
        Row(out, 0, 8, 0, 69);
        // The second byte begins 126 pixels right of the first, the same offset the 22X EM223
        // 16/16 uses for its inputs.
        Row(out, 1, 8, 126, 69);
        break;
    default:
        break;
    }
    return out;
}

} // namespace quarel::cpu
