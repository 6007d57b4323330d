#pragma once
// A pen and a brush selected for one element; the previous ones come back when it goes.

#include "platform/drawing/Dc.h"

namespace morvane::simulation {

class PenAndBrush {
public:
    PenAndBrush(platform::Dc& dc, const platform::Pen& pen, const platform::Brush& brush)
        : dc_(dc)
        , pen_(dc.SelectPen(pen))
        , brush_(dc.SelectBrush(brush))
    {
    }
    PenAndBrush(platform::Dc& dc, const platform::Pen& pen)
        : PenAndBrush(dc, pen, dc.GetBrush())
    {
    }
    ~PenAndBrush()
    {
        dc_.SelectPen(pen_);
        dc_.SelectBrush(brush_);
    }
    PenAndBrush(const PenAndBrush&) = delete;
    PenAndBrush& operator=(const PenAndBrush&) = delete;

private:
    platform::Dc& dc_;
    platform::Pen pen_;
    platform::Brush brush_;
};

} // namespace morvane::simulation
