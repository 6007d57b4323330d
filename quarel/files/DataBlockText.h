#pragma once
// The DB1 source lines as the data listing shows them: 10240 rows of at most 511 characters,
// the row "MEND" after the last line.

#include <string>
#include <string_view>
#include <vector>

namespace quarel::files {

class DataBlockText {
public:
    static constexpr int RowCount = 10240;
    static constexpr int MaxLineLength = 511;

    DataBlockText();

    // The row's text; empty outside 0..10239.
    std::string_view Row(int index) const;
    // Writes one row, cut at 511 characters; ignored outside 0..10239.
    void SetRow(int index, std::string_view text);
    // Every row empty.
    void Clear();

private:
    std::vector<std::string> rows_;
};

} // namespace quarel::files
