#pragma once
// Where a frame keeps the layout of its toolbars between runs (the settings store, under a
// section named by the program). The layout is an opaque blob.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class BarStateStore {
public:
    // Nothing when the section holds no layout.
    virtual std::optional<std::vector<std::uint8_t>> ReadBarState(std::string_view section) = 0;
    virtual void WriteBarState(std::string_view section, const std::vector<std::uint8_t>& state) = 0;

protected:
    ~BarStateStore() = default;
};

} // namespace platform
