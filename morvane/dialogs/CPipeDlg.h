#pragma once
// The pipe (kind 24): horizontal, vertical or a corner (Style 0, 1, 2); Orientation is written 0.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CPipeDlg : public CPropertyDlg {
public:
    CPipeDlg(platform::App& app, scene::MorvaneState& state);

    std::string NameText;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    int type_;
};

} // namespace morvane::dialogs
