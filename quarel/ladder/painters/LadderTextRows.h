#pragma once
// The text rows one rung's labels took, as a paint keeps them for the paints of the same text
// after it: each row where it goes in, counted from the rung's top, with its height; whether
// the rung's labels may take three lines or more, and whether each keeps to its own column.

#include <vector>

namespace quarel::ladder {

struct LadderTextRows {
    struct Row {
        int At = 0;
        int Height = 0;

        friend bool operator==(const Row&, const Row&) = default;
    };
    std::vector<Row> Rows;
    bool ManyLines = false;
    bool Columns = false;

    friend bool operator==(const LadderTextRows&, const LadderTextRows&) = default;
};

} // namespace quarel::ladder
