#pragma once
// A program's commands as one table: each id with its handler and its update rule (enabling
// and check mark). Bound to the view or frame that handles them; the prompts and tooltips come
// from the frame's string table by the same ids.
//
//     const CommandTable commands {
//         { ID_PLC_RUN, [this] { OnPlcRun(); } },
//         { ID_LOAD, [this] { OnLoadProgram(); }, [this](CmdUI& ui) { ui.Enable(!PlcRunFlag); } },
//     };
//     commands.BindTo(view);

#include "platform/windows/CommandTarget.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

struct CommandEntry {
    CommandEntry(int id, CommandTarget::CommandHandler handler, CommandTarget::UpdateHandler update = {})
        : id(id)
        , handler(std::move(handler))
        , update(std::move(update))
    {
    }

    int id = 0;
    CommandTarget::CommandHandler handler; // none: only the update rule is bound
    CommandTarget::UpdateHandler update; // none: enabled while handled, check mark left alone
};

class CommandTable {
public:
    CommandTable() = default;
    CommandTable(std::initializer_list<CommandEntry> entries)
        : entries_(entries)
    {
    }

    void Add(CommandEntry entry) { entries_.push_back(std::move(entry)); }
    const std::vector<CommandEntry>& Entries() const { return entries_; }

    // Maps every entry's handler and update rule on the target (later entries win).
    void BindTo(CommandTarget& target) const
    {
        for (const CommandEntry& entry : entries_) {
            if (entry.handler)
                target.MapCommand(entry.id, entry.handler);
            if (entry.update)
                target.MapUpdate(entry.id, entry.update);
        }
    }

private:
    std::vector<CommandEntry> entries_;
};

} // namespace platform
