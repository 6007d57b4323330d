#pragma once
// The keypad (kind 4): one input per key, rows (Extra1) x columns (Extra2) of 1 to 4 from its
// first input. OK refuses a keypad whose last input lies past I7.7.

#include "morvane/dialogs/CMultiBitDlg.h"

namespace morvane::dialogs {

class CKeypadDlg : public CMultiBitDlg {
public:
    CKeypadDlg(platform::App& app, scene::MorvaneState& state);

    int Rows = 1;
    int Columns = 1;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    int BitCount() const override;
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    bool AcceptOk(bool valid) override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    void SetCountUpDowns();
};

} // namespace morvane::dialogs
