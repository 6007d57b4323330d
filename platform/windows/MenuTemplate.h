#pragma once
// A menu as data: the menu bar's popups and their items, each item with its command id.

#include <string>
#include <vector>

namespace platform {

// A menu entry. Texts mark their mnemonic with "&"; a "\t" starts a key name that is shown,
// not bound (keys are bound by an accelerator table).
struct MenuItem {
    enum class Kind { Command, Popup, Separator };
    Kind kind = Kind::Separator;
    int id = 0;
    std::string text;
    std::vector<MenuItem> items;

    static MenuItem Command(int id, std::string text) { return { Kind::Command, id, std::move(text), {} }; }
    static MenuItem Popup(std::string text, std::vector<MenuItem> items)
    {
        return { Kind::Popup, 0, std::move(text), std::move(items) };
    }
    static MenuItem Separator() { return {}; }
};

// The entries of a menu bar.
using MenuTemplate = std::vector<MenuItem>;

} // namespace platform
