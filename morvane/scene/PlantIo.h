#pragma once
// The plant's side of the PLC I/O, one set for the whole program: the bit images the elements
// read and write, the bytes that travel to and from the PLC, and the analog words by PLC byte
// address (AIW64 is AnalogInputWords entry 64). The tick packs input bytes 0-7 from the bits and
// unpacks output bytes 0-7 into them; bytes 8-15 exist because the S7-1200 and S7-1500 exchanges
// carry IB8-IB15 (sent as 0) and QB8-QB15. Every access is checked: reads outside give 0, writes
// outside are dropped, because the addresses come from settings and scene files. The presses
// and releases each PLC side has not yet answered are held in what it is sent for at most about
// two seconds (PressHolds).

#include "base/CheckedArray.h"
#include "morvane/scene/BitImage.h"
#include "morvane/scene/PressHolds.h"

namespace morvane::scene {

struct PlantIo {
    static constexpr int ByteCount = 16; // IB0-IB15, QB0-QB15
    static constexpr int PackedByteCount = 8; // the bytes the tick packs and unpacks
    static_assert(PressHolds::ByteCount == PackedByteCount);
    static constexpr int AnalogByteCount = 88; // analog words at byte addresses 0 to 87

    using ByteImage = base::CheckedArray<int, ByteCount>;
    using AnalogWords = base::CheckedArray<int, AnalogByteCount>;

    BitImage InputBitImage; // written by sensors and operating elements, sent to the PLC
    BitImage OutputBitImage; // from the PLC, read by the actuators
    ByteImage InputByteImage;
    ByteImage OutputByteImage;
    AnalogWords AnalogInputWords;
    AnalogWords AnalogOutputWords;
    PressHolds Holds;

    int InputByte(int n) const { return InputByteImage.Get(n); }
    int OutputByte(int n) const { return OutputByteImage.Get(n); }
    int AnalogInput(int address) const { return AnalogInputWords.Get(address); }
    int AnalogOutput(int address) const { return AnalogOutputWords.Get(address); }
    void SetOutputByte(int n, int value) { OutputByteImage.Set(n, value); }
    void SetAnalogOutput(int address, int value) { AnalogOutputWords.Set(address, value); }

    // No input set, none held for a side: what the elements set goes in from here on.
    void ClearInputs()
    {
        InputBitImage.Clear();
        InputByteImage.Fill(0);
        AnalogInputWords.Fill(0);
        Holds.Clear();
    }
    // InputByteImage 0-7 from the input bits (a bit counts when its cell holds exactly 1).
    void PackInputBytes()
    {
        for (int k = 0; k < PackedByteCount; ++k)
            InputByteImage.Set(k, InputBitImage.Pack(k));
    }
    // InputByteImage 0-7, packed, as `side` is to be sent them at `nowMs`: with the changes held
    // for it, those they carry recorded as sent.
    void HoldInputBytes(PlcSide side, std::int64_t nowMs)
    {
        PressHolds::Bytes packed {};
        for (int k = 0; k < PackedByteCount; ++k)
            packed[static_cast<std::size_t>(k)] = InputByteImage.Get(k);
        const PressHolds::Bytes sent = Holds.Send(side, packed, nowMs);
        for (int k = 0; k < PackedByteCount; ++k)
            InputByteImage.Set(k, sent[static_cast<std::size_t>(k)]);
    }
    // Output bit rows 0-7 from the low eight bits of OutputByteImage 0-7.
    void UnpackOutputBytes()
    {
        for (int k = 0; k < PackedByteCount; ++k)
            OutputBitImage.Unpack(k, OutputByteImage.Get(k));
    }
};

} // namespace morvane::scene
