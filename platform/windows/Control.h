#pragma once
// A child control reached by id: Window::GetDlgItem gives a handle that looks the control up
// on each call, so a handle kept past the control's end is harmless (it answers as "no
// control"). Each operation applies to the kinds it names and does nothing (answering 0, -1 or
// empty) on others, as a message sent to the wrong kind of control did on the original.

#include "platform/drawing/Geometry.h"
#include "platform/windows/ControlTemplate.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Window;

namespace internal {
struct ControlNative;
}

class Control {
public:
    Control() = default;
    Control(const Window* window, int id);

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    int GetDlgCtrlID() const { return id_; }
    ControlKind GetKind() const;

    // Every kind. Setting an edit's text reports EN_CHANGE at once, even when it is the same.
    void SetWindowText(std::string_view text);
    std::string GetWindowText() const;
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    // Where the control is in its window's client area, in pixels.
    Rect GetWindowRect() const;
    void MoveWindow(const Rect& rect);
    void SetFocus();
    bool HasFocus() const;
    // Removes the control from its window.
    void DestroyWindow();

    // Check boxes and radio buttons: 0 clear, 1 checked.
    void SetCheck(int check);
    int GetCheck() const;

    // Edits.
    void LimitText(int maxCharacters); // 0: no limit of our own
    int GetLimitText() const;
    // Characters (ASCII) that typing and pasting cannot put into the edit; the program's own
    // texts are not checked.
    void RefuseCharacters(std::string_view characters);
    void SetReadOnly(bool readOnly);
    void SetSel(int start, int end); // 0, -1 selects everything

    // Combo and list boxes. Indexes count from 0; -1 (CB_ERR, LB_ERR) is "none" or a failure.
    int AddString(std::string_view text); // sorted boxes insert in order
    int InsertString(int index, std::string_view text); // -1 appends
    int DeleteString(int index); // the count left, or -1
    void ResetContent();
    int GetCount() const;
    int SetCurSel(int index); // an index outside the list selects nothing and answers -1
    int GetCurSel() const;
    std::string GetItemText(int index) const;
    int FindStringExact(int startAfter, std::string_view text) const; // case ignored
    int SetTopIndex(int index);
    int GetTopIndex() const;

    // Trackbars, up-downs, progress bars, scroll bars. An up-down's range may run backwards
    // (its up arrow moves toward `max`).
    void SetRange(int min, int max);
    int GetRangeMin() const;
    int GetRangeMax() const;
    int SetPos(int position); // the previous position
    int GetPos() const;
    void SetPageSize(int size); // trackbars; setting the range makes it a fifth of the range
    int GetPageSize() const;
    void SetLineSize(int size);
    void SetTic(int position); // trackbars: one more tick mark
    void ClearTics();
    std::vector<int> GetTics() const;
    void SetStep(int step); // progress bars
    int StepIt(); // the previous position; past the end it starts again from the beginning
    void SetBuddy(int id); // up-downs; 0 none
    int GetBuddy() const;

    // Pictures and bitmap buttons: the picture registry's name.
    void SetPicture(std::string_view name);

    internal::ControlNative* Native() const;

private:
    const Window* window_ = nullptr;
    int id_ = 0;
};

} // namespace platform
