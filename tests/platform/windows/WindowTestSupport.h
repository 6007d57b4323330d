/*
 * Provides RecordingWindow, whose overridden handlers each append one text entry to a shared log.
 * It also provides helpers that format those entries and count surface pixels. Tests set draw to
 * run painting code inside OnDraw, and filter the log by prefix with Only.
 */
#pragma once
// A window that records the handlers it receives, for the window tests.

#include "platform/drawing/Dc.h"
#include "platform/drawing/Image.h"
#include "platform/windows/App.h"
#include "platform/windows/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace windowtest {

inline std::string Describe(const char* what, unsigned flags, platform::Point p)
{
    // Formats an entry as the name, the flags, then x,y: Describe("ldown", 9, {2,3}) gives "ldown
    // 9 2,3".
    return std::string(what) + " " + std::to_string(flags) + " " + std::to_string(p.x) + ","
        + std::to_string(p.y);
}

struct RecordingWindow : platform::Window {
    using Window::Window;
    std::vector<std::string> log;
    // Optional painting code that OnDraw runs after it logs; when it is empty, OnDraw only logs.
    std::function<void(platform::Dc&)> draw;

    void OnDraw(platform::Dc& dc) override
    {
        log.push_back("draw");
        if (draw)
            draw(dc);
    }
    bool OnEraseBkgnd(platform::Dc& dc) override
    {
        log.push_back("erase");
        // Delegating to the base class keeps the normal background fill, which the erase tests
        // check as White or as the class colour.
        return Window::OnEraseBkgnd(dc);
    }
    void OnLButtonDown(unsigned f, platform::Point p) override { log.push_back(Describe("ldown", f, p)); }
    void OnLButtonUp(unsigned f, platform::Point p) override { log.push_back(Describe("lup", f, p)); }
    void OnLButtonDblClk(unsigned f, platform::Point p) override { log.push_back(Describe("ldbl", f, p)); }
    void OnRButtonDown(unsigned f, platform::Point p) override { log.push_back(Describe("rdown", f, p)); }
    void OnRButtonUp(unsigned f, platform::Point p) override { log.push_back(Describe("rup", f, p)); }
    void OnRButtonDblClk(unsigned f, platform::Point p) override { log.push_back(Describe("rdbl", f, p)); }
    void OnMouseMove(unsigned f, platform::Point p) override { log.push_back(Describe("move", f, p)); }
    bool OnMouseWheel(unsigned f, int delta, platform::Point p) override
    {
        log.push_back(Describe("wheel", f, p) + " " + std::to_string(delta));
        // Returning true reports the wheel event as handled.
        return true;
    }
    void OnKeyDown(unsigned key, unsigned count, unsigned flags) override
    {
        log.push_back(
            "keydown " + std::to_string(key) + " " + std::to_string(count) + " " + std::to_string(flags));
    }
    void OnKeyUp(unsigned key, unsigned, unsigned) override { log.push_back("keyup " + std::to_string(key)); }
    void OnChar(char32_t c, unsigned, unsigned flags) override
    {
        log.push_back("char " + std::to_string(static_cast<unsigned>(c)) + " " + std::to_string(flags));
    }
    void OnSize(unsigned type, int cx, int cy) override
    {
        log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
    }

    // The entries that start with `prefix` (so each test looks at the handlers it is about).
    std::vector<std::string> Only(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const auto& entry : log)
            if (entry.rfind(prefix, 0) == 0)
                out.push_back(entry);
        return out;
    }
};

// Counts pixels of one colour in a rectangle of an image.
inline int CountPixels(const platform::Image& image, platform::Rect r, platform::Colour c)
{
    int n = 0;
    // Rows run from top up to bottom and columns from left up to right, each exclusive at the far
    // end, so {0,0,12,8} counts 96 pixels.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += image.Pixel(x, y) == c;
    return n;
}

} // namespace windowtest
