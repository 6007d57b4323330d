#pragma once
// A clipboard that lives inside one process: what the offscreen platform offers, so that
// single-program tests can write and read back their own text.

#include "platform/clipboard/Clipboard.h"

namespace platform {

class ClipboardLocal final : public Clipboard {
public:
    bool HasText() override { return Text_.has_value(); }
    std::optional<std::string> ReadText() override { return Text_; }
    bool Empty() override;
    // Whoever wrote it: everything in the process is this program.
    bool EmptyOwnText(std::string_view text) override;
    bool WriteText(std::string_view text) override;

private:
    std::optional<std::string> Text_;
};

} // namespace platform
