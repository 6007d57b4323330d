/*
 * Keeps named picture recipes in a map and draws each one lazily. Register stores a size and a
 * painter with no image. The first Find paints a fresh white Image through a Dc and caches it in
 * the entry, and later calls return that cached image.
 */
#include "platform/drawing/PictureRegistry.h"

namespace platform {

bool PictureRegistry::Register(std::string name, int width, int height, PicturePainter painter)
{
    // A taken name is refused, not replaced, so a picture already cached keeps coming from the
    // first painter.
    if (name.empty() || !painter || !Image::IsValidSize(width, height) || entries_.contains(name))
        return false;
    entries_.emplace(std::move(name), Entry { width, height, std::move(painter), std::nullopt });
    return true;
}

bool PictureRegistry::Contains(std::string_view name) const
{
    // The transparent std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    return entries_.find(name) != entries_.end();
}

std::optional<Size> PictureRegistry::SizeOf(std::string_view name) const
{
    const auto it = entries_.find(name);
    if (it == entries_.end())
        return std::nullopt;
    return Size { it->second.width, it->second.height };
}

const Image* PictureRegistry::Find(std::string_view name)
{
    const auto it = entries_.find(name);
    if (it == entries_.end())
        return nullptr;
    Entry& entry = it->second;
    if (!entry.image) {
        Image image(entry.width, entry.height);
        Dc dc(image);
        entry.painter(dc, entry.width, entry.height);
        entry.image = std::move(image);
    }
    // std::map nodes do not move when others are inserted, so this pointer survives later Register
    // calls.
    return &*entry.image;
}

std::vector<std::string> PictureRegistry::Names() const
{
    std::vector<std::string> names;
    names.reserve(entries_.size());
    // Names come out in the map's sorted order, not in the order they were registered.
    for (const auto& [name, entry] : entries_)
        names.push_back(name);
    return names;
}

} // namespace platform
