#pragma once
// The three PLCs over ISO-on-TCP, each a model of one IsoTcpLink.
//
// LOGO: plant inputs into VB0-VB2 and VW10-VW16 (analog values scaled to 0..1000), outputs from
// Q0-Q2 and VW1072-VW1078 back into QB0-QB2 and AQW0-AQW6; rack 1 slot 0, one connect attempt,
// 5 s replies; RUN starts the LOGO.
//
// S7-1200: sixteen input bytes into I0-I15 (the plant's eight, then 0), plant AIW64-AIW70 raw
// into IW64-IW70; outputs from Q0-Q7 back into QB0-QB7 and from QW80-QW86 into plant
// AQW80-AQW86; rack 0 slot 1, two connect attempts, 50 ms replies; RUN sends no start.
//
// S7-1500: the S7-1200 but for four points: plant AIW0-AIW6 go into IW64-IW70, QW80-QW86 come
// back into plant AQW0-AQW6, the first output read asks for eight bytes and uses four, and RUN
// starts the PLC.

#include "morvane/links/IsoTcpLink.h"

namespace morvane::links {

// A plant analog word times this is the LOGO's value (0..1000); truncated toward zero.
inline constexpr double LogoScale = 0.030519;

// The LOGO's VM, reached as data block 0.
inline constexpr std::uint8_t LogoVm = s7link::AreaDataBlocks;

inline constexpr OutputByteRead LogoOutputByteReads[] = { { 0, 3, 3 } };
inline constexpr OutputByteRead S71200OutputByteReads[] = { { 0, 4, 4 }, { 4, 4, 4 } };
inline constexpr OutputByteRead S71500OutputByteReads[] = { { 0, 8, 4 }, { 4, 4, 4 } };

inline constexpr IsoTcpModel LogoModel {
    .Plc = { .Rack = 1, .Slot = 0, .TimeoutUs = 5000000, .ConnectAttempts = 1, .StartsOnRun = true },
    .InputBytes = { .Area = LogoVm, .Count = 3 },
    .InputWords = { .Area = LogoVm, .Start = 10, .PlantBase = 0 },
    .Scaling = { .Factor = LogoScale, .Top = 1000 },
    .OutputByteReads = LogoOutputByteReads,
    .OutputWords = { .Area = LogoVm, .Start = 1072, .PlantBase = 0 },
};

inline constexpr IsoTcpModel S71200Model {
    .Plc = { .Rack = 0, .Slot = 1, .TimeoutUs = 50000, .ConnectAttempts = 2, .StartsOnRun = false },
    .InputBytes = { .Area = s7link::AreaInputs, .Count = 16 },
    .InputWords = { .Area = s7link::AreaInputs, .Start = 64, .PlantBase = 64 },
    .OutputByteReads = S71200OutputByteReads,
    .OutputWords = { .Area = s7link::AreaOutputs, .Start = 80, .PlantBase = 80 },
};

inline constexpr IsoTcpModel S71500Model = [] {
    IsoTcpModel model = S71200Model;
    model.Plc.StartsOnRun = true;
    model.InputWords.PlantBase = 0;
    model.OutputByteReads = S71500OutputByteReads;
    model.OutputWords.PlantBase = 0;
    return model;
}();

} // namespace morvane::links
