#pragma once
// The box around a scroll view's canvas that holds its two scroll bars (internal to the layer).

#include <QWidget>

namespace platform {
class ScrollView;
}

namespace platform::internal {

class ScrollBox : public QWidget {
public:
    explicit ScrollBox(ScrollView& view);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScrollView& view_;
};

} // namespace platform::internal
