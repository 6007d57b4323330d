#pragma once
// A scene put together in code, element by element in slot order, and its .sim file text: the
// fixtures of the simulation's tests and benches.

#include "morvane/scene/ElementColumn.h"
#include "morvane/scene/ElementTable.h"
#include "morvane/scene/SceneFile.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace scenerun {

class SceneBuilder {
public:
    using Columns = std::initializer_list<std::pair<morvane::scene::ElementColumn, int>>;

    morvane::scene::ElementTable Table;

    // A live element of `kind` in the next slot over the rectangle, with the columns given;
    // returns its slot.
    int Put(int kind, int x1, int y1, int x2, int y2, Columns columns = {})
    {
        const int slot = next_++;
        PutAt(Table, slot, kind, x1, y1, x2, y2, columns);
        return slot;
    }

    // The same into a given slot of any table.
    static void PutAt(morvane::scene::ElementTable& table, int slot, int kind, int x1, int y1, int x2, int y2,
        Columns columns = {})
    {
        table.Type.Set(slot, kind);
        table.Id.Set(slot, slot);
        table.X1.Set(slot, x1);
        table.Y1.Set(slot, y1);
        table.X2.Set(slot, x2);
        table.Y2.Set(slot, y2);
        for (const auto& [column, value] : columns)
            table.Set(column, slot, value);
    }

    void Clear()
    {
        Table.Clear();
        next_ = 0;
    }

    std::string File(int backgroundColour, int sceneSpeed) const
    {
        return morvane::scene::SceneFile::Write(Table, backgroundColour, sceneSpeed);
    }

private:
    int next_ = 0;
};

} // namespace scenerun
