#pragma once
// The one element that Cut and Copy keep for Paste: a buffer of the program, not the system
// clipboard. The RUN columns (800-1200), the group mark and the counter are not carried. A
// picture element's pictures are carried with it: its pasted copy takes a picture index of its
// own holding them, so that a picture chosen later for the copy leaves the original as it is.

#include "morvane/scene/UserPicture.h"

#include <array>
#include <memory>
#include <string>

namespace morvane::scene {

struct ElementClipboard {
    int Id = 0;
    int Type = 0;
    std::string Name;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    std::array<int, 14> Parameters {}; // columns 1300 to 2600
    std::string ParamText;
    std::string FileText;
    std::string FileText2;
    int Aux5 = 0;
    std::array<std::shared_ptr<UserPicture>, 2> Pictures; // a picture element's, as copied
    int FilledFlag = 0; // set by Copy, never cleared
};

} // namespace morvane::scene
