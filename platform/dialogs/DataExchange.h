#pragma once
// Moves values between a dialog's members and its controls by id, in the order its
// DoDataExchange names them. Reading (saving) parses and checks: the first field refused shows
// the framework's message, takes the focus, and every later exchange is skipped. A number
// outside its range has already been stored in its member when its check refuses it, as on the
// original; a text that is no number leaves the member as it was.
//
//     dx.Text(1082, hour);
//     dx.Text(1083, minute);
//     dx.MinMaxInt(minute, 0, 59);

#include <functional>
#include <string>

namespace platform {

class Window;

class DataExchange {
public:
    // Whether a refusal shows its message (field id, message); without one, every refusal does.
    using RefusalFilter = std::function<bool(int id, const std::string& message)>;

    DataExchange(Window& window, bool saveAndValidate, RefusalFilter showRefusal = {});

    bool SaveAndValidate() const { return save_; }
    bool Failed() const { return failed_; }
    // The id of the field that was refused (0 while none).
    int FailedControl() const { return failedId_; }

    // Edits. Writing changes a control's text only where it differs.
    void Text(int id, int& value);
    void Text(int id, double& value);
    void Text(int id, float& value);
    void Text(int id, std::string& value);
    // Check boxes: 0 clear, 1 checked.
    void Check(int id, int& value);
    // A radio group from its first button (WS_GROUP) to the next control that starts a group:
    // the index of the chosen button, -1 for none.
    void Radio(int id, int& value);
    // Combo and list boxes: the selected index (-1 none), or the text (a list selects the first
    // entry that starts with it; a drop-down that finds none shows the text as typed).
    void CBIndex(int id, int& index);
    void CBString(int id, std::string& value);
    void LBIndex(int id, int& index);
    void LBString(int id, std::string& value);
    // Trackbar and scroll bar positions.
    void Slider(int id, int& position);
    void Scroll(int id, int& position);

    // Checks of the field exchanged last (only when reading). MaxChars also limits what can
    // be typed into the edit when writing.
    void MinMaxInt(int value, int min, int max);
    void MinMaxDouble(double value, double min, double max);
    void MinMaxFloat(float value, float min, float max);
    void MaxChars(const std::string& value, int count);

    // Refuses the field exchanged last with a message of the program's own.
    void Fail(const std::string& message);

private:
    bool Skip() const { return failed_; }
    void Field(int id, bool isEdit);
    // A number in an edit, written and read as its type's text says (DataExchange.cpp).
    template <class T> void Number(int id, T& value);

    Window& window_;
    bool save_;
    RefusalFilter showRefusal_;
    bool failed_ = false;
    int failedId_ = 0;
    int lastId_ = 0;
    bool lastIsEdit_ = false;
};

} // namespace platform
