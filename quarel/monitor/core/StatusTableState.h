#pragma once
// The working values of the status table that the view's commands, the row evaluation, the
// table's tick and its window all reach: one object for the whole run, owned by the
// application and passed by reference.
//
// Where the view's side knows a value by another name: StatusForcedMarkers is its
// StatusRowForcedMarks, ReadRequest its StatusReadRequest (and so on for the others).

#include "base/CheckedArray.h"

#include <string>

namespace quarel::monitor {

inline constexpr int StatusRowCount = 5;

// The one-shot requests of the view's status commands: a command sets its request to 1 and
// the status table's next tick carries it out and sets it back to 0. The Force command has
// forced its row already; its request has the tick read the rows back.
struct StatusCommandFlags {
    int ReadRequest = 0;
    int WriteRequest = 0;
    int ForceRequest = 0;
    int UnforceRequest = 0;
    int UnforceAllRequest = 0;
};

struct StatusTableState {
    StatusCommandFlags Commands;

    // Row n (1..5) is entry n - 1. The parsed new value of each row, and whether the row has
    // one at all: a write or force acts only on rows whose new-value text is present (not
    // blank) and parsed.
    base::CheckedArray<int, StatusRowCount> StatusNewValues;
    base::CheckedArray<int, StatusRowCount> NewValuePresent;
    // The address text of each row as typed, for the Force command, which forces at once.
    base::CheckedArray<std::string, StatusRowCount> StatusRowAddresses;
    // 1..5: the row whose new-value edit holds (or last held) the focus; 0 none.
    int StatusFocusedRow = 0;
    // 1 draws the padlock beside the row.
    base::CheckedArray<int, StatusRowCount> StatusForcedMarkers;
    // 1 while the table refreshes its rows every tick.
    int StatusMonitoringFlag = 0;
    // Width of the row evaluated last: 0 none, 1 bit, 2 byte, 4 word, 8 double word, 3 timer
    // or counter.
    int StatusWidthCode = 0;
    // The address of the row being evaluated, at most StatusAddressLength characters.
    std::string StatusAddressText;

    static constexpr int StatusAddressLength = 19;
};

} // namespace quarel::monitor
