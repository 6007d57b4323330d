#pragma once
// A clipboard that traces every text written to it and how long each read and write took, and
// how long asking for an exchange took, as "clipboard-exchange-us" when it may go ahead and
// "clipboard-deferred-us" when not (platform/services/Trace.h); otherwise it is the one it wraps.

#include "platform/clipboard/Clipboard.h"

namespace platform {

class ClipboardTrace final : public Clipboard {
public:
    explicit ClipboardTrace(std::unique_ptr<Clipboard> inner)
        : inner_(std::move(inner))
    {
    }

    bool BeginExchange() override;
    bool HasText() override { return inner_->HasText(); }
    std::optional<std::string> ReadText() override;
    bool Empty() override;
    bool EmptyOwnText(std::string_view text) override;
    bool WriteText(std::string_view text) override;

private:
    std::unique_ptr<Clipboard> inner_;
};

} // namespace platform
