#include "quarel/files/TextRows.h"

#include "quarel/files/Utf8Cut.h"

#include <utility>

namespace quarel::files {

bool TextRows::Add(char c)
{
    if (row_.size() >= width_) {
        dropped_ = true;
        return false;
    }
    row_.push_back(c);
    return true;
}

void TextRows::End()
{
    if (dropped_)
        TrimPartialUtf8(row_);
    if (!row_.empty()) {
        ++count_;
        last_ = row_;
        if (kept_.size() < capacity_)
            kept_.push_back(std::move(row_));
    }
    row_.clear();
    dropped_ = false;
}

} // namespace quarel::files
