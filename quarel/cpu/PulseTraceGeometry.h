#pragma once
// Where the panel shows the output lamps and the two pulse-trace frames, by CpuType, in view
// coordinates. The engine itself only emits lamp and trace events (PlcHost); the view maps
// them to pixels with these values, and its panel painter draws the lamps and the frames
// from the same ones, so the two always agree.

namespace quarel::cpu {

struct PanelPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const PanelPoint&) const = default;
};

class PulseTraceGeometry {
public:
    // The lamp of output Q byte.bit. Up to CPU 216 (and with no CPU) the lamps stand in a
    // column, 17 pixels apart; on the 22x models in a row, 14 pixels apart.
    static constexpr PanelPoint OutputLampPosition(int cpuType, int byte, int bit)
    {
        const int index = byte * 8 + bit;
        switch (cpuType) {
        case 212:
            return { 310, 69 + 17 * index };
        case 214:
            return { 390, 69 + 17 * index };
        case 221:
        case 222:
        case 224:
            return { 75 + 14 * index, 69 };
        case 225:
        case 226:
        case 227:
            return { 132 + 14 * index, 69 };
        default:
            return { 371, 69 + 17 * index }; // 215, 216 and no CPU
        }
    }

    // The top left corner (x0, y0) of the frame of pulse output 0; that of output 1 lies
    // FrameHeight lower.
    static constexpr PanelPoint PulseTraceOrigin(int cpuType)
    {
        switch (cpuType) {
        case 212:
            return { 60, 423 };
        case 214:
        case 226:
        case 227:
            return { 110, 453 };
        case 221:
        case 222:
            return { 7, 523 };
        case 224:
            return { 10, 523 };
        case 225:
            return { 50, 603 };
        default:
            return { 137, 453 }; // 215, 216 and no CPU
        }
    }

    // Offsets from the origin, for output 0; add FrameHeight to every y for output 1.
    static constexpr int FrameHeight = 30;
    static constexpr int FrameWidth = 365;
    static constexpr PanelPoint LabelBoxTopLeft { 3, 6 };
    static constexpr PanelPoint LabelBoxBottomRight { 42, 24 };
    static constexpr PanelPoint LabelText { 6, 8 }; // "PLS0" / "PLS1"
    static constexpr PanelPoint StripTopLeft { 51, 6 };
    static constexpr PanelPoint StripBottomRight { 356, 24 };
    static constexpr int HighLevelY = 9;
    static constexpr int LowLevelY = 19;
    static constexpr int EdgeTopY = 9;
    static constexpr int EdgeEndY = 20; // a line leaves out its end point
    static constexpr PanelPoint NumberText { 400, 9 }; // the pulse number, "%d   "
    static constexpr int FirstColumnX = 54; // trace column c is drawn at x0 + 54 + c
    static constexpr int Columns = 300;

    // The x of a trace column.
    static constexpr int ColumnX(int cpuType, int column)
    {
        return PulseTraceOrigin(cpuType).X + FirstColumnX + column;
    }

    // The y of an offset for the given output.
    static constexpr int OffsetY(int cpuType, int output, int offset)
    {
        return PulseTraceOrigin(cpuType).Y + output * FrameHeight + offset;
    }
};

} // namespace quarel::cpu
