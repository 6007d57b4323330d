#pragma once
// Per kind: what a user changes in its dialog for a new element, and what the placed element
// then holds.

#include "morvane/scene/ElementTable.h"
#include "morvane/scene/PropertyDialog.h"
#include "platform/testing/DialogDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace morvanetest {

struct RoundTrip {
    morvane::scene::PropertyDialog Dialog;
    int Kind;
    int NameId;
    std::function<void(platform::testing::DialogDriver&)> Change;
    std::function<void(const morvane::scene::ElementTable&)> Check;
    // Picture files the user chooses with the browse buttons, in order.
    std::vector<std::string> Pictures {};
};

const std::vector<RoundTrip>& RoundTrips();

} // namespace morvanetest
