#pragma once
// The name of a routine taken from a program line, kept whole, and compared exactly (case
// included) with the columns of another line that name a routine.

#include "quarel/engine/memory/LineView.h"

#include <string>

namespace quarel::engine {

class RoutineName {
public:
    // Columns from .. to - 1 of the line.
    RoutineName(LineView line, int from, int to)
        : text_(Slice(line, from, to))
    {
    }

    static std::string Slice(LineView line, int from, int to)
    {
        std::string text;
        for (int c = from; c < to && line[c] != '\0'; ++c)
            text += line[c];
        return text;
    }

    // Columns from .. to - 1 of the line hold exactly this name.
    bool Equals(LineView line, int from, int to) const { return Equals(text_, line, from, to); }

    static bool Equals(const std::string& name, LineView line, int from, int to)
    {
        if (to - from != static_cast<int>(name.size()))
            return false;
        for (int i = 0; i < static_cast<int>(name.size()); ++i)
            if (line[from + i] != name[static_cast<std::size_t>(i)])
                return false;
        return true;
    }

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

} // namespace quarel::engine
