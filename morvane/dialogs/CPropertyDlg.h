#pragma once
// The base of every element property dialog. A dialog talks to the program only through
// ElementEditBuffer, IsEditingExisting and PlacementKind: it shows the buffer when it opens on a
// placed element (and clears IsEditingExisting), its kind's defaults otherwise, and OK writes
// the fields its kind uses. Cancel writes nothing.
//
// The buffer's fields carry the scene file's column names; the dialogs' names for them are
// Byte1 = Byte, Bit1 = Bit, Extra1..Extra4 = Aux1..Aux4, Style = Shape, ExtraText = FileText2 and
// PictureIndex = Aux5.
//
// What the base gives the dialogs, in the manner of all of them:
// - choices: radio buttons of one choice, each button with the code it stands for; a click
//   chooses its button and clears the others, and a code without a button leaves none chosen;
// - up-downs beside number edits: a move shows the up-down's position (times its step, for
//   word addresses) in its edit and the member; typing does not move the up-down;
// - sliders whose value follows the thumb, the page steps and the keys, held to their range;
// - area switches: either arrow of the up-down beside an area edit swaps its two letters.
// A click only changes the controls it concerns: what is typed elsewhere stays until OK.

#include "morvane/scene/MorvaneState.h"
#include "platform/dialogs/Dialog.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvane::dialogs {

// The characters a typed text cannot hold: the scene file's delimiters.
inline constexpr const char* RefusedTextCharacters = "*#$";

class CPropertyDlg : public platform::Dialog {
public:
    using Buttons = std::vector<std::pair<int, int>>; // control id, code

    CPropertyDlg(platform::App& app, int templateId, scene::MorvaneState& state);

    bool OnInitDialog() override;
    // Reads and checks the controls, writes the buffer from the members (also after a refused
    // field, as every dialog of the family does) and ends with IDOK once every field is valid.
    void OnOK() override;
    void OnVScroll(unsigned code, int position, int controlId) override;
    void OnHScroll(unsigned code, int position, int controlId) override;

protected:
    scene::MorvaneState& State() { return state_; }
    scene::ElementEditBuffer& Buffer() { return state_.EditBuffer; }

    // The two branches of the start: the placed element's values, or the kind's defaults. A
    // dialog that does not look at IsEditingExisting always takes the second and leaves the flag.
    virtual bool LooksAtEditingFlag() const { return true; }
    virtual void ShowElement(const scene::ElementEditBuffer& buffer) = 0;
    virtual void ShowDefaults() = 0;
    // Whether OK goes on after the controls were read (`valid`: every field passed); a dialog
    // that refuses in code shows its message here.
    virtual bool AcceptOk(bool valid) { return true; }
    virtual void WriteBuffer(scene::ElementEditBuffer& buffer) = 0;

    // A choice of radio buttons; its handle for the calls below.
    int AddChoice(Buttons buttons);
    void Choose(int choice, int code);
    // Nothing when no button of the choice is chosen.
    std::optional<int> Chosen(int choice) const;
    // After a click has chosen a button.
    virtual void OnChoice(int choice, int code) { }

    // An up-down beside its edit; `step` 2 for word addresses.
    void BindUpDown(int upDownId, int editId, int& member, int step = 1);
    // The check of an analog word address, 0 to `max`: the PLC's words start at even bytes, as
    // the up-downs step, so an odd address is refused, with a message that asks for an even one,
    // as one out of range is.
    static void MinMaxWord(platform::DataExchange& dx, int word, int max);
    void SetUpDown(int upDownId, int min, int max, int position);
    // After an up-down moved and its edit shows the new value.
    virtual void OnUpDown(int upDownId) { }

    // A slider holding `value` in min..max; `page` is what a page step adds.
    void BindSlider(int sliderId, int& value, int min, int max, int page);
    // Range, page size, tick marks at `firstTick`, `firstTick` + `tickStep` ... below max, and
    // the thumb at `value`.
    void SetSlider(int sliderId, int value, int firstTick, int tickStep);

    // An area switch on an up-down beside an area edit.
    void BindAreaSwitch(int upDownId, int areaId, std::string first, std::string second);

    // The number an edit shows now, or `fallback` when it shows no number.
    int ShownNumber(int editId, int fallback) const;

    void ShowMessage(const std::string& text);

private:
    struct UpDownBinding {
        int UpDown;
        int Edit;
        int* Member;
        int Step;
    };
    struct SliderBinding {
        int Slider;
        int* Value;
        int Min;
        int Max;
        int Page;
    };

    scene::MorvaneState& state_;
    std::vector<Buttons> choices_;
    std::vector<UpDownBinding> upDowns_;
    std::vector<SliderBinding> sliders_;
};

} // namespace morvane::dialogs
