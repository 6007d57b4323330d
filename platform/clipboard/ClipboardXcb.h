#pragma once
// The clipboard on X11 through a selection owner of our own on a connection of its own.
//
// Why not Qt's: Qt stamps its ownership requests with the last event time it has seen, so a
// peer that writes 64 times a second makes ours fail, and its reads can freeze for 5 s. Here
// ownership is taken with CurrentTime, which the server always grants, and a read waits at
// most ReplyTimeoutMs for the owner while it keeps serving requests made to us.
//
// Serves TARGETS, UTF8_STRING, TEXT (as UTF-8) and STRING (ISO 8859-1). Large texts go
// incrementally (INCR) both ways. Text read from others is decoded as TextFromOutside says.
//
// A selection read waits for the owner's event loop, which a busy or starved program answers
// late, while the original platform's clipboard held the data itself. Our owner therefore also
// leaves its text in a property of its window, and our programs read each other's text from
// there, from the server alone; other programs ask the owner as usual.
//
// Our programs read the peer's text and then write their own on every tick. X11 has no
// clipboard lock, so two such exchanges could interleave (both read, then both write) and a
// text be replaced unseen. Programs of this workbench on one display therefore share a lock
// file in the runtime folder, as the original platform's clipboard open and close did:
// BeginExchange takes it, the next write or empty gives it back, and so does going idle. No
// program waits for it longer than a small part of its own tick, which would tie its pace to the
// other's: while the other holds it longer, the exchange is left for a later tick, and a holder
// that keeps it past LockTimeoutMs is taken for hung. Likewise a program whose last text is still the
// clipboard's leaves its exchange for a later tick while the other, exchanging about as often, has yet to
// read that text: one of the two was held up, and the next write would replace the text unread. Whether the
// other exchanges about as often is judged from when it writes (its published text, watched on its window)
// against how often this one asks to exchange, never from what this one's reads found.

#include "platform/clipboard/Clipboard.h"

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

struct ClipboardXcbOptions {
    platform::CodePage TextCodePage = platform::CodePage::Windows1252;
    int ReplyTimeoutMs = 100; // longest wait for the owner's answer to a read
    int TransferTimeoutMs = 1000; // longest incremental transfer, either way
    int LockTimeoutMs = 1000; // longest the other program may hold the exchange lock
    // How long after the other program's last text ours keeps waiting for it to be read. A loaded
    // machine holds a program up for hundreds of milliseconds at times (with two ticks of the
    // system timer, 31.25 ms, texts were replaced unread); one stopped for longer costs no more.
    int PeerTurnUs = 500000;
    std::size_t ChunkBytes = 0; // texts above this go incrementally; 0: 256 KiB or less
    std::size_t MaxTextBytes = 16u << 20; // a larger text from another program is refused
};

class ClipboardXcb final : public Clipboard {
public:
    // Connects to the display (DISPLAY when the name is empty); nothing when that fails.
    // When a Qt event loop exists, requests of other programs are served from it.
    static std::unique_ptr<ClipboardXcb> Connect(
        const std::string& displayName, const ClipboardXcbOptions& options);
    ~ClipboardXcb() override;
    ClipboardXcb(const ClipboardXcb&) = delete;
    ClipboardXcb& operator=(const ClipboardXcb&) = delete;

    bool BeginExchange() override;
    bool HasText() override;
    std::optional<std::string> ReadText() override;
    bool Empty() override;
    bool EmptyOwnText(std::string_view text) override;
    bool WriteText(std::string_view text) override;

    // Serves what other programs asked of us without waiting, and ends an exchange that was
    // begun. A program with no Qt event loop calls it whenever FileDescriptor() is readable.
    void ProcessEvents();
    int FileDescriptor() const;

private:
    struct Impl;
    explicit ClipboardXcb(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> Impl_;
};

} // namespace platform
