/*
 * Passes each resize of the box on to its view's LayOut.
 */
#include "platform/windows/ScrollBox.h"

#include "platform/windows/ScrollView.h"

namespace platform::internal {

ScrollBox::ScrollBox(ScrollView& view)
    : view_(view)
{
}

void ScrollBox::resizeEvent(QResizeEvent*)
{
    view_.LayOut();
}

} // namespace platform::internal
