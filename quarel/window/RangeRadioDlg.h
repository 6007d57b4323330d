#pragma once
// What the analog range dialogs share: groups of radio buttons, each choosing one code of its
// list. A dialog opens on the radio whose code equals the transfer value it is given exactly
// (or its own start choice when none does); a click stores the radio's code into the transfer
// value at once, whatever button then ends the dialog.

#include "platform/dialogs/Dialog.h"
#include "quarel/state/RangeCodes.h"

#include <array>
#include <functional>
#include <vector>

namespace quarel::window {

class RangeRadioDlg : public platform::Dialog {
public:
    using platform::Dialog::Dialog;

    void DoDataExchange(platform::DataExchange& dx) override;
    bool OnInitDialog() override;

protected:
    // A group of radios (`ids` in the group's order, the first starting it) with their codes;
    // `index` is the member that holds the chosen radio (-1 for none). The codes, the transfer
    // value and the index must outlive the dialog.
    template <typename T, std::size_t N>
    void AddGroup(const std::array<int, N>& ids, const std::array<T, N>& codes, T& transfer, int& index)
    {
        groups_.push_back({ ids[0], &index,
            [&codes, &transfer, &index] { index = state::RangeCodes::IndexOf(codes, transfer, index); } });
        for (std::size_t k = 0; k < N; ++k)
            MapCommand(ids[k], [this, &codes, &transfer, &index, k] {
                index = static_cast<int>(k);
                transfer = codes[k];
                UpdateData(false);
            });
    }

private:
    struct Group {
        int FirstId;
        int* Index;
        std::function<void()> SelectTransferValue;
    };
    std::vector<Group> groups_;
};

} // namespace quarel::window
