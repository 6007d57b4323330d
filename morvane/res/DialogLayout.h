#pragma once
// Builds the templates of Morvane's property dialogs: the rows the dialogs share (a name, an
// address of area, byte and bit with their up-downs, a word address, radio buttons, check boxes,
// sliders, OK and Cancel) placed in dialog units of "MS Sans Serif" 8.

#include "platform/dialogs/DialogTemplate.h"

#include <string>
#include <vector>

namespace morvane::res {

class DialogLayout {
public:
    static constexpr int EditHeight = 12;
    static constexpr int SpinWidth = 9;
    // Width of an address row after its label: area, byte and up-down, bit and up-down.
    static constexpr int AddressWidth = 67;
    static constexpr int WordAddressWidth = 49;

    DialogLayout(std::string caption, int cx, int cy);

    platform::DialogTemplate Template() const;

    void Label(const std::string& text, int x, int y, int cx, unsigned style = 0);
    void Frame(const std::string& text, int x, int y, int cx, int cy);
    void Edit(int id, int x, int y, int cx, unsigned style = 0);
    // A read-only edit that only shows a text (an area's letters, an end address).
    void Shown(int id, int x, int y, int cx);
    void Spin(int id, int x, int y);
    // "Név:" and the name edit.
    void Name(int id, int x, int y, int labelWidth, int cx, const std::string& label = "Név:");
    // Label, area, byte and its up-down, bit and its up-down.
    void Address(const std::string& label, int labelWidth, int x, int y, int area, int byte, int byteSpin,
        int bit, int bitSpin);
    // An address row without a label of its own (after a check box).
    void AddressFields(int x, int y, int area, int byte, int byteSpin, int bit, int bitSpin);
    // Label, area, word and its up-down.
    void WordAddress(
        const std::string& label, int labelWidth, int x, int y, int area, int word, int wordSpin);
    // A number edit with its up-down after it.
    void Number(int edit, int spin, int x, int y, int cx);
    void Radio(int id, const std::string& text, int x, int y, int cx);
    void Check(int id, const std::string& text, int x, int y, int cx, bool automatic = true);
    // A horizontal slider with tick marks on both sides and "Min." and "Max." under its ends.
    void Slider(int id, int x, int y, int cx);
    void Button(int id, const std::string& text, int x, int y, int cx = 50);
    void Combo(int id, int x, int y, int cx, std::vector<std::string> items);
    // The frame "Szín" of the eight colours, two columns of four from the top-left of the frame:
    // the ids and texts in the order black, blue, green, light blue, red, violet, yellow, white.
    void Colours(int x, int y, const int (&ids)[8], const char* const (&texts)[8]);
    // OK and Cancel one under the other (or side by side) from x, y.
    void OkCancel(int x, int y, bool sideBySide = false, const std::string& cancel = "Mégse");

private:
    platform::DialogTemplate template_;
};

} // namespace morvane::res
