#!/usr/bin/env bash
# The clipboard exchange between two processes in an optimized build, as users build the
# programs: timing faults that the sanitizer build hides show here. Builds only the exchange
# tool and its tests, so it fetches no S7 test peer for the link tests it does not build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DWB_SANITIZE=OFF -DWB_BUILD_TESTS=ON -DWB_BUILD_BENCH=OFF -DWB_BUILD_FUZZ=OFF -DWB_S7_PEER=OFF >/dev/null
cmake --build "$build" --target clipboard-exchange test_clipboard_exchange
XDG_RUNTIME_DIR="$build/xdg-runtime" "$build/tests/clipboard-exchange/test_clipboard_exchange"
