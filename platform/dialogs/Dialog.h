#pragma once
// A dialog built from a template: modal (DoModal returns the code EndDialog was given: IDOK,
// IDCANCEL or the id of the button that ended it) or modeless (Create; EndDialog and the close
// box hide it). Positions in the template are dialog units of the template's font. Enter
// presses the default button (IDOK when the template names none), Esc is IDCANCEL. A dialog is
// a window: it paints with OnPaint, has timers and mouse handlers, and its controls report
// through OnCommand, MapNotify, OnHScroll and OnVScroll.
//
//     struct CyclesDlg : Dialog {
//         int cycles = 1;
//         CyclesDlg(App& app) : Dialog(app, CyclesTemplate) {}
//         void DoDataExchange(DataExchange& dx) override
//         {
//             dx.Text(1000, cycles);
//             dx.MinMaxInt(cycles, 1, 65535);
//         }
//     };

#include "platform/dialogs/DialogTemplate.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/windows/Window.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class DataExchange;

namespace internal {
struct DialogNative;
}

class Dialog : public Window {
public:
    Dialog(App& app, const DialogTemplate& dialogTemplate);
    ~Dialog() override;

    const DialogTemplate& GetTemplate() const { return template_; }
    const DialogUnits& Units() const { return units_; }

    // Runs the dialog modally: makes its controls, OnInitDialog, shows it and waits (timers
    // keep ticking) until EndDialog. Then its controls and its own timers are gone, as the
    // original's window was. Returns the code given to EndDialog, or -1 when the dialog is
    // already running or was made modeless.
    int DoModal();
    // Makes a modeless dialog and runs OnInitDialog; it shows at once only with WS_VISIBLE.
    // False when it was made before.
    bool Create();
    // Ends a modal run with `result`; hides a modeless dialog.
    void EndDialog(int result);
    bool IsRunningModal() const { return modalRunning_; }
    bool HasEnded() const { return ended_; }
    int GetResult() const { return result_; }

    // The button Enter presses.
    void SetDefID(int id);
    int GetDefID() const { return defId_; }

    // Copies members to controls (false) or controls to members, checking them (true). While it
    // runs, the controls' notifications do not reach the dialog. False when a field was refused:
    // its message has been shown and the focus put on it.
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(DataExchange& dx) { }

    // The controls exist and are filled; the default shows the members (UpdateData(false)).
    // True puts the focus on the first control that takes it.
    virtual bool OnInitDialog();
    // The default reads and checks the controls and ends with IDOK when all are valid.
    virtual void OnOK();
    virtual void OnCancel();
    // The client area below the controls.
    virtual void OnPaint(Dc& dc) { }
    void OnDraw(Dc& dc) override { OnPaint(dc); }
    // The close box works as Esc: it sends IDCANCEL.
    void OnClose() override;
    bool OnCommand(int id, int code) override;

    internal::DialogNative& DialogParts() const { return *parts_; }

private:
    void Build();
    void TearDown();
    void Place(bool modal);
    // Whether a refused field shows its message: not when the same field was refused with the
    // same message earlier in the same command (a handler that checks the fields twice), so a
    // message that was just closed does not come back at once.
    bool FirstRefusal(int id, const std::string& message);

    DialogTemplate template_;
    DialogUnits units_;
    std::unique_ptr<internal::DialogNative> parts_;
    int defId_ = 1;
    int result_ = 0;
    bool built_ = false;
    bool modalRunning_ = false;
    bool ended_ = false;
    int commandDepth_ = 0;
    std::vector<std::pair<int, std::string>> refusalsShown_;
};

} // namespace platform
