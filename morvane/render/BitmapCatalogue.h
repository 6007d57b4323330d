// The catalogue of built-in pictures: 884 names in the fixed table order, each with its native
// size and the family painter that draws it. Names are compared exactly and case-sensitively;
// lookups go through a hash so that a scene paint can ask for hundreds of names cheaply.
#pragma once

#include "morvane/render/PictureSpec.h"

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
class PictureRegistry;
}

namespace morvane::render {

class BitmapCatalogue {
public:
    static constexpr int RowCount = 884;

    BitmapCatalogue();
    // The index points into the rows: a copy would point into the original.
    BitmapCatalogue(const BitmapCatalogue&) = delete;
    BitmapCatalogue& operator=(const BitmapCatalogue&) = delete;

    int Size() const { return static_cast<int>(rows_.size()); }
    // Rows in table order; index 0 .. Size() - 1.
    const PictureSpec& Row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }
    const std::vector<PictureSpec>& Rows() const { return rows_; }

    // The row of a name, or nothing for a name that is not in the table.
    std::optional<int> IndexOf(std::string_view name) const;
    const PictureSpec* Find(std::string_view name) const;

    // Registers every row with its family's painter at its native size. False when a name was
    // already taken in the registry. The painters read the catalogue's rows, so the catalogue
    // must outlive the registry.
    bool RegisterPictures(platform::PictureRegistry& registry) const;

private:
    std::vector<PictureSpec> rows_;
    std::unordered_map<std::string_view, int> index_;
};

// The one-character frame mark of a series: 0-9, then A, B, C ... G.
char FrameMark(int index);

} // namespace morvane::render
