#pragma once
// The storage bin (kind 26): horizontal or slanted at 45 or 135 degrees (Orientation 0, 1, 2),
// and whether an object coming to rest on a horizontal bin disappears (Variant).

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CStorageBinDlg : public CPropertyDlg {
public:
    CStorageBinDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;
    int Vanish = 0;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int type_;
};

} // namespace morvane::dialogs
