#pragma once
// "CPU Type": chooses the simulated CPU model and its station address, or takes them, with
// the modules, ranges and speed, from the configuration line read last ("Read type of CPU"; with
// no Quarel line held it changes nothing).
// Accept asks before a model that cannot keep the configured modules; the modules go and the
// codes change family at the next paint, which rebuilds the panel.

#include "platform/dialogs/Dialog.h"
#include "quarel/engine/PlcState.h"
#include "quarel/state/QuarelState.h"

#include <functional>

namespace quarel::window {

class CCpuTypeDlg : public platform::Dialog {
public:
    // `tearDownPanel` removes the panel's analog windows of the slots as they are, before
    // "Read type of CPU" replaces them.
    CCpuTypeDlg(platform::App& app, engine::PlcState& plc, state::QuarelState& quarel,
        std::function<void()> tearDownPanel);

    int Address = 0;

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

    void OnAddressChange();
    void OnReadCpuType();

    // The CPU code of a combo entry, and the entry of a code (-1 for a code outside the list).
    static int CodeOfEntry(int index);
    static int EntryOfCode(int cpuType);

private:
    bool Ask(const char* text);

    engine::PlcState& plc_;
    state::QuarelState& quarel_;
    std::function<void()> tearDownPanel_;
};

} // namespace quarel::window
