#pragma once
// Points and rectangles in scene or window pixels, as the edit state keeps them: a rectangle
// is its two corners, both inclusive where the scene's hit tests use them.

namespace morvane::scene {

struct ScenePoint {
    int X = 0;
    int Y = 0;
    bool operator==(const ScenePoint&) const = default;
};

struct SceneRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const SceneRect&) const = default;

    SceneRect Widened(int by) const { return { Left - by, Top - by, Right + by, Bottom + by }; }
};

} // namespace morvane::scene
