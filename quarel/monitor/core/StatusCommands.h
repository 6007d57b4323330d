#pragma once
// The main view's status commands, for CQuarelView to bind to its command ids. Each sets its
// request and the status table's next tick does the work, but for the forces: Force forces
// the focused row at once, so that every scan from the command on holds the value typed, and
// the unforce-alls clear at once.
//
//   32827 "Simple reading"           Read()
//   32828 write all                  Write()
//   32829 "Force"                    Force()
//   32830 "Unforce"                  Unforce()
//   32795 "&Deselect All", 32822     UnforceAll()
//   32832                            UnforceAllTd200()

#include "quarel/monitor/core/StatusTableState.h"

namespace quarel::engine {
class PlcState;
}

namespace quarel::monitor {

inline constexpr int StatusReadCommandId = 32827;
inline constexpr int StatusWriteCommandId = 32828;
inline constexpr int StatusForceCommandId = 32829;
inline constexpr int StatusUnforceCommandId = 32830;
inline constexpr int UnforceAllCommandId = 32795;
inline constexpr int UnforceAllToolbarCommandId = 32822;
inline constexpr int UnforceAllTd200CommandId = 32832;

class StatusCommands {
public:
    StatusCommands(engine::PlcState& plc, StatusTableState& table);

    void Read();
    void Write();
    void Force();
    void Unforce();
    // Every force of every kind goes, the padlocks with them; the table reads once more.
    void UnforceAll();
    // Only the forced input and output bits go.
    void UnforceAllTd200();

private:
    engine::PlcState& plc_;
    StatusTableState& table_;
};

} // namespace quarel::monitor
