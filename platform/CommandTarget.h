#pragma once
// Something a command id can be routed to: a view, a frame. Each maps ids to handlers; the
// frame offers a chosen command to its view first, then to itself.

#include <functional>
#include <map>

namespace platform {

class CommandTarget {
public:
    using CommandHandler = std::function<void()>;

    virtual ~CommandTarget() = default;

    // Binds a command id to a handler (a later binding replaces an earlier one).
    void MapCommand(int id, CommandHandler handler) { commands_[id] = std::move(handler); }
    void UnmapCommand(int id) { commands_.erase(id); }
    bool HasCommand(int id) const { return commands_.count(id) != 0; }

    // Runs the handler bound to `id`; false when there is none. Overridable for routing.
    virtual bool OnCmdMsg(int id)
    {
        const auto it = commands_.find(id);
        if (it == commands_.end())
            return false;
        // A handler may rebind its own id: run a copy.
        const CommandHandler handler = it->second;
        handler();
        return true;
    }

private:
    std::map<int, CommandHandler> commands_;
};

} // namespace platform
