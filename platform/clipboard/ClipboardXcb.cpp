#include "platform/clipboard/ClipboardXcb.h"
#include "platform/clipboard/ClipboardText.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T> using Reply = std::unique_ptr<T, FreeDeleter>;
using EventPtr = Reply<xcb_generic_event_t>;

constexpr std::size_t DefaultChunkBytes = 256 * 1024;
constexpr std::uint32_t PropertyReadWords = 1024 * 1024 / 4;

// How many of the latest times the pace of either program is judged on, and the share of our
// pace at which the other still counts as exchanging about as often as we do.
constexpr std::size_t PaceSamples = 6;
constexpr int AboutAsOftenNumerator = 3;
constexpr int AboutAsOftenDenominator = 2;
// The longest wait for the exchange lock: this share of our own tick, or the default before
// the tick is known.
constexpr int LockWaitShare = 8;
constexpr auto DefaultLockWait = std::chrono::milliseconds(2);

// The requestor's properties rotate, so that an answer that comes after its read gave up
// lands in a property nobody is waiting on.
constexpr std::size_t PropertyCount = 8;

struct Atoms {
    xcb_atom_t Clipboard = XCB_NONE;
    xcb_atom_t Targets = XCB_NONE;
    xcb_atom_t Utf8String = XCB_NONE;
    xcb_atom_t Text = XCB_NONE;
    xcb_atom_t Incr = XCB_NONE;
    xcb_atom_t Published = XCB_NONE;
    std::array<xcb_atom_t, PropertyCount> Properties {};
};

// A text we are handing over in chunks to another program's window.
struct OutgoingTransfer {
    xcb_window_t Requestor = XCB_NONE;
    xcb_atom_t Property = XCB_NONE;
    xcb_atom_t Type = XCB_NONE;
    std::string Data;
    std::size_t Offset = 0;
    Clock::time_point LastActivity;
};

enum class ConvertStatus { Done, Refused, Failed };

struct ConvertResult {
    ConvertStatus Status = ConvertStatus::Failed;
    std::string Bytes;
};

int EventType(const xcb_generic_event_t& event)
{
    return event.response_type & ~0x80;
}

// The latest times of something that recurs, and the median interval between them: one late
// time (a hold-up) does not change it, and the pace it shows comes back within a few times.
template <class Time> class RecentTimes {
public:
    void Add(Time time)
    {
        times_[next_++ % PaceSamples] = time;
        count_ = std::min(count_ + 1, PaceSamples);
    }
    void Clear() { count_ = next_ = 0; }
    // Nothing until three intervals are known.
    template <class Interval> std::optional<Interval> Median() const
    {
        if (count_ < 4)
            return std::nullopt;
        std::vector<Interval> intervals;
        for (std::size_t i = 1; i < count_; ++i)
            intervals.push_back(
                Interval(times_[(next_ - i) % PaceSamples] - times_[(next_ - i - 1) % PaceSamples]));
        std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
        return intervals[intervals.size() / 2];
    }

private:
    std::array<Time, PaceSamples> times_ {};
    std::size_t count_ = 0;
    std::size_t next_ = 0;
};

} // namespace

struct ClipboardXcb::Impl {
    ClipboardXcbOptions Options;
    xcb_connection_t* Connection = nullptr;
    xcb_window_t Window = XCB_NONE;
    Atoms A;
    std::size_t ChunkBytes = DefaultChunkBytes;
    std::size_t NextProperty = 0;
    bool Owned = false;
    std::uint16_t OwnershipRequest = 0; // sequence number of our last ownership request
    std::string Text; // what we serve while we own the selection
    int LockFile = -1;
    bool Locked = false;
    std::optional<Clock::time_point> LockBusySince; // the lock held by another since then
    // The window of our other program whose text we read last, watched for its writes and its
    // end.
    xcb_window_t PeerWindow = XCB_NONE;
    RecentTimes<xcb_timestamp_t> PeerWrites; // server times of its writes, in milliseconds
    std::optional<Clock::time_point> PeerWroteAt; // when we learned of its last write
    RecentTimes<Clock::time_point> OwnExchanges; // when this program asked to exchange
    std::vector<OutgoingTransfer> Transfers;
    std::unique_ptr<QSocketNotifier> Notifier;

