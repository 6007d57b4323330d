#pragma once
// One scan of the imported S5 program over Morvane's bit images: E byte b (b < 120) is input
// row b, A byte b is output row b (operand byte b + 128). The tick copies the plant's input
// bytes 0-3 into E32, E33, E64, E65 before the scan and the scan's A32, A33 into the plant's
// output bytes 0-1 (one tick late).

#include "morvane/s5/S5ProgramStore.h"
#include "morvane/scene/BitImage.h"

namespace morvane::s5 {

// The tick's copies before a scan: output rows 32-33 to rows 0-1, input rows 0-1 to 32-33
// and 2-3 to 64-65.
void PrepareS5Scan(scene::BitImage& inputs, scene::BitImage& outputs);

// One scan from index 0 to BE or the end of the store. While `s5ReloadFlag` is 1 (set by STOP
// and the mode commands) running SE, SI and SV timers reload their preset; the scan clears it.
void RunS5Scan(S5ProgramStore& store, int& s5ReloadFlag, scene::BitImage& inputs, scene::BitImage& outputs);

} // namespace morvane::s5
