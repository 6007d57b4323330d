#pragma once
// What the file commands (ViewFileCommands) ask of the view they work for: its listings and
// ladder window, the check marks of its menu, its panel and the PLC's STOP. CQuarelView
// implements it.

namespace quarel::window {

class FileCommandsHost {
public:
    virtual ~FileCommandsHost() = default;

    // The program and data listings: shown (their View items are ticked while they are);
    // refilled from the text they list; emptied.
    virtual void ShowProgramListing() = 0;
    virtual void RefillProgramListing() = 0;
    virtual void EmptyProgramListing() = 0;
    virtual void ShowDataListing() = 0;
    virtual void RefillDataListing() = 0;
    virtual void EmptyDataListing() = 0;

    // The ladder window: shown and drawn again; drawn again (it draws the program text on every
    // paint, so a changed program needs it); made anew where the user put the old one.
    virtual void ShowLadder() = 0;
    // Shown as ShowLadder shows it, scrolled back to the top of the drawing.
    virtual void ShowLadderFromTop() = 0;
    virtual void RedrawLadder() = 0;
    virtual void ReplaceLadder() = 0;

    virtual void CheckCommand(int id, bool checked) = 0;
    // Tears down the panel's analog controls before a configuration changes.
    virtual void DestroyAnalogControls() = 0;
    // STOP, as the STOP command enters it.
    virtual void GoStop() = 0;
    virtual void InvalidateView(bool erase) = 0;
    // The main window goes, and the program with it.
    virtual void CloseMainWindow() = 0;
};

} // namespace quarel::window
