#pragma once
// The plant's side of the PLC I/O: the bit images the elements read and write, the bytes that
// travel to and from the PLC, and the analog words by PLC byte address. Every access is
// checked: reads outside give 0, writes outside are dropped.

#include "morvane/scene/BitImage.h"
#include "morvane/scene/CheckedArray.h"

namespace morvane::scene {

struct PlantIo {
    static constexpr int ByteCount = 8; // IB0-IB7, QB0-QB7
    static constexpr int AnalogByteCount = 88; // analog words at byte addresses 0 to 87

    using ByteImage = CheckedArray<int, ByteCount>;
    using AnalogWords = CheckedArray<int, AnalogByteCount>;

    BitImage InputBitImage; // written by sensors and operating elements, sent to the PLC
    BitImage OutputBitImage; // from the PLC, read by the actuators
    ByteImage InputByteImage;
    ByteImage OutputByteImage;
    AnalogWords AnalogInputWords;
    AnalogWords AnalogOutputWords;
};

} // namespace morvane::scene
