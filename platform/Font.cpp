#include "platform/Font.h"

namespace platform {

struct Font::Impl {
    std::string face = "System";
};

namespace {
const Font::Impl& SystemImpl()
{
    static const Font::Impl impl;
    return impl;
}
} // namespace

Font::Font() = default;
Font::Font(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) { }

Font Font::Create(int, int, bool, std::string_view face)
{
    auto impl = std::make_shared<Impl>();
    impl->face = std::string(face);
    return Font(std::move(impl));
}

Font Font::FromPointSize(int, std::string_view face, int, bool) { return Create(0, 0, false, face); }

const Font::Impl& Font::Resolved() const { return impl_ ? *impl_ : SystemImpl(); }
const std::string& Font::Face() const { return Resolved().face; }
std::string Font::Family() const { return {}; }
bool Font::IsFixedCell() const { return true; }
TextMetrics Font::Metrics() const { return { 16, 13, 3, 8, 8 }; }
Size Font::Extent(std::string_view text) const { return { static_cast<int>(text.size()) * 8, 16 }; }

} // namespace platform
