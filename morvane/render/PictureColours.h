// The flat industrial palette of the built-in pictures. Pure white is kept for what must be
// see-through; light surfaces use an off-white so they stay visible in white-transparent blits.
#pragma once

#include "platform/drawing/Colour.h"

namespace morvane::render::colours {

using platform::Rgb;

inline constexpr platform::Colour SeeThrough = Rgb(255, 255, 255);
inline constexpr platform::Colour OffWhite = Rgb(246, 246, 246);
inline constexpr platform::Colour Outline = Rgb(36, 38, 44);
inline constexpr platform::Colour Panel = Rgb(206, 208, 212);
inline constexpr platform::Colour PanelDark = Rgb(150, 154, 160);
inline constexpr platform::Colour Metal = Rgb(184, 190, 198);
inline constexpr platform::Colour MetalLight = Rgb(222, 226, 232);
inline constexpr platform::Colour MetalDark = Rgb(112, 118, 128);
inline constexpr platform::Colour Steel = Rgb(160, 166, 176);
inline constexpr platform::Colour Chrome = Rgb(232, 236, 240);
inline constexpr platform::Colour Dark = Rgb(64, 66, 74);
inline constexpr platform::Colour Black = Rgb(20, 20, 24);
inline constexpr platform::Colour PneumaticBlue = Rgb(52, 112, 190);
inline constexpr platform::Colour MachineGreen = Rgb(70, 140, 110);
inline constexpr platform::Colour MotorBlue = Rgb(60, 96, 150);
inline constexpr platform::Colour Orange = Rgb(236, 132, 24);
inline constexpr platform::Colour LedRed = Rgb(230, 30, 30);
inline constexpr platform::Colour LedGreen = Rgb(40, 200, 60);
inline constexpr platform::Colour LedOff = Rgb(96, 40, 40);
inline constexpr platform::Colour Liquid = Rgb(40, 110, 220);
inline constexpr platform::Colour LiquidDark = Rgb(24, 72, 160);
inline constexpr platform::Colour Solid = Rgb(150, 106, 56);
inline constexpr platform::Colour SolidDark = Rgb(108, 74, 36);
inline constexpr platform::Colour PipeEmpty = Rgb(200, 204, 210);
inline constexpr platform::Colour Belt = Rgb(54, 56, 62);
inline constexpr platform::Colour Wood = Rgb(196, 150, 92);
inline constexpr platform::Colour Cardboard = Rgb(200, 160, 100);
inline constexpr platform::Colour Glass = Rgb(180, 214, 230);
inline constexpr platform::Colour Wall = Rgb(196, 120, 86);
inline constexpr platform::Colour Roof = Rgb(150, 60, 48);
inline constexpr platform::Colour Yellow = Rgb(244, 206, 20);
inline constexpr platform::Colour Red = Rgb(210, 30, 30);
inline constexpr platform::Colour Segment = Rgb(255, 40, 20);
inline constexpr platform::Colour SegmentOff = Rgb(70, 20, 16);

// The colour of a colour code of the dialogs: 0 green, 1 black, 2 blue, 3 cyan, 4 red,
// 5 magenta, 6 yellow, 7 white (an off-white, so that it stays visible).
constexpr platform::Colour ForCode(int code)
{
    switch (code) {
    case 0:
        return Rgb(0, 170, 0);
    case 1:
        return Rgb(40, 40, 40);
    case 2:
        return Rgb(0, 40, 220);
    case 3:
        return Rgb(0, 200, 220);
    case 4:
        return Rgb(220, 0, 0);
    case 5:
        return Rgb(200, 0, 200);
    case 6:
        return Rgb(240, 220, 0);
    default:
        return Rgb(250, 250, 250);
    }
}

// A darker or lighter shade, for bevels and highlights.
constexpr platform::Colour Shade(platform::Colour c, int percent)
{
    auto f = [percent](int v) {
        const int r = v * percent / 100;
        return r > 254 ? 254 : r;
    };
    return Rgb(f(platform::GetRValue(c)), f(platform::GetGValue(c)), f(platform::GetBValue(c)));
}
constexpr platform::Colour Lighten(platform::Colour c, int percent)
{
    auto f = [percent](int v) { return v + (254 - v) * percent / 100; };
    return Rgb(f(platform::GetRValue(c)), f(platform::GetGValue(c)), f(platform::GetBValue(c)));
}

} // namespace morvane::render::colours
