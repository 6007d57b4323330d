#pragma once
// Qt's clipboard, for platforms other than X11 and offscreen (Wayland when the user asked
// for it). Between two programs on Wayland it works only while the reader has the focus.

#include "platform/clipboard/Clipboard.h"

namespace platform {

class ClipboardQt final : public Clipboard {
public:
    bool HasText() override;
    std::optional<std::string> ReadText() override;
    bool Empty() override;
    bool EmptyOwnText(std::string_view text) override;
    bool WriteText(std::string_view text) override;
};

} // namespace platform
