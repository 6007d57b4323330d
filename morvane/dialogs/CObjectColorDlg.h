#pragma once
// The colour of a feeder's coloured boxes (Variant 0 black, 1 blue, 2 green, 3 light blue, 4 red,
// 5 violet, 6 yellow, 7 white), asked after the feeder's own dialog. It opens on the colour the
// buffer holds, for a new feeder as for a placed one.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CObjectColorDlg : public CPropertyDlg {
public:
    CObjectColorDlg(platform::App& app, scene::MorvaneState& state);

protected:
    bool LooksAtEditingFlag() const override { return false; }
    void ShowElement(const scene::ElementEditBuffer& buffer) override { ShowDefaults(); }
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int colour_;
};

} // namespace morvane::dialogs
