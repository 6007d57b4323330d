#pragma once
// The base of the dialogs of elements that take several consecutive bits from their first byte
// and bit (selector switch, keypad, BCD switch, seven-segment display): a read-only end row
// shows the last bit used, counted again whenever an up-down moves, when the dialog opens on a
// placed element and, from the numbers typed, when OK reads the controls. A count that runs
// past byte 7 bit 7 brings the dialog's warning at every count but OK; at OK a dialog that
// refuses such a count says so with that warning alone, and one that takes it (the selector)
// shows it once when the typed numbers ran past unseen.

#include "morvane/dialogs/CPropertyDlg.h"

namespace morvane::dialogs {

class CMultiBitDlg : public CPropertyDlg {
public:
    struct Ids {
        int Name, Area, Byte, ByteSpin, Bit, BitSpin, EndArea, EndByte, EndBit;
    };

    std::string NameText;
    std::string AreaText;
    std::string EndAreaText;
    int Byte = 0;
    int Bit = 0;
    int EndByte = 0;
    int EndBit = 0;

protected:
    // `letter` is the area ("I" or "Q"); `warning` the message of a count past the image.
    CMultiBitDlg(platform::App& app, int templateId, scene::MorvaneState& state, const Ids& ids,
        std::string letter, std::string warning);

    // How many bits the element takes, from what the count edits show.
    virtual int BitCount() const = 0;

    // Byte and bit, checked 0..7.
    void ExchangeStart(platform::DataExchange& dx);
    // The end row: counted again when reading (without the warning), refused with the warning
    // when it runs past byte 7 and `refuseOverflow`; then the area and the name (`nameLimit`
    // characters, 0 for none).
    void ExchangeEnd(platform::DataExchange& dx, bool refuseOverflow, int nameLimit);
    bool AcceptOk(bool valid) override;

    void ShowStart(const std::string& name, int byte, int bit);
    void RecountEnd(bool warn);
    void OnUpDown(int upDownId) override;

    const Ids ids_;

private:
    std::string letter_;
    std::string warning_;
    // OK's count runs past the image while the row shown before it did not.
    bool pastUnseen_ = false;
};

} // namespace morvane::dialogs
