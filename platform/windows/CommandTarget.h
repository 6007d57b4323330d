#pragma once
// Something a command id can be routed to: a view, a frame, a dialog. Each maps ids to
// handlers and to update handlers (which decide enabling and check marks); the frame offers a
// command to its view first, then to itself.

#include "platform/windows/CmdUI.h"

#include <functional>
#include <map>

namespace platform {

class CommandTarget {
public:
    using CommandHandler = std::function<void()>;
    using UpdateHandler = std::function<void(CmdUI&)>;

    virtual ~CommandTarget() = default;

    // Binds a command id to a handler (a later binding replaces an earlier one).
    void MapCommand(int id, CommandHandler handler) { commands_[id] = std::move(handler); }
    void UnmapCommand(int id) { commands_.erase(id); }
    bool HasCommand(int id) const { return commands_.count(id) != 0; }

    void MapUpdate(int id, UpdateHandler handler) { updates_[id] = std::move(handler); }
    void UnmapUpdate(int id) { updates_.erase(id); }
    bool HasUpdate(int id) const { return updates_.count(id) != 0; }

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

    // Runs the update handler bound to the id of `ui`; false when there is none.
    virtual bool OnUpdateCmdUI(CmdUI& ui)
    {
        const auto it = updates_.find(ui.Id());
        if (it == updates_.end())
            return false;
        const UpdateHandler handler = it->second;
        handler(ui);
        return true;
    }

private:
    std::map<int, CommandHandler> commands_;
    std::map<int, UpdateHandler> updates_;
};

} // namespace platform
