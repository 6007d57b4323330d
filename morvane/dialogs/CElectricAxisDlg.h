#pragma once
// The electric linear axis (kind 19, subtypes 30 to 35: 30 + 2 x view + 1 when the carriage
// rests at the far end). No valve (Area is not written) and one speed for both ways; each of
// the three switching sensors has a kind chosen from a list, stored as its index + 1 where the
// others store 1 for "present" (Option, Extra1, field 4 of ParamText).

#include "morvane/dialogs/CStrokeDlg.h"

namespace morvane::dialogs {

class CElectricAxisDlg : public CStrokeDlg {
public:
    CElectricAxisDlg(platform::App& app, scene::MorvaneState& state);

    // The lists' texts, as the exchange reads them.
    std::string HomeKindText, MiddleKindText, EndKindText;

    void DoDataExchange(platform::DataExchange& dx) override;

protected:
    void ShowElement(const scene::ElementEditBuffer& buffer) override;
    void ShowDefaults() override;
    void WriteBuffer(scene::ElementEditBuffer& buffer) override;

private:
    // The code of a sensor: its list's index + 1 when its box is set, else 0.
    int SensorCode(int used, int listId) const;
};

} // namespace morvane::dialogs
