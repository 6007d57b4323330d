#pragma once
// The top-level widget of a dialog: holds the canvas (and the dialog's own scroll bars), and
// gives the keyboard the original's dialog rules: Enter presses the default button (or the
// focused push button), Esc is IDCANCEL, Tab moves the focus (internal to the layer).

#include <QWidget>

namespace platform {
class Dialog;
}

namespace platform::internal {

class DialogBox : public QWidget {
public:
    explicit DialogBox(Dialog& dialog);

    // Lays the canvas and bars out in the box.
    void LayOut();
    // Applies the keyboard rules to keys that reach `widget` or its children.
    void WatchKeys(QWidget* widget);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Dialog& dialog_;
};

} // namespace platform::internal
