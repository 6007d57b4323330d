#include "tools/stlrun/HarnessHost.h"

namespace stlrun {

quarel::engine::MessageBoxAnswer HarnessHost::ShowMessageBox(const quarel::engine::MessageBoxRequest& request)
{
    boxes_.push_back(request.Text);
    switch (request.Buttons) {
    case quarel::engine::MessageBoxButtons::YesNo:
    case quarel::engine::MessageBoxButtons::YesNoCancel:
        return quarel::engine::MessageBoxAnswer::Yes;
    default:
        return quarel::engine::MessageBoxAnswer::Ok;
    }
}

} // namespace stlrun