    ~Impl()
    {
        Notifier.reset();
        if (LockFile >= 0)
            close(LockFile); // releases the lock with it
        if (Connection == nullptr)
            return;
        if (Window != XCB_NONE && !xcb_connection_has_error(Connection))
            xcb_destroy_window(Connection, Window);
        xcb_disconnect(Connection);
    }

    bool Broken() const { return xcb_connection_has_error(Connection) != 0; }

    bool Setup(int screenNumber)
    {
        const xcb_setup_t* setup = xcb_get_setup(Connection);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem == 0)
            return false;

        Window = xcb_generate_id(Connection);
        const std::uint32_t values[] = { 1, XCB_EVENT_MASK_PROPERTY_CHANGE };
        xcb_create_window(Connection, XCB_COPY_FROM_PARENT, Window, screens.data->root, 0, 0, 1, 1, 0,
            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
            values);

        std::vector<std::string> names
            = { "CLIPBOARD", "TARGETS", "UTF8_STRING", "TEXT", "INCR", "PLC_WORKBENCH_TEXT" };
        for (std::size_t i = 0; i < PropertyCount; ++i)
            names.push_back("PLC_WORKBENCH_SELECTION_" + std::to_string(i));
        std::vector<xcb_intern_atom_cookie_t> cookies;
        for (const std::string& name : names)
            cookies.push_back(
                xcb_intern_atom(Connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()));
        std::vector<xcb_atom_t> atoms;
        for (const xcb_intern_atom_cookie_t cookie : cookies) {
            Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(Connection, cookie, nullptr));
            atoms.push_back(reply ? reply->atom : XCB_NONE);
        }
        if (std::find(atoms.begin(), atoms.end(), XCB_NONE) != atoms.end())
            return false;
        A.Clipboard = atoms[0];
        A.Targets = atoms[1];
        A.Utf8String = atoms[2];
        A.Text = atoms[3];
        A.Incr = atoms[4];
        A.Published = atoms[5];
        std::copy(atoms.begin() + 6, atoms.end(), A.Properties.begin());

        const std::size_t maxRequestBytes = std::size_t(xcb_get_maximum_request_length(Connection)) * 4;
        ChunkBytes = Options.ChunkBytes != 0 ? Options.ChunkBytes : DefaultChunkBytes;
        ChunkBytes = std::max<std::size_t>(1, std::min(ChunkBytes, maxRequestBytes / 2));
        xcb_flush(Connection);
        return !Broken();
    }

    void AttachToEventLoop()
    {
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        if (QCoreApplication::instance() == nullptr || dispatcher == nullptr)
            return;
        Notifier
            = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(Connection), QSocketNotifier::Read);
        QObject::connect(
            Notifier.get(), &QSocketNotifier::activated, Notifier.get(), [this] { ProcessEvents(); });
        // Round trips read events into xcb's queue without leaving the socket readable. Going
        // idle also ends an exchange that read without writing (a paste).
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, Notifier.get(), [this] {
            ServeQueued();
            Unlock();
        });
    }

    // --- the exchange lock -------------------------------------------------------------------

    void OpenLock(const std::string& displayName)
    {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        std::string name
            = displayName.empty() && std::getenv("DISPLAY") != nullptr ? std::getenv("DISPLAY") : displayName;
        std::replace(name.begin(), name.end(), '/', '_');
        const std::string folder = runtime != nullptr && runtime[0] != '\0' ? runtime : "/tmp";
        const std::string path = folder + "/plc-workbench-clipboard-" + std::to_string(getuid()) + "-" + name;
        LockFile = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    }

    // The lock, waited for while serving requests, but no longer than a small part of our own
    // tick: an exchange ends within a fraction of a millisecond, and two programs ticking on one
    // grid of the system timer often begin theirs together. While another program holds it
    // longer, that one's exchange is under way; one that holds it LockTimeoutMs on end is taken
    // for hung, and we go on without the lock, waiting no more, until we get it again.
    bool TryLock(Clock::time_point now)
    {
        if (Locked || LockFile < 0)
            return true;
        const auto timeout = std::chrono::milliseconds(Options.LockTimeoutMs);
        const bool hung = LockBusySince && now - *LockBusySince >= timeout;
        const std::optional<Clock::duration> tick = OwnExchanges.Median<Clock::duration>();
        const auto deadline = hung ? now : now + (tick ? *tick / LockWaitShare : DefaultLockWait);
        const int fd = xcb_get_file_descriptor(Connection);
        for (;;) {
            if (flock(LockFile, LOCK_EX | LOCK_NB) == 0) {
                Locked = true;
                LockBusySince.reset();
                return true;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || Clock::now() >= deadline || Broken())
                break;
            pollfd readable { fd, POLLIN, 0 };
            const timespec pause { 0, 100000 };
            ppoll(&readable, 1, &pause, nullptr);
            ProcessRequests();
        }
        if (!LockBusySince)
            LockBusySince = now;
        return now - *LockBusySince >= timeout;
    }

    void Unlock()
    {
        if (Locked) {
            flock(LockFile, LOCK_UN);
            Locked = false;
        }
    }

    void NotePeerWrite(xcb_timestamp_t serverTime)
    {
        PeerWrites.Add(serverTime);
        PeerWroteAt = Clock::now();
    }

    void ForgetPeer()
    {
        PeerWindow = XCB_NONE;
        PeerWrites.Clear();
        PeerWroteAt.reset();
    }

    // Whether our last text is still the clipboard's while the other program's turn to read it
    // is due: it writes about as often as we ask to exchange, so it would have read the text by
    // our next tick but for a hold-up of one of us, and it wrote within PeerTurnUs. A program
    // that exchanges less often would not come in time; waiting for it would only slow this one
    // down. One stopped costs at most PeerTurnUs of our exchanges, one that has ended none.
    bool PeersTurn(Clock::time_point now)
    {
        if (!Owned || PeerWindow == XCB_NONE || !PeerWroteAt
            || now - *PeerWroteAt >= std::chrono::microseconds(Options.PeerTurnUs))
            return false;
        const auto peerMs = PeerWrites.Median<std::uint32_t>(); // server times wrap around
        const auto own = OwnExchanges.Median<Clock::duration>();
        if (!peerMs || !own
            || std::chrono::milliseconds(*peerMs) * AboutAsOftenDenominator > *own * AboutAsOftenNumerator)
            return false;
        const std::optional<xcb_window_t> owner = CurrentOwner();
        return owner && *owner == Window;
    }

    // Our text also lies in a property of our window, where our other programs read it from
    // the server without waiting for this program to answer. A text too large for one request
    // is not published; it is read the usual way.
    void Publish()
    {
        if (Owned && Text.size() <= ChunkBytes)
            xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, Window, A.Published, A.Utf8String, 8,
                static_cast<std::uint32_t>(Text.size()), Text.data());
        else
            xcb_delete_property(Connection, Window, A.Published);
    }

    // The text an owner window of our programs publishes; nothing for other programs' windows.
    std::optional<std::string> Published(xcb_window_t owner)
    {
        const xcb_get_property_cookie_t cookie = xcb_get_property(Connection, 0, owner, A.Published,
            XCB_GET_PROPERTY_TYPE_ANY, 0, static_cast<std::uint32_t>(ChunkBytes / 4 + 1));
        xcb_generic_error_t* error = nullptr;
        Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(Connection, cookie, &error));
        std::free(error);
        if (!reply || reply->type != A.Utf8String || reply->format != 8 || reply->bytes_after != 0)
            return std::nullopt;
        const int length = xcb_get_property_value_length(reply.get());
        return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(std::max(length, 0)));
    }

    // --- serving other programs -------------------------------------------------------------

    void ProcessRequests()
    {
        if (Broken())
            return;
        while (xcb_generic_event_t* raw = xcb_poll_for_event(Connection))
            Handle(EventPtr(raw));
        ExpireTransfers();
        xcb_flush(Connection);
    }

    // Called between the program's own operations: any exchange it began is over.
    void ProcessEvents()
    {
        ProcessRequests();
        Unlock();
    }

    void ServeQueued()
    {
        if (Broken())
            return;
        while (xcb_generic_event_t* raw = xcb_poll_for_queued_event(Connection))
            Handle(EventPtr(raw));
        xcb_flush(Connection);
    }

    void Handle(EventPtr event)
    {
        switch (EventType(*event)) {
        case XCB_SELECTION_REQUEST:
            Serve(*reinterpret_cast<const xcb_selection_request_event_t*>(event.get()));
            break;
        case XCB_SELECTION_CLEAR: {
            const auto& clear = *reinterpret_cast<const xcb_selection_clear_event_t*>(event.get());
            // A notice sent before our latest ownership request took effect ends nothing.
            const bool stale = static_cast<std::int16_t>(clear.sequence - OwnershipRequest) < 0;
            if (clear.owner == Window && clear.selection == A.Clipboard && !stale) {
                Owned = false;
                Text.clear();
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& notice = *reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notice.window == PeerWindow && notice.atom == A.Published
                && notice.state == XCB_PROPERTY_NEW_VALUE)
                NotePeerWrite(notice.time);
            ContinueTransfer(notice);
            break;
        }
        case XCB_DESTROY_NOTIFY:
            if (reinterpret_cast<const xcb_destroy_notify_event_t*>(event.get())->window == PeerWindow)
                ForgetPeer();
            break;
        default:
            // Errors of requests to windows that went away, and answers to reads that gave up.
            break;
        }
    }

    void Serve(const xcb_selection_request_event_t& request)
    {
        const xcb_atom_t property = request.property != XCB_NONE ? request.property : request.target;
        bool served = false;
        if (Owned && request.owner == Window && request.selection == A.Clipboard) {
            if (request.target == A.Targets) {
                const xcb_atom_t targets[] = { A.Targets, A.Utf8String, XCB_ATOM_STRING, A.Text };
                xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, property,
                    XCB_ATOM_ATOM, 32, 4, targets);
                served = true;
            } else if (request.target == A.Utf8String || request.target == A.Text) {
                served = Send(request.requestor, property, A.Utf8String, Text);
            } else if (request.target == XCB_ATOM_STRING) {
                served = Send(request.requestor, property, XCB_ATOM_STRING, Utf8ToLatin1(Text));
            }
        }
        xcb_selection_notify_event_t notify {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = served ? property : XCB_NONE;
        // The server copies 32 bytes, more than the structure holds.
        char buffer[32] = {};
        static_assert(sizeof notify <= sizeof buffer);
        std::memcpy(buffer, &notify, sizeof notify);
        xcb_send_event(Connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, buffer);
        xcb_flush(Connection);
    }

    bool Send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, std::string data)
    {
        if (data.size() <= ChunkBytes) {
            xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                static_cast<std::uint32_t>(data.size()), data.data());
            return true;
        }
        if (data.size() > UINT32_MAX)
            return false;
        // Incremental: the requestor deletes the property for every next chunk.
        const std::uint32_t mask = EventsOf(requestor) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(Connection, requestor, XCB_CW_EVENT_MASK, &mask);
        const auto size = static_cast<std::uint32_t>(data.size());
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, requestor, property, A.Incr, 32, 1, &size);
        Transfers.push_back({ requestor, property, type, std::move(data), 0, Clock::now() });
        return true;
    }

    void ContinueTransfer(const xcb_property_notify_event_t& notice)
    {
        if (notice.state != XCB_PROPERTY_DELETE)
            return;
        const auto found = std::find_if(Transfers.begin(), Transfers.end(), [&](const OutgoingTransfer& t) {
            return t.Requestor == notice.window && t.Property == notice.atom;
        });
        if (found == Transfers.end())
            return;
        OutgoingTransfer& transfer = *found;
        const std::size_t length = std::min(ChunkBytes, transfer.Data.size() - transfer.Offset);
        xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, transfer.Requestor, transfer.Property,
            transfer.Type, 8, static_cast<std::uint32_t>(length), transfer.Data.data() + transfer.Offset);
        transfer.Offset += length;
        transfer.LastActivity = Clock::now();
        if (length == 0) // the empty chunk that ends the transfer has gone out
            EndTransfer(found);
        xcb_flush(Connection);
    }

    void EndTransfer(std::vector<OutgoingTransfer>::iterator transfer)
    {
        const xcb_window_t requestor = transfer->Requestor;
        Transfers.erase(transfer);
        const bool stillUsed = std::any_of(Transfers.begin(), Transfers.end(),
            [&](const OutgoingTransfer& t) { return t.Requestor == requestor; });
        if (!stillUsed) {
            const std::uint32_t mask = EventsOf(requestor);
            xcb_change_window_attributes(Connection, requestor, XCB_CW_EVENT_MASK, &mask);
        }
    }

    // What we watch on another program's window: its writes and its end when it is our other
    // program's, its properties while a transfer to it runs.
    std::uint32_t EventsOf(xcb_window_t window) const
    {
        const bool transfer = std::any_of(Transfers.begin(), Transfers.end(),
            [&](const OutgoingTransfer& t) { return t.Requestor == window; });
        if (window == PeerWindow)
            return XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        return transfer ? XCB_EVENT_MASK_PROPERTY_CHANGE : XCB_EVENT_MASK_NO_EVENT;
    }

    void WatchPeer(xcb_window_t owner)
    {
        if (owner == PeerWindow)
            return;
        const xcb_window_t before = PeerWindow;
        ForgetPeer();
        PeerWindow = owner;
        for (const xcb_window_t window : { before, owner }) {
            if (window == XCB_NONE)
                continue;
            const std::uint32_t mask = EventsOf(window);
            xcb_change_window_attributes(Connection, window, XCB_CW_EVENT_MASK, &mask);
        }
    }

    void ExpireTransfers()
    {
        const auto limit = Clock::now() - std::chrono::milliseconds(Options.TransferTimeoutMs);
        for (auto t = Transfers.begin(); t != Transfers.end();) {
            if (t->LastActivity < limit) {
                EndTransfer(t);
                t = Transfers.begin();
            } else {
                ++t;
            }
        }
    }

    // --- reading ----------------------------------------------------------------------------

    std::optional<xcb_window_t> CurrentOwner()
    {
        const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(Connection, A.Clipboard);
        Reply<xcb_get_selection_owner_reply_t> reply(
            xcb_get_selection_owner_reply(Connection, cookie, nullptr));
        if (!reply)
            return std::nullopt;
        return reply->owner;
    }

    // Waits for the event `match` accepts and serves everything else meanwhile.
    EventPtr WaitFor(Clock::time_point deadline, const std::function<bool(const xcb_generic_event_t&)>& match)
    {
        const int fd = xcb_get_file_descriptor(Connection);
        for (;;) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(Connection)) {
                EventPtr event(raw);
                if (match(*event))
                    return event;
                Handle(std::move(event));
            }
            if (Broken())
                return {};
            const auto now = Clock::now();
            if (now >= deadline)
                return {};
            xcb_flush(Connection);
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
            pollfd readable { fd, POLLIN, 0 };
            poll(&readable, 1, static_cast<int>(left.count()));
        }
    }

    // The whole property, deleted once read; its type is XCB_NONE when it does not exist.
    bool TakeProperty(xcb_atom_t property, std::string& data, xcb_atom_t& type)
    {
        data.clear();
        type = XCB_NONE;
        for (std::uint32_t offsetWords = 0;;) {
            const xcb_get_property_cookie_t cookie = xcb_get_property(
                Connection, 1, Window, property, XCB_GET_PROPERTY_TYPE_ANY, offsetWords, PropertyReadWords);
            Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(Connection, cookie, nullptr));
            if (!reply)
                return false;
            type = reply->type;
            const int length = xcb_get_property_value_length(reply.get());
            if (length > 0)
                data.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(length));
            if (data.size() > Options.MaxTextBytes) {
                xcb_delete_property(Connection, Window, property);
                return false;
            }
            if (reply->bytes_after == 0)
                return true;
            offsetWords += static_cast<std::uint32_t>(length) / 4;
        }
    }

    ConvertResult Convert(xcb_atom_t target, Clock::time_point deadline)
    {
        const xcb_atom_t property = A.Properties[NextProperty++ % PropertyCount];
        xcb_delete_property(Connection, Window, property);
        xcb_convert_selection(Connection, Window, A.Clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(Connection);
        EventPtr answer = WaitFor(deadline, [&](const xcb_generic_event_t& event) {
            if (EventType(event) != XCB_SELECTION_NOTIFY)
                return false;
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return notify.requestor == Window && notify.selection == A.Clipboard && notify.target == target
                && (notify.property == property || notify.property == XCB_NONE);
        });
        if (!answer)
            return {};
        if (reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property == XCB_NONE)
            return { ConvertStatus::Refused, {} };

        ConvertResult result;
        xcb_atom_t type = XCB_NONE;
        if (!TakeProperty(property, result.Bytes, type) || type == XCB_NONE)
            return {};
        if (type == A.Incr)
            return TakeIncrementally(property);
        result.Status = ConvertStatus::Done;
        return result;
    }

    ConvertResult TakeIncrementally(xcb_atom_t property)
    {
        // Taking the INCR property deleted it, which asks the owner for the first chunk.
        xcb_flush(Connection);
        const auto deadline = Clock::now() + std::chrono::milliseconds(Options.TransferTimeoutMs);
        ConvertResult result;
        for (;;) {
            EventPtr notice = WaitFor(deadline, [&](const xcb_generic_event_t& event) {
                if (EventType(event) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return change.window == Window && change.atom == property
                    && change.state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!notice)
                return {};
            std::string chunk;
            xcb_atom_t type = XCB_NONE;
            if (!TakeProperty(property, chunk, type))
                return {};
            xcb_flush(Connection);
            if (type == XCB_NONE) // an older notice; the property is already gone
                continue;
            if (chunk.empty()) {
                result.Status = ConvertStatus::Done;
                return result;
            }
            result.Bytes += chunk;
            if (result.Bytes.size() > Options.MaxTextBytes)
                return {};
        }
    }

    bool OffersText(const std::string& targetList) const
    {
        const std::size_t count = targetList.size() / sizeof(xcb_atom_t);
        for (std::size_t i = 0; i < count; ++i) {
            xcb_atom_t atom = XCB_NONE;
            std::memcpy(&atom, targetList.data() + i * sizeof atom, sizeof atom);
            // The targets ReadText asks for.
            if (atom == A.Utf8String || atom == XCB_ATOM_STRING)
                return true;
        }
        return false;
    }
};

ClipboardXcb::ClipboardXcb(std::unique_ptr<Impl> impl)
    : Impl_(std::move(impl))
{
}

ClipboardXcb::~ClipboardXcb() = default;

std::unique_ptr<ClipboardXcb> ClipboardXcb::Connect(
    const std::string& displayName, const ClipboardXcbOptions& options)
{
    auto impl = std::make_unique<Impl>();
    impl->Options = options;
    int screenNumber = 0;
    impl->Connection = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    if (impl->Broken() || !impl->Setup(screenNumber))
        return nullptr;
    impl->OpenLock(displayName);
    impl->AttachToEventLoop();
    return std::unique_ptr<ClipboardXcb>(new ClipboardXcb(std::move(impl)));
}

bool ClipboardXcb::BeginExchange()
{
    Impl& d = *Impl_;
    if (d.Broken())
        return true; // the read and the write fail on their own
    // The other's writes up to now, and any requests.
    d.ProcessRequests();
    const auto now = Clock::now();
    d.OwnExchanges.Add(now);
    if (!d.TryLock(now))
        return false;
    if (d.PeersTurn(now)) {
        d.Unlock();
        return false;
    }
    return true;
}

bool ClipboardXcb::HasText()
{
    Impl& d = *Impl_;
    if (d.Broken())
        return false;
    const std::optional<xcb_window_t> owner = d.CurrentOwner();
    bool hasText = false;
    if (owner && *owner == d.Window) {
        hasText = d.Owned;
    } else if (owner && *owner != XCB_NONE && d.Published(*owner)) {
        hasText = true;
    } else if (owner && *owner != XCB_NONE) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(d.Options.ReplyTimeoutMs);
        const ConvertResult targets = d.Convert(d.A.Targets, deadline);
        hasText = targets.Status == ConvertStatus::Done && d.OffersText(targets.Bytes);
    }
    d.ServeQueued();
    return hasText;
}

std::optional<std::string> ClipboardXcb::ReadText()
{
    Impl& d = *Impl_;
    if (d.Broken())
        return std::nullopt;
    const std::optional<xcb_window_t> owner = d.CurrentOwner();
    std::optional<std::string> text;
    if (owner && *owner == d.Window) {
        if (d.Owned)
            text = d.Text;
    } else if (owner && *owner != XCB_NONE) {
        std::optional<std::string> bytes = d.Published(*owner);
        if (bytes) {
            d.WatchPeer(*owner);
        } else {
            const auto deadline = Clock::now() + std::chrono::milliseconds(d.Options.ReplyTimeoutMs);
            ConvertResult result = d.Convert(d.A.Utf8String, deadline);
            if (result.Status == ConvertStatus::Refused)
                result = d.Convert(XCB_ATOM_STRING, deadline);
            if (result.Status == ConvertStatus::Done)
                bytes = std::move(result.Bytes);
        }
        if (bytes)
            text = TextFromOutside(*bytes, d.Options.TextCodePage);
    }
    d.ServeQueued();
    return text;
}

bool ClipboardXcb::Empty()
{
    Impl& d = *Impl_;
    if (d.Broken())
        return false;
    d.Owned = false;
    d.Text.clear();
    d.Publish();
    const xcb_void_cookie_t cookie
        = xcb_set_selection_owner_checked(d.Connection, XCB_NONE, d.A.Clipboard, XCB_CURRENT_TIME);
    Reply<xcb_generic_error_t> error(xcb_request_check(d.Connection, cookie));
    d.Unlock();
    d.ServeQueued();
    return !error && !d.Broken();
}

bool ClipboardXcb::EmptyOwnText(std::string_view text)
{
    Impl& d = *Impl_;
    d.ServeQueued(); // a program that took the clipboard over has told us so
    if (d.Broken() || !d.Owned || d.Text != text)
        return false;
    // Whether we still own it and giving it up are one step for the server: a program that takes
    // the clipboard between the two would otherwise lose what it put there.
    xcb_grab_server(d.Connection);
    const std::optional<xcb_window_t> owner = d.CurrentOwner();
    const bool ours = owner && *owner == d.Window;
    if (ours)
        xcb_set_selection_owner(d.Connection, XCB_NONE, d.A.Clipboard, XCB_CURRENT_TIME);
    xcb_ungrab_server(d.Connection);
    if (ours) {
        d.Owned = false;
        d.Text.clear();
        d.Publish();
    }
    xcb_flush(d.Connection);
    d.Unlock();
    d.ServeQueued();
    return ours && !d.Broken();
}

bool ClipboardXcb::WriteText(std::string_view text)
{
    Impl& d = *Impl_;
    if (d.Broken())
        return false;
    // CurrentTime: the server grants the request whatever the other programs did last.
    d.Text.assign(text);
    d.Owned = true;
    d.Publish();
    const xcb_void_cookie_t cookie
        = xcb_set_selection_owner_checked(d.Connection, d.Window, d.A.Clipboard, XCB_CURRENT_TIME);
    d.OwnershipRequest = static_cast<std::uint16_t>(cookie.sequence);
    Reply<xcb_generic_error_t> error(xcb_request_check(d.Connection, cookie));
    d.Unlock();
    if (error || d.Broken()) {
        d.Owned = false;
        d.Text.clear();
        d.Publish();
        return false;
    }
    // A program may take the clipboard over at once; that is its text then, not a failure.
    d.ServeQueued();
    return true;
}

void ClipboardXcb::ProcessEvents()
{
    Impl_->ProcessEvents();
}

int ClipboardXcb::FileDescriptor() const
{
    return xcb_get_file_descriptor(Impl_->Connection);
}

} // namespace platform
