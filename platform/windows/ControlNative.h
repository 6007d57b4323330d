#pragma once
// What a child control keeps: its template data, the toolkit widget and the state the widget
// does not hold in the original's terms (internal to the layer).

#include "platform/windows/ControlTemplate.h"

#include <QPointer>
#include <QWidget>

#include <string>
#include <vector>

namespace platform {
class Window;
}

namespace platform::internal {

struct ControlNative {
    Window* owner = nullptr;
    int id = IDC_STATIC;
    ControlKind kind = ControlKind::Static;
    unsigned style = 0;
    // The text as the program set it (a static's "&" included).
    std::string text;
    QPointer<QWidget> widget;

    // Up-downs: the range may run backwards; the up arrow moves toward `upper`. The original's
    // default range is 100 down to 0.
    int lower = 100;
    int upper = 0;
    int position = 0;
    int buddy = 0;
    // Trackbars: tick marks as the program set them.
    std::vector<int> tics;
    // Progress bars.
    int step = 10;
    // Edits: the limit the program set (0: none), and characters that cannot be typed.
    int limit = 0;
    std::string refused;
    // A line or page action of a trackbar or scroll bar sends its end code at the release.
    bool endPending = false;
    // Set while the program itself changes a list, so that no user notification goes out.
    int programChange = 0;
};

} // namespace platform::internal
