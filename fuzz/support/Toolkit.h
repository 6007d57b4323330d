#pragma once
// The toolkit for targets that draw text: started once, offscreen, before the first input.

#include "platform/windows/App.h"

#include <cstdlib>
#include <memory>

namespace fuzzing {

inline void StartToolkit(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static const std::unique_ptr<platform::App> app = std::make_unique<platform::App>(*argc, *argv, "fuzz");
}

} // namespace fuzzing
